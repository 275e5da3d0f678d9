#include "form/input_form.h"

#include <utility>

namespace dietorix {

InputForm::InputForm(CDietorixDoc& document, FormServices services)
    : doc_(document), services_(std::move(services)) {}

}  // namespace dietorix
