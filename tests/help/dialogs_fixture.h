/*
 * Gives tests one way to open a dialog by its caption and inspect it. WithDialog builds the
 * presenters on the test's own database, profile and prompter, makes the requested dialog over the
 * main window, shows it and passes it to `check`. Dialog and presenters live only for that call,
 * so `check` must not keep pointers to them.
 */
#pragma once
// Each dialog of the program made over the main window with its core and shown modally, for the
// tests that walk the dialogs (their help texts, their names for screen readers).

#include <QApplication>
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "food/food_database.h"
#include "food/food_import_dlg_ui.h"
#include "food/food_selection_dlg.h"
#include "food/food_selection_dlg_ui.h"
#include "form/about_dlg.h"
#include "form/about_dlg_ui.h"
#include "form/notes_dlg.h"
#include "form/notes_dlg_ui.h"
#include "model/recover_dlg.h"
#include "print/font_dialog_ui.h"
#include "settings/general_settings_dlg.h"
#include "settings/general_settings_dlg_ui.h"
#include "settings/height_weight_dlg.h"
#include "settings/height_weight_dlg_ui.h"
#include "settings/page_header_dlg.h"
#include "settings/page_header_dlg_ui.h"
#include "shell/app_fixture.h"
#include "shell/recover_dlg_ui.h"

namespace dietorix::testing {

class DialogsTest : public AppTest {
 protected:
  // Runs `check` on the dialog named by its caption, shown modally over the main window.
  void WithDialog(const std::string& which, const std::function<void(QDialog&)>& check) {
    QWidget* owner = &Frame();
    auto shown = [&](QDialog& dialog) {
      // Modality has to be set before show() to take effect. show() returns at once, unlike
      // exec(), so `check` runs without a user having to end the dialog.
      dialog.setModal(true);
      dialog.show();
      check(dialog);
    };
    // The font dialog is made inside ChooseFontInDialog and needs no presenter. The callback
    // stands in for running it, and returning Rejected ends it as cancelled.
    if (which == "Font") {
      ChooseFontInDialog(LogFont{}, owner, [&](QDialog& dialog) {
        shown(dialog);
        return int(QDialog::Rejected);
      });
      return;
    }
    FoodDatabase db(Path("sr.dat"));
    FoodSelectionPresenter food{db, prompter_};
    GeneralSettingsPresenter general(profile_, prompter_);
    HeightWeightPresenter heights(profile_, prompter_);
    PageHeaderPresenter header(profile_, prompter_);
    NotesPresenter notes(prompter_);
    AboutPresenter about(Path("sr.dat"));
    RecoverPresenter recover({}, prompter_);
    // Declared last so that it is destroyed first, while the presenter and database it was built
    // on still exist and before its owner could delete it as a child.
    std::unique_ptr<QDialog> dialog;
    if (which == "Food Selection") dialog = std::make_unique<FoodSelectionDialog>(food, owner);
    if (which == "General Settings")
      dialog = std::make_unique<GeneralSettingsDialog>(general, owner);
    if (which == "Height-Weight Table")
      dialog = std::make_unique<HeightWeightDialog>(heights, owner);
    if (which == "Page Header") dialog = std::make_unique<PageHeaderDialog>(header, owner);
    if (which == "Notes") dialog = std::make_unique<NotesDialog>(notes, owner);
    if (which == "About") dialog = std::make_unique<AboutDialog>(about, owner);
    if (which == "Import Foods") dialog = std::make_unique<ImportFoodsDialog>(db, prompter_, owner);
    if (which == "Recover Documents") dialog = std::make_unique<RecoverDialog>(recover, owner);
    // An unknown or misspelt caption matches no line above and fails here, instead of passing
    // without a check.
    ASSERT_NE(dialog, nullptr) << which;
    shown(*dialog);
  }
};

}  // namespace dietorix::testing
