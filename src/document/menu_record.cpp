// The text form of one menu inside its document string: 49 fields, each followed by "^" — six
// groups of eight per row (grams, serving grams, name, reserved, protein, fat, carbohydrate,
// calories per serving), then the menu name.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "form/input_form.h"
#include "menu/menu_row.h"

namespace dietorix {

namespace {

constexpr char kSeparator = '^';
constexpr int kFieldsPerRow = 8;
constexpr int kFieldCount = kRows * kFieldsPerRow + 1;

// "^" ends a field, so a field never holds one: dropping it keeps every later field in place
// (names typed into the form and food labels refuse it already; this covers anything else).
void AppendField(std::string& record, const std::string& field) {
  for (char c : field)
    if (c != kSeparator) record += c;
  record += kSeparator;
}

std::int16_t ToInt16(long value) {
  return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

void InputForm::StoreCurrentMenu() {
  std::string record;
  for (int i = 0; i < kRows; ++i) {
    AppendField(record, NumberText(m_dGrams[i]));
    AppendField(record, NumberText(m_dServingGrams[i]));
    AppendField(record, m_strFood[i]);
    AppendField(record, DecimalText(m_nRowReserved[i]));
    AppendField(record, NumberText(m_dProteinPerServing[i]));
    AppendField(record, NumberText(m_dFatPerServing[i]));
    AppendField(record, NumberText(m_dCarbPerServing[i]));
    AppendField(record, NumberText(m_dCaloriesPerServing[i]));
  }
  AppendField(record, m_strMenuName);
  if (m_nMenu >= 1 && m_nMenu <= kMenus) {
    GetDocument().m_strData[doc::MenuIndex(m_nMenu)] = record;
    m_bMenuEdited = false;
  }
  m_strScratch.clear();
}

void InputForm::LoadMenuRecord() {
  if (m_strScratch.empty()) return;
  const std::string& text = m_strScratch;

  // Stage 1: each field that is present and not empty goes to its target; an empty field leaves
  // its target as it was, and a missing "^" ends the reading. The grams go to the member
  // temporaries m_dRecordGrams, which Clear Menu does not touch: a record with an empty grams
  // field (never one this writer made) keeps the grams last read for that row.
  std::size_t start = 0;
  for (int field = 0; field < kFieldCount; ++field) {
    std::size_t end = text.find(kSeparator, start);
    if (end == std::string::npos) break;
    if (end > start) {
      std::string_view value(text.data() + start, end - start);
      if (field == kFieldCount - 1) {
        m_strMenuName.assign(value);
      } else {
        const int i = field / kFieldsPerRow;
        switch (field % kFieldsPerRow) {
          case 0: m_dRecordGrams[i] = TextToDouble(value); break;
          case 1: m_dGrams[i] = TextToDouble(value); break;  // serving grams, for now
          case 2: m_strFood[i].assign(value); break;
          case 3: m_nRowReserved[i] = ToInt16(TextToInteger(value)); break;
          // The row nutrients hold the per-serving values until stage 2.
          case 4: m_dProtein[i] = TextToDouble(value); break;
          case 5: m_dFat[i] = TextToDouble(value); break;
          case 6: m_dCarb[i] = TextToDouble(value); break;
          case 7: m_dCalories[i] = TextToDouble(value); break;
        }
      }
    }
    start = end + 1;
  }
  m_strScratch.clear();

  // Stage 2: labels into place, the selection strings of the document, row values from grams.
  auto& selection = GetDocument().m_strSelection;
  for (int i = 0; i < kRows; ++i) {
    const int s = 6 * i;
    m_dServingGrams[i] = m_dGrams[i];
    selection[s] = NumberText(m_dServingGrams[i]);
    selection[s + 1] = m_strFood[i];
    if (m_dServingGrams[i] > 0) m_dGrams[i] = m_dRecordGrams[i];
    double factor = 1;
    if (m_dServingGrams[i] > 0) factor = m_dGrams[i] / m_dServingGrams[i];

    struct {
      double& perServing;
      double& value;
      std::int16_t scale;
    } nutrients[kNutrientCount] = {
        {m_dProteinPerServing[i], m_dProtein[i], m_nProteinScale},
        {m_dFatPerServing[i], m_dFat[i], m_nFatScale},
        {m_dCarbPerServing[i], m_dCarb[i], m_nCarbScale},
        {m_dCaloriesPerServing[i], m_dCalories[i], m_nCalorieScale},
    };
    for (int n = 0; n < kNutrientCount; ++n) {
      nutrients[n].perServing = nutrients[n].value;
      selection[s + 2 + n] = NumberText(nutrients[n].perServing);
      nutrients[n].value = RowNutrient(nutrients[n].perServing, factor, nutrients[n].scale);
    }
    // An empty row shows 0 in every number. A cleared food keeps its label in the record, and
    // one whose serving is below a gram would otherwise come back with its label's values and
    // count in the totals of a menu it is no longer on.
    if (m_strFood[i].empty()) {
      m_dGrams[i] = 0;
      for (auto& nutrient : nutrients) nutrient.value = 0;
    }
  }
  UpdateMenuTotals();
}

}  // namespace dietorix
