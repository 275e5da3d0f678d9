#pragma once
// A visit taken from the document as it stands: the particulars measured today and the
// prescription in force, in centimetres and kilograms whatever units the form shows, so that a
// child's growth reads on one scale across visits entered in inches one year and cm the next.

#include <string>

#include "document/dietorix_doc.h"
#include "model/follow_up.h"

namespace dietorix {

// `today` is YYYY-MM-DD. A height or weight the document does not hold as a figure stays empty.
Visit VisitOfToday(const ChildDocument& doc, std::string today);

}  // namespace dietorix
