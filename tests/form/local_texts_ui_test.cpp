// The form under German: the controls show a decimal comma and the birth date day first, with a
// hint of its form, while the document takes exactly what the English form gives it.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "form/input_view_fixture.h"
#include "platform/control_ids.h"

namespace dietorix {
namespace {

class GermanFormTest : public InputViewTest {
 protected:
  void SetUp() override {
    InputViewTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  void TearDown() override {
    InputViewTest::TearDown();
    QLocale::setDefault(QLocale::c());
  }
};

TEST_F(GermanFormTest, FiguresAndTheBirthDateAreTypedAndShownTheGermanWay) {
  Show();
  EXPECT_EQ(Edit(ctl::kBirthDate)->placeholderText(), QStringLiteral("dd.mm.yyyy"));
  Type(ctl::kName, QStringLiteral("Ann"));
  Tab(ctl::kName);
  Type(ctl::kHeight, QStringLiteral("104,5"));
  Tab(ctl::kHeight);
  Type(ctl::kWeight, QStringLiteral("16,5"));
  Tab(ctl::kWeight);
  // The date completes the particulars: leaving it computes the diet plan.
  Type(ctl::kBirthDate, QStringLiteral("30.6.2019"));
  Tab(ctl::kBirthDate);
  EXPECT_EQ(Texts(), std::vector<std::string>{});
  EXPECT_EQ(doc_.particulars.birthDate, "06/30/2019");
  EXPECT_EQ(Text(ctl::kBirthDate), QStringLiteral("30.06.2019"));
  EXPECT_EQ(view_->Form().plan.child.weight, 16.5);
  EXPECT_EQ(view_->Form().plan.child.height, 104.5);
  EXPECT_EQ(Text(ctl::kWeight), QStringLiteral("16,5"));
  // The allowance the plan computed shows its figures with the comma too.
  EXPECT_TRUE(Text(ctl::kMealFat).contains(QLatin1Char(','))) << Text(ctl::kMealFat).toStdString();
  EXPECT_FALSE(Text(ctl::kMealFat).contains(QLatin1Char('.'))) << Text(ctl::kMealFat).toStdString();
}

}  // namespace
}  // namespace dietorix
