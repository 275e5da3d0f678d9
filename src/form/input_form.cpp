#include "form/input_form.h"

#include "document/dietorix_doc.h"

#include <utility>

namespace dietorix {

InputForm::InputForm(CDietorixDoc& document, FormServices services)
    : doc_(document), services_(std::move(services)) {}

void InputForm::StoreCurrentMenuBeforeSave() {
  if (m_bInitialized && m_bMenuEdited) StoreCurrentMenu();
}

void InputForm::MarkMenuEdited() {
  m_bMenuEdited = true;
  doc_.SetModifiedFlag();
}

}  // namespace dietorix
