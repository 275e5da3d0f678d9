// The print font through the form: created from the profile at the first paint, chosen with the
// Printer Font command, written back key by key.
#include "print/print_font.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

// A document window's form over the program's profile.
struct FormRig {
  FormRig(Profile& profile, PrintFontDescriptions& fonts)
      : form(doc, FormServices{prompter, controls, profile}) {
    form.Services().printFonts = &fonts;
  }
  ChildDocument doc;
  ScriptedPrompter prompter;
  MemoryControls controls;
  InputForm form;
};

// A profile that keeps what it is given in memory but refuses every write.
class ReadOnlyProfile : public MemoryProfile {
 public:
  WriteResult WriteProfileString(std::string_view, std::string_view, std::string_view) override {
    return {false, "The settings file is read-only."};
  }
};

// One run of the program: its own descriptions, forms over the profile that outlives it.
class ProgramRun {
 public:
  explicit ProgramRun(Profile& profile) : profile_(profile) {}

  // A new document window, painted for the first time.
  FormRig& OpenForm() {
    rigs_.push_back(std::make_unique<FormRig>(profile_, fonts));
    FormRig& rig = *rigs_.back();
    rig.form.InitializeForm();
    return rig;
  }
  // Printer Font on `rig`'s form; the dialog answers `choice` (nullopt: Cancel) and records
  // what it was shown.
  void ChooseFont(FormRig& rig, const std::optional<LogFont>& choice) {
    rig.form.Services().chooseFont = [this, choice](const LogFont& initial) {
      shown.push_back(initial);
      return choice;
    };
    rig.form.PrinterFontCommand();
  }

  PrintFontDescriptions fonts;
  std::vector<LogFont> shown;  // what the dialog started from, each time

 private:
  Profile& profile_;
  std::vector<std::unique_ptr<FormRig>> rigs_;
};

LogFont Font(int height, const char* face, int weight = 400, unsigned char italic = 0) {
  LogFont font;
  font.height = height;
  font.weight = weight;
  font.italic = italic;
  font.faceName = face;
  return font;
}

TEST(PrintFont, FirstRunStartsFromTheDefaultFontAndStoresTheFourfoldHeight) {
  MemoryProfile profile;
  ProgramRun run(profile);
  FormRig& rig = run.OpenForm();
  EXPECT_EQ(rig.form.printFont, LogFont{});  // the default font at its default height
  EXPECT_TRUE(profile.Writes().empty());

  run.ChooseFont(rig, Font(-13, "DejaVu Sans"));
  ASSERT_EQ(run.shown.size(), 1u);
  EXPECT_EQ(run.shown[0].height, 0);
  EXPECT_EQ(rig.form.printFont->height, -52);
  EXPECT_EQ(profile.GetProfileString("Font", "Height"), "-52");
  EXPECT_EQ(profile.GetProfileString("Font", "Weight"), "400");
  EXPECT_EQ(profile.GetProfileString("Font", "FaceName"), "DejaVu Sans");
  // Keys that hold what the profile already reads as are not written.
  EXPECT_FALSE(profile.Has("Font", "Italic"));
  EXPECT_FALSE(profile.Has("Font", "Underline"));
}

struct StoredHeightCase {
  const char* name;
  const char* stored;
  int printHeight;   // what the form prints with
  int dialogHeight;  // what Printer Font proposes
};

const StoredHeightCase kStoredHeights[] = {
    {"MultipleOfFour", "-52", -52, -13},         {"CutTowardZero", "-50", -48, -12},
    {"LargeCharacterHeight", "-300", -300, -75},  // character heights are never cut
    {"CellHeightAtTheLimit", "291", 288, 72},    {"CellHeightBeyondTheLimit", "300", 0, 0},
};

class StoredHeight : public ::testing::TestWithParam<StoredHeightCase> {};

