#include "model/visit_record.h"

#include <gtest/gtest.h>

namespace dietorix {
namespace {

// The form may show inches and pounds; a visit always holds cm and kg, cut to hundredths as the
// diet plan converts them, so the growth plots compare like with like.
TEST(VisitOfToday, TakesTheParticularsInMetricUnitsAndThePrescriptionAsStored) {
  struct Case {
    ParticularsText child;
    std::string height, weight;
  } const cases[] = {
      {{"Ann", "1", "04/01/2020", "106.5", "0", "18.2", "0"}, "106.5", "18.2"},
      {{"Ann", "1", "04/01/2020", "42", "1", "40", "1"}, "106.68", "18.14"},
      {{"Ann", "1", "04/01/2020", "41.3", "1", "18", "0"}, "104.9", "18"},
      // Nothing measured yet: the visit leaves the figures empty rather than inventing 0.
      {{"Ann", "1", "04/01/2020", "", "3", "", "3"}, "", ""},
  };
  for (const Case& c : cases) {
    ChildDocument doc;
    doc.particulars = c.child;
    doc.prescription = {"3.5", "3", "72.5", "1319.5"};
    const Visit visit = VisitOfToday(doc, "2026-12-26");
    EXPECT_EQ(visit.date, "2026-12-26");
    EXPECT_EQ(visit.height, c.height) << c.child.height << " " << c.child.heightUnit;
    EXPECT_EQ(visit.weight, c.weight) << c.child.weight << " " << c.child.weightUnit;
    EXPECT_EQ(visit.prescription, (VisitPrescription{"classic", "3.5", "3", "72.5", "1319.5"}));
    EXPECT_EQ(visit.note, "");
  }
}

}  // namespace
}  // namespace dietorix
