#include "form/input_form.h"

#include <gtest/gtest.h>

#include "document/dietorix_doc.h"
#include "form/form_controls.h"
#include "platform/prompter.h"
#include "platform/profile.h"

namespace dietorix {
namespace {

class NoPrompter : public Prompter {
 public:
  MessageAnswer Ask(const Message&) override {
    ADD_FAILURE() << "unexpected message";
    return MessageAnswer::Cancel;
  }
};

class EmptyProfile : public Profile {  // reads nothing, writes nowhere
 public:
  std::string GetProfileString(std::string_view, std::string_view, std::string_view def) override {
    return std::string(def);
  }
  int GetProfileInt(std::string_view, std::string_view, int def) override { return def; }
  WriteResult WriteProfileString(std::string_view, std::string_view, std::string_view) override {
    return {};
  }
  WriteResult WriteProfileInt(std::string_view, std::string_view, int) override { return {}; }
};

TEST(InputFormConstruction, StartsWithNeutralValues) {
  CDietorixDoc doc;
  NoPrompter prompter;
  MemoryControls controls;
  EmptyProfile profile;
  InputForm form(doc, FormServices{prompter, controls, profile});
  EXPECT_EQ(form.m_nSex, kNotSet);
  EXPECT_EQ(form.m_nHeightUnit, kNotSet);
  EXPECT_EQ(form.m_nWeightUnit, kNotSet);
  EXPECT_EQ(form.m_nMenu, 1);
  EXPECT_FALSE(form.m_bInitialized);
  EXPECT_FALSE(form.m_bCaloriesEdited);
  EXPECT_EQ(form.m_nGramsScale, 1);
  EXPECT_EQ(form.m_nProteinScale, 100);
  EXPECT_EQ(&form.GetDocument(), &doc);
}

}  // namespace
}  // namespace dietorix
