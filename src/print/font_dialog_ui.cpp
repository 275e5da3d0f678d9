#include "print/font_dialog_ui.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "domain/ansi_text.h"
#include "print/painter_canvas_ui.h"

namespace dietorix {

namespace {
// Description bytes: the pitch and family of a fixed-pitch modern face, of a variable-pitch one.
constexpr unsigned char kFixedModern = 0x31, kVariablePitch = 0x02;

// Qt's font dialog leaves its controls unnamed; the help finds its texts by these names. The
// captions name their fields (the size caption its edit, the others their lists), and each list's
// edit hands the keyboard to its list.
// Qt's own captions of its font dialog, as Qt writes them; the dialog shows them in English or in
// the language of Qt's translation.
const char* const kQtFont = "&Font";
const char* const kQtFontStyle = "Font st&yle";
const char* const kQtSize = "&Size";
const char* const kQtWritingSystem = "Wr&iting System";
const char* const kQtEffects = "Effects";
bool IsQtCaption(const QString& bare, const char* english, const char* qtSource) {
  return bare == QLatin1String(english) ||
         bare == QCoreApplication::translate("QFontDialog", qtSource).remove(QLatin1Char('&'));
}

void NameControls(QFontDialog& dialog) {
  // The dialog's own three lists, not the list of its writing-system box.
  const QList<QListView*> lists = dialog.findChildren<QListView*>(Qt::FindDirectChildrenOnly);
  for (QLabel* caption : dialog.findChildren<QLabel*>()) {
    QWidget* field = caption->buddy();
    if (!field) continue;
    const QString text = caption->text().remove(QLatin1Char('&'));
    if (IsQtCaption(text, "Font", kQtFont))
      field->setObjectName(QStringLiteral("fontFamily"));
    else if (IsQtCaption(text, "Font style", kQtFontStyle))
      field->setObjectName(QStringLiteral("fontStyle"));
    else if (IsQtCaption(text, "Size", kQtSize))
      field->setObjectName(QStringLiteral("fontSize"));
    else if (IsQtCaption(text, "Writing System", kQtWritingSystem))
      field->setObjectName(QStringLiteral("fontWritingSystem"));
  }
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    if (edit->objectName() == QLatin1String("qt_fontDialog_sampleEdit"))
      edit->setObjectName(QStringLiteral("fontSample"));
    else if (edit->focusProxy() && edit->objectName().isEmpty())
      edit->setObjectName(edit->focusProxy()->objectName());
  }
  // The size list is the one list no caption names.
  for (QListView* list : lists)
    if (list->objectName().isEmpty()) list->setObjectName(QStringLiteral("fontSize"));
  // The edit and the list of a choice are read out under the choice's caption.
  const struct {
    const char* objectName;
    const char* caption;
  } kCaptions[] = {{"fontFamily", QT_TRANSLATE_NOOP("Printing", "Font")},
                   {"fontStyle", QT_TRANSLATE_NOOP("Printing", "Font style")},
                   {"fontSize", QT_TRANSLATE_NOOP("Printing", "Size")}};
  for (const auto& [objectName, caption] : kCaptions)
    for (QWidget* field : dialog.findChildren<QWidget*>(QString::fromLatin1(objectName)))
      field->setAccessibleName(QCoreApplication::translate("Printing", caption));
  if (auto* box = dialog.findChild<QDialogButtonBox*>()) {
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
      ok->setObjectName(QStringLiteral("fontOk"));
    if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
      cancel->setObjectName(QStringLiteral("fontCancel"));
  }
}

// The sizes the dialog offers stop at the largest that prints the fullest page whole in the face
// shown, and a size typed is held to it too: every size offered prints as chosen.
void LimitSizes(QFontDialog& dialog) {
  QListView* list = nullptr;
  for (QListView* view : dialog.findChildren<QListView*>(QStringLiteral("fontSize"))) list = view;
  auto* sizes = list ? qobject_cast<QStringListModel*>(list->model()) : nullptr;
  QLineEdit* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fontSize"));
  QLineEdit* family = dialog.findChild<QLineEdit*>(QStringLiteral("fontFamily"));
  if (!sizes || !typed || !family) return;
  auto* validator = new QIntValidator(1, kMaxDialogHeight, typed);
  typed->setValidator(validator);
  auto trimming = std::make_shared<bool>(false);
  const auto trim = [&dialog, sizes, family, validator, trimming] {
    if (*trimming) return;
    LogFont face;
    face.faceName = Utf8ToAnsi(family->text().toStdString()).value_or(std::string());
    const int largest = LargestWholePagePoints(face);
    dialog.setProperty(kLargestPointsProperty, largest);
    validator->setTop(largest);
    QStringList offered = sizes->stringList();
    // The list runs from the smallest size up: what goes is its end, so the rows the dialog
    // selects next keep their numbers.
    while (!offered.isEmpty() && offered.last().toInt() > largest) offered.removeLast();
    if (offered.size() == sizes->rowCount()) return;
    *trimming = true;
    sizes->setStringList(offered);
    *trimming = false;
  };
  QObject::connect(sizes, &QAbstractItemModel::modelReset, &dialog, trim);
  trim();
}

// The face's style for a weight and a slant: the dialog matches a font to its list of styles by
// name, and a regular font of a face whose upright style is "Book" would otherwise open as the
// list's first style (an oblique one, which OK would then print in).
QString StyleFor(const QString& family, int weight, bool italic) {
  QString best;
  int bestScore = 0;
  for (const QString& style : QFontDatabase::styles(family)) {
    int score = std::abs(QFontDatabase::weight(family, style) - weight);
    // An oblique style slants as an italic one does (the database calls only the latter italic).
    const bool slanted = QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal;
    if (slanted != italic) score += 10000;
    for (const char* width : {"Condensed", "Expanded", "Narrow", "Wide"})
      if (style.contains(QLatin1String(width), Qt::CaseInsensitive)) score += 1000;
    if (best.isEmpty() || score < bestScore) {
      best = style;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

QFont DialogQFont(const LogFont& dialogFont) {
  QFont font;
  const QString face = QString::fromStdString(AnsiToUtf8(dialogFont.faceName));
  if (!face.isEmpty() && QFontDatabase::hasFamily(face)) font.setFamily(face);
  if (dialogFont.height != 0)
    font.setPointSizeF(std::abs(static_cast<double>(dialogFont.height)) * 72 / kDialogDpi);
  if (dialogFont.weight > 0)
    font.setWeight(static_cast<QFont::Weight>(std::clamp(dialogFont.weight, 1, 1000)));
  font.setItalic(dialogFont.italic != 0);
  font.setUnderline(dialogFont.underline != 0);
  font.setStrikeOut(dialogFont.strikeOut != 0);
  const QString style = StyleFor(QFontInfo(font).family(), font.weight(), font.italic());
  if (!style.isEmpty()) font.setStyleName(style);
  return font;
}

LogFont DialogChoice(const QFont& chosen, const LogFont& initial) {
  LogFont font = initial;
  double points = chosen.pointSizeF();
  if (points <= 0 && chosen.pixelSize() > 0) points = chosen.pixelSize() * 72.0 / kDialogDpi;
  // The dialog gives character heights, which are negative.
  font.height = -static_cast<int>(std::lround(points * kDialogDpi / 72));
  font.weight = chosen.weight();
  font.italic = chosen.italic() ? 1 : 0;
  font.underline = chosen.underline() ? 1 : 0;
  font.strikeOut = chosen.strikeOut() ? 1 : 0;
  font.pitchAndFamily = QFontInfo(chosen).fixedPitch() ? kFixedModern : kVariablePitch;
  // A face the document code page cannot name is no face the profile can keep.
  font.faceName = Utf8ToAnsi(chosen.family().toStdString()).value_or(std::string()).substr(0, 31);
  return font;
}

std::optional<LogFont> ChooseFontInDialog(const LogFont& initial, QWidget* parent,
                                          const std::function<int(QDialog&)>& run) {
  QFontDialog dialog(DialogQFont(initial), parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QCoreApplication::translate("Printing", "Font"));
  // The guide's section on the print font, for F1 and the What's This texts of the controls.
  dialog.setProperty("helpPage", QStringLiteral("printing.html#printer-font"));
  NameControls(dialog);
  LimitSizes(dialog);
  // Face, style and size only: underline, strike-out and colour are no choice of the page's.
  for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
    if (group->title().contains(QStringLiteral("Effects")) ||
        group->title() == QCoreApplication::translate("QFontDialog", kQtEffects))
      group->hide();
  // The sample keeps the room of the effects beside it, so that a line of the font chosen shows
  // at every size the dialog offers.
  if (auto* sample = dialog.findChild<QLineEdit*>(QStringLiteral("fontSample"))) {
    const int largest = dialog.property(kLargestPointsProperty).toInt();
    QFont big = sample->font();
    big.setPointSize(std::max(largest, 12));
    sample->setMinimumHeight(QFontMetrics(big).height() + 8);
  }
  if (run(dialog) != QDialog::Accepted) return std::nullopt;
  QFont chosen = dialog.currentFont();
  // A size the dialog started with (from the profile) may lie above what it offers.
  const int largest = dialog.property(kLargestPointsProperty).toInt();
  if (largest > 0 && chosen.pointSizeF() > largest) chosen.setPointSize(largest);
  return DialogChoice(chosen, initial);
}

}  // namespace dietorix
