#pragma once
// File > Export Menus: the week's menus as a spreadsheet for a school or a second caregiver.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "model/menu_export.h"

class QWidget;

namespace dietorix {

class MenuFormWidget;

// The file to export to and its format, from the save dialog over `parent`; none for Cancel.
using ExportFileChooser = std::function<std::optional<std::pair<std::string, ExportFormat>>(
    QWidget* parent, const std::string& proposedName)>;
std::optional<std::pair<std::string, ExportFormat>> ChooseExportFile(
    QWidget* parent, const std::string& proposedName);

// The field in use left, a file chosen (proposed: the child's name), then the export; what
// goes wrong is told on the form's prompter. False when nothing was written.
bool ExportMenusForm(MenuFormWidget& view, const ExportFileChooser& choose = ChooseExportFile);

}  // namespace dietorix
