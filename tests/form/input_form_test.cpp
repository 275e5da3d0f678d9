/*
 * Checks the state a form holds when it is merely constructed over an empty document: nothing
 * chosen, nothing asked, and no defaults applied yet.
 */
#include "form/input_form.h"

#include <gtest/gtest.h>

#include "document/dietorix_doc.h"
#include "form_fixture.h"

namespace dietorix::testing {
namespace {

TEST(InputFormConstruction, StartsWithNeutralValues) {
  ChildDocument doc;
  FormRig rig(doc);
  const InputForm& form = rig.form;
  EXPECT_EQ(form.plan.child.sex, Sex::NotSet);
  EXPECT_EQ(form.plan.child.heightUnit, HeightUnit::NotSet);
  EXPECT_EQ(form.plan.child.weightUnit, WeightUnit::NotSet);
  EXPECT_EQ(form.plan.menu.number, 1);
  EXPECT_FALSE(form.plan.initialized);
  EXPECT_FALSE(form.plan.prescription.caloriesEdited);
  EXPECT_EQ(kGramsScale, 1);
  EXPECT_EQ(kNutrientScale, 100);
  // The form must refer to the caller's document itself, not to a copy, so the addresses are
  // compared.
  EXPECT_EQ(&rig.form.GetDocument(), &doc);
  EXPECT_TRUE(rig.prompter.Records().empty());
}

}  // namespace
}  // namespace dietorix::testing
