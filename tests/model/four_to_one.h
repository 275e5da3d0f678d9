#pragma once
// The prescription the model's balancing tests plan for: 450 kcal at 4:1.

#include "menu/menu_rig.h"
#include "model/planner.h"

namespace dietorix::test {

// 450 kcal at 4:1, 40 % of the non-fat units as protein.
inline void PrescribeFourToOne(Planner& p) {
  p.prescription.ratio = 4.0;
  const double units = 450.0 / (9 * 4 + 4);
  SetAllowance(p.allowance, units * 0.4, units * 4, units * 0.6, 450);
}

}  // namespace dietorix::test
