// Figures and the birth date in the user's language: shown with a decimal comma and day first
// in German, read back with a comma or a point, and the document keeping its stored texts, so a
// document edited under German and under C is the same file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "document/document_file.h"
#include "form/form_fixture.h"
#include "form/local_texts.h"

namespace dietorix::testing {
namespace {

constexpr TextLocale kGerman{',', true};
constexpr TextLocale kC{};

TEST(LocalTexts, StoredShownAndReadBack) {
  const struct {
    const char* stored;
    const char* germanShown;
  } numbers[] = {{"16.5", "16,5"}, {"100", "100"}, {"0.06", "0,06"}, {"", ""}, {"4.", "4,"}};
  for (const auto& n : numbers) {
    SCOPED_TRACE(n.stored);
    EXPECT_EQ(ShownNumber(n.stored, kGerman), n.germanShown);
    EXPECT_EQ(StoredNumber(ShownNumber(n.stored, kGerman), kGerman), n.stored);
    EXPECT_EQ(ShownNumber(n.stored, kC), n.stored);
    EXPECT_EQ(StoredNumber(n.stored, kC), n.stored);
  }
  // German reads a point as well as a comma; C leaves a comma to the number's own check.
  EXPECT_EQ(StoredNumber("16.5", kGerman), "16.5");
  EXPECT_EQ(StoredNumber("16,5", kC), "16,5");

  const struct {
    const char* stored;
    const char* germanShown;
  } dates[] = {{"06/30/2000", "30.06.2000"},
               {"06.30.2000", "30.06.2000"},  // a stored form of the same date
               {"04/0", "04/0"},              // no whole date: shown as it stands
               {"", ""}};
  for (const auto& d : dates) {
    SCOPED_TRACE(d.stored);
    EXPECT_EQ(ShownBirthDate(d.stored, kGerman), d.germanShown);
    EXPECT_EQ(ShownBirthDate(d.stored, kC), d.stored);
  }
  const struct {
    const char* typed;
    std::optional<std::string> stored;
  } typed[] = {{"30.06.2000", "06/30/2000"}, {"1.6.2019", "06/01/2019"},
               {"30-06-2000", "06/30/2000"}, {"", ""},
               {"30.06.", std::nullopt},     {"30.06.20001", std::nullopt},
               {"3a.06.2000", std::nullopt}, {"300.6.2000", std::nullopt}};
  for (const auto& t : typed) {
    SCOPED_TRACE(t.typed);
    EXPECT_EQ(StoredBirthDate(t.typed, kGerman), t.stored);
    EXPECT_EQ(StoredBirthDate(t.typed, kC), std::string(t.typed));
  }
  EXPECT_EQ(ShownNumbersInText("Dietary unit 31 kcal: 39.02 a day; see p. 4.", kGerman),
            "Dietary unit 31 kcal: 39,02 a day; see p. 4.");
  EXPECT_EQ(BirthDateForm(kGerman), "dd.mm.yyyy");
  EXPECT_EQ(BirthDateForm(kC), "mm/dd/yyyy");
}

// A form whose core reads its fields through the localized controls.
struct LocalRig {
  explicit LocalRig(ChildDocument& doc, TextLocale locale)
      : controls(shown, locale), form(doc, [&] {
          FormServices services{prompter, controls, profile, [] { return kMid2026; }};
          services.locale = locale;
          return services;
        }()) {
    form.InitializeForm();
    form.ShowFields();
  }
  // Types a whole text into a field and leaves it, as the user does.
  bool TypeAndLeave(int id, const std::string& text, bool (InputForm::*left)()) {
    shown.UserEdit(id, text);
    if (id == ctl::kBirthDate) form.BirthDateChanged();
    return (form.*left)();
  }

