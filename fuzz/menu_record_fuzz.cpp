// One menu record as a document may hold it: read over a fresh menu, then into a form (over
// controls held in memory) as its first menu, shown and stored again. (Balancing is left to the
// menu tests' hostile menus: its passes would take nearly all of the time here.) The record the
// program writes for what it read must read back to the same record, and leaving the menu's
// fields as the form shows them changes nothing and asks nothing.

#include <ctime>
#include <string>

#include "document/dietorix_doc.h"
#include "document/menu_record.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "fuzz_check.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

using namespace dietorix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string record(fuzz::BytesOf(data, size));

  Menu menu;
  RecordGrams grams{};
  DecodeMenuRecord(record, menu, grams);
  SelectionsOf(menu);
  const std::string written = EncodeMenuRecord(menu);
  Menu reread;
  RecordGrams rereadGrams{};
  DecodeMenuRecord(written, reread, rereadGrams);
  FUZZ_CHECK(EncodeMenuRecord(reread) == written,
             "a menu record the program wrote reads back to itself");

  ChildDocument document;
  document.particulars = {"Fuzz", "1", "04/01/2019", "100", "0", "16", "0"};
  document.prescription = {"4", "3", "80", "1280"};
  document.allowance = {"5.7", "39.3", "4.2", "393.3"};
  document.menus[0] = record;
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  InputForm form(document,
                 FormServices{prompter, controls, profile, [] { return std::time_t{1782907200}; }});
  form.InitializeForm();
  form.ShowFields();
  const std::string shown = EncodeMenuRecord(form.plan.menu);
  const bool modified = document.IsModified();
  const std::size_t messages = prompter.Records().size();
  for (int row = 0; row < kRows; ++row)
    FUZZ_CHECK(form.GramsLeft(row), "grams the form shows are taken when the field is left");
  FUZZ_CHECK(form.MenuNumberLeft(), "the menu number the form shows is taken");
  FUZZ_CHECK(EncodeMenuRecord(form.plan.menu) == shown && document.IsModified() == modified &&
                 prompter.Records().size() == messages,
             "leaving fields as shown changes nothing");
  form.StoreCurrentMenuBeforeSave();
  form.ChangeToMenu(2);
  form.ChangeToMenu(1);
  return 0;
}
