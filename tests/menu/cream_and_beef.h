#pragma once
// The cream and beef menu and the grams typed on it, shared by the grams rule and the form's
// grams field, which must cut the same texts to the same grams.

#include "domain/records.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_rig.h"

namespace dietorix::test {

inline const Food kCream{"Cream", 100, 2.1, 36.1, 2.8, 340};
inline const Food kBeef{"Beef", 100, 4.57, 17.4, 0.2, 270};  // row 2: 4.57 g protein per 100 g

// Row 1 cream, row 2 beef, both at 100 g.
inline void CreamAndBeef(Menu& menu) {
  SetRow(menu, 1, kCream, 100);
  SetRow(menu, 2, kBeef, 100);
  UpdateMenuTotals(menu);
}

struct GramsCase {
  const char* typed;
  double value, grams;
};
inline const GramsCase kGramsCases[] = {
    {"12.9", 12.9, 12}, {"0.4", 0.4, 1}, {"-5", -5, 1}, {"0", 0, 1}, {"50", 50, 50}};

}  // namespace dietorix::test