  ScriptedPrompter prompter;
  NotifyingControls shown;
  LocalizedControls controls;
  MemoryProfile profile;
  InputForm form;
};

std::string Bytes(const ChildDocument& doc) {
  return EncodeDocumentContent(ContentOf(doc)).value_or("(none)");
}

TEST(LocalizedForm, TheSameEditsUnderGermanAndCWriteTheSameFile) {
  ChildDocument german, c;
  {
    LocalRig de(german, kGerman);
    EXPECT_TRUE(de.TypeAndLeave(ctl::kWeight, "16,5", &InputForm::WeightLeft));
    EXPECT_TRUE(de.TypeAndLeave(ctl::kHeight, "104.5", &InputForm::HeightLeft));  // a point too
    EXPECT_TRUE(de.TypeAndLeave(ctl::kRatio, "3,5", &InputForm::RatioLeft));
    EXPECT_TRUE(de.TypeAndLeave(ctl::kBirthDate, "30.6.2019", &InputForm::BirthDateLeft));
    EXPECT_EQ(de.prompter.Records().size(), 0u);
    // What the German user sees of what was stored.
    EXPECT_EQ(de.shown.GetText(ctl::kWeight), "16,5");
    EXPECT_EQ(de.shown.GetText(ctl::kBirthDate), "30.06.2019");
  }
  {
    LocalRig en(c, kC);
    EXPECT_TRUE(en.TypeAndLeave(ctl::kWeight, "16.5", &InputForm::WeightLeft));
    EXPECT_TRUE(en.TypeAndLeave(ctl::kHeight, "104.5", &InputForm::HeightLeft));
    EXPECT_TRUE(en.TypeAndLeave(ctl::kRatio, "3.5", &InputForm::RatioLeft));
    EXPECT_TRUE(en.TypeAndLeave(ctl::kBirthDate, "06/30/2019", &InputForm::BirthDateLeft));
    EXPECT_EQ(c.particulars.birthDate, "06/30/2019");
  }
  EXPECT_EQ(german.particulars.birthDate, "06/30/2019");
  EXPECT_EQ(Bytes(german), Bytes(c));
}

TEST(LocalizedForm, FieldsLeftAsShownLeaveTheDocumentUntouched) {
  ChildDocument doc;
  {
    LocalRig en(doc, kC);
    en.TypeAndLeave(ctl::kWeight, "16.5", &InputForm::WeightLeft);
    en.TypeAndLeave(ctl::kRatio, "2.75", &InputForm::RatioLeft);
  }
  // A date in a stored form the German field shows otherwise.
  doc.particulars.birthDate = "06.30.2019";
  doc.SetModifiedFlag(false);
  const std::string before = Bytes(doc);
  LocalRig de(doc, kGerman);
  EXPECT_EQ(de.shown.GetText(ctl::kRatio), "2,75");
  EXPECT_EQ(de.shown.GetText(ctl::kBirthDate), "30.06.2019");
  EXPECT_TRUE(de.form.WeightLeft());
  EXPECT_TRUE(de.form.HeightLeft());
  EXPECT_TRUE(de.form.RatioLeft());
  EXPECT_TRUE(de.form.BirthDateLeft());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(Bytes(doc), before);
}

TEST(LocalizedForm, AGermanDateIsCheckedWholeWhenLeft) {
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"30.06.", "Date must be in the form dd.mm.yyyy:\r\r01.04.1995, 30.06.2000 or 25.10.2001"},
      // A date typed month first is refused, not read with its day and month swapped.
      {"06.30.2019",
       "Date must be in the form dd.mm.yyyy:\r\r01.04.1995, 30.06.2000 or 25.10.2001"},
      {"15.13.2019", "The month is out of range:\r\r01 to 12 only."},
      {"31.04.2019", "The day is out of range:\r\r01 to 30 only."},
      {"01.08.2026", "The birth date is after today."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ChildDocument doc;
    LocalRig de(doc, kGerman);
    EXPECT_FALSE(de.TypeAndLeave(ctl::kBirthDate, c.typed, &InputForm::BirthDateLeft));
    ASSERT_EQ(de.prompter.Records().size(), 1u);
    EXPECT_EQ(de.prompter.Records()[0].message.text, c.message);
    EXPECT_EQ(de.shown.Focus(), ctl::kBirthDate);
    EXPECT_EQ(doc.particulars.birthDate, "");
    EXPECT_FALSE(doc.IsModified());
  }
}

}  // namespace
}  // namespace dietorix::testing