TEST_P(StoredHeight, TakesEffectAsTheFormCreatesIt) {
  const StoredHeightCase& c = GetParam();
  MemoryProfile profile;
  profile.WriteProfileString("Font", "Height", c.stored);
  profile.WriteProfileString("Font", "FaceName", "DejaVu Serif");
  ProgramRun run(profile);
  FormRig& rig = run.OpenForm();
  EXPECT_EQ(rig.form.printFont->height, c.printHeight);
  EXPECT_EQ(rig.form.printFont->faceName, "DejaVu Serif");
  run.ChooseFont(rig, std::nullopt);
  EXPECT_EQ(run.shown.at(0).height, c.dialogHeight);
}

INSTANTIATE_TEST_SUITE_P(PrintFont, StoredHeight, ::testing::ValuesIn(kStoredHeights),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintFont, CancelRightAfterStartWritesNothingTheProfileHolds) {
  MemoryProfile profile;
  for (auto [key, value] : {std::pair{"Height", "-52"},
                            {"Weight", "700"},
                            {"Italic", "1"},
                            {"PitchAndFamily", "2"},
                            {"FaceName", "DejaVu Sans"}})
    profile.WriteProfileString("Font", key, value);
  const std::size_t before = profile.Writes().size();
  ProgramRun run(profile);
  FormRig& rig = run.OpenForm();
  run.ChooseFont(rig, std::nullopt);
  EXPECT_EQ(profile.Writes().size(), before);
  LogFont expected = Font(-52, "DejaVu Sans", 700, 1);
  expected.pitchAndFamily = 2;
  EXPECT_EQ(rig.form.printFont, expected);
}

TEST(PrintFont, TheChoiceSurvivesARestartAndOnlyChangedKeysAreWritten) {
  MemoryProfile profile;
  {
    ProgramRun first(profile);
    first.ChooseFont(first.OpenForm(), Font(-19, "DejaVu Sans", 400, 1));  // 14 points, italic
  }
  ProgramRun second(profile);
  FormRig& rig = second.OpenForm();
  EXPECT_EQ(rig.form.printFont, Font(-76, "DejaVu Sans", 400, 1));
  // The same font upright: the next run prints regular, and nothing else was rewritten.
  const std::size_t before = profile.Writes().size();
  second.ChooseFont(rig, Font(-19, "DejaVu Sans", 400, 0));
  EXPECT_EQ(std::vector<std::string>(profile.Writes().begin() + before, profile.Writes().end()),
            std::vector<std::string>{"Font/Italic"});
  ProgramRun third(profile);
  EXPECT_EQ(third.OpenForm().form.printFont->italic, 0);
}

TEST(PrintFont, AChoiceChangesOnlyItsOwnFormAndReachesFormsOpenedLater) {
  MemoryProfile profile;
  ProgramRun run(profile);
  FormRig& first = run.OpenForm();
  FormRig& second = run.OpenForm();
  run.ChooseFont(first, Font(-16, "DejaVu Serif"));
  EXPECT_EQ(first.form.printFont->height, -64);
  EXPECT_EQ(second.form.printFont, LogFont{});
  EXPECT_EQ(run.OpenForm().form.printFont, Font(-64, "DejaVu Serif"));
}

TEST(PrintFont, AProfileThatCannotBeWrittenIsTold) {
  ReadOnlyProfile profile;
  ProgramRun run(profile);
  FormRig& rig = run.OpenForm();
  run.ChooseFont(rig, Font(-13, "DejaVu Sans"));
  // The form prints with the choice all the same.
  EXPECT_EQ(rig.form.printFont->height, -52);
  ASSERT_EQ(rig.prompter.Records().size(), 1u);
  EXPECT_EQ(rig.prompter.Records()[0].message.text, "The settings file is read-only.");
  // Nothing was stored, so the next attempt writes again.
  EXPECT_EQ(run.fonts.stored, LogFont{});
}

}  // namespace
}  // namespace dietorix
