#pragma once
// The Prescription dialog's "Weighing" group over its core (weighing_dlg.h): the scale's three
// steps and tenths for the fats and oils alone.

#include <functional>

#include "form/weighing_dlg.h"

class QGroupBox;

namespace dietorix {

// The group box, for PrescriptionDialog::AddGroup; `reshow` shows the core in it again.
QGroupBox* CreateWeighingBox(WeighingPresenter& core, std::function<void()>& reshow);

}  // namespace dietorix
