/*
 * Shows a document's follow-up plots in a widget, using drawing code loaded from a shared module
 * at run time. A document change marks the view stale, and a rebuild turns the document and the
 * profile's ketone band into pictures for the module to draw; a hidden view puts this off until it
 * is shown. Without the module the view shows the reason instead and has nothing to export or
 * print. Exports are rendered in memory and then written as one block of bytes, while printing
 * goes straight to the shared printer. On destruction the plots' widget goes before the module's
 * object.
 */
#include "shell/follow_up_view_ui.h"

#include <QBuffer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "document/document_file.h"
#include "platform/atomic_file.h"
#include "platform/prompter.h"
#include "platform/shared_library.h"
#include "shell/menu_printing_ui.h"

namespace dietorix {
namespace {

// An exported image's size in pixels: a plot fills a landscape page or a slide at this width.
constexpr int kPngWidth = 1600, kPngHeight = 1000;

// The charts module, opened once and kept for the run (the plots' code lives in it). The
// installed module first; a program run from its build folder finds the one built beside it.
SharedLibrary* ChartsModule(std::string& error) {
  // Runs once, on the first call. The paths are tried in order and the first whose file exists is
  // taken: the build path, where it is defined, comes before the installed one. The object is
  // never deleted, so no destructor runs at exit.
  static SharedLibrary* const kModule = [] {
    for (const char* path : {
#ifdef DIETORIX_CHARTS_BUILT
             DIETORIX_CHARTS_BUILT,
#endif
             DIETORIX_CHARTS_INSTALLED}) {
      if (QFile::exists(QString::fromUtf8(path))) return new SharedLibrary(path);
    }
    // With no file found, the installed path is used all the same, so that opening it fails and
    // gives the caller a reason to show.
    return new SharedLibrary(DIETORIX_CHARTS_INSTALLED);
  }();
  // Asked on every call, not only the first, because the error text belongs to the caller.
  return kModule->Open(&error) ? kModule : nullptr;
}

// Makes the plots' object through the module's entry point, or returns null with the reason in
// why.
std::unique_ptr<FollowUpCharts> OpenCharts(QString& why) {
  std::string error;
  SharedLibrary* module = ChartsModule(error);
  void* make = module ? module->Symbol(kMakeFollowUpChartsSymbol) : nullptr;
  if (make == nullptr) {
    // When the module opened but lacks the entry point there is no error text, so the name of the
    // missing symbol becomes the reason.
    why = QString::fromStdString(error.empty() ? std::string(kMakeFollowUpChartsSymbol) : error);
    return nullptr;
  }
  // Nothing checks this cast: the function in the module must have exactly this signature. The
  // object it returns belongs to the caller.
  return std::unique_ptr<FollowUpCharts>(reinterpret_cast<MakeFollowUpChartsFunction>(make)());
}

// Also the order of the pages when all plots are printed.
constexpr FollowUpPlot kPlots[] = {FollowUpPlot::Weight, FollowUpPlot::Height,
                                   FollowUpPlot::Ketones, FollowUpPlot::Seizures};

// The value is set last, so it is clamped to the range and rounded to one decimal: 12 becomes 10
// and 2.34 becomes 2.3.
QDoubleSpinBox* BandBox(double value) {
  auto* box = new QDoubleSpinBox;
  box->setRange(0, 10);
  box->setDecimals(1);
  box->setSingleStep(0.5);
  box->setValue(value);
  box->setSuffix(QStringLiteral(" mmol/L"));
  return box;
}

}  // namespace

FollowUpView::FollowUpView(ChildDocument& document, Profile& profile, MenuPrinting& printing,
                           Prompter& prompter, QWidget* parent)
    : QWidget(parent),
      document_(document),
      profile_(profile),
      printing_(printing),
      prompter_(prompter) {
  setObjectName(QStringLiteral("FollowUpView"));
  const KetoneBand band = ReadKetoneBand(profile_);
  low_ = BandBox(band.low);
  high_ = BandBox(band.high);
  low_->setAccessibleName(tr("Ketone target from"));
  high_->setAccessibleName(tr("Ketone target to"));
  print_ = new QPushButton(tr("&Print..."));
  print_->setToolTip(tr("Print the four plots, each on its own page"));
  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(tr("Blood ketone target:")));
  bar->addWidget(low_);
  bar->addWidget(new QLabel(tr("to")));
  bar->addWidget(high_);
  bar->addStretch(1);
  bar->addWidget(print_);

  note_ = new QLabel;
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignCenter);
  note_->setMargin(24);
  pages_ = new QStackedWidget;
  // The note is page 0 and the plots, added below, are page 1; Rebuild and PlotMenu rely on these
  // numbers.
  pages_->addWidget(note_);
  QString why;
  charts_ = OpenCharts(why);
  if (charts_) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Leaves 340 pixels for each of the four plots, 1360 together. The scroll area stretches the
    // widget with the window but not below this minimum, so a lower window scrolls.
    charts_->Widget()->setMinimumHeight(4 * 340);
    scroll->setWidget(charts_->Widget());
    pages_->addWidget(scroll);
    for (FollowUpPlot plot : kPlots) {
      QWidget* widget = charts_->PlotWidget(plot);
      // Qt sends this signal only for widgets with the custom context menu policy, which is not
      // set here and so has to come from the module. The position is relative to the widget, hence
      // the mapping to the screen.
      connect(widget, &QWidget::customContextMenuRequested, this,
              [this, plot, widget](const QPoint& at) { PlotMenu(plot, widget->mapToGlobal(at)); });
    }
  } else {
    note_->setText(
        tr("The plots cannot be shown: the charts module could not be opened (%1).").arg(why));
    print_->setEnabled(false);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(bar);
  layout->addWidget(pages_, 1);

  connect(low_, &QDoubleSpinBox::editingFinished, this, [this] { BandEdited(); });
  connect(high_, &QDoubleSpinBox::editingFinished, this, [this] { BandEdited(); });
  connect(print_, &QPushButton::clicked, this, [this] {
    Print({std::begin(kPlots), std::end(kPlots)});
  });
  askFileName = [this](const QString& title, const QString& proposed, const QString& filter) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    return QFileDialog::getSaveFileName(this, title, QDir(folder).filePath(proposed), filter);
  };
  // Comes last, when the members that DocumentChanged uses are in place.
  document_.AddView(this);
}

FollowUpView::~FollowUpView() {
  // First of all, so that the document no longer notifies a view that is being taken apart.
  document_.RemoveView(this);
  // The plots' widget is this view's child, but its code is the module's: it goes first.
  if (charts_) delete charts_->Widget();
  charts_.reset();
}

void FollowUpView::DocumentChanged() {
  stale_ = true;
  // isHidden is true only for a view that is itself hidden. One that merely sits in a hidden
  // parent is rebuilt at once.
  if (!isHidden()) Rebuild();
}

void FollowUpView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The flag starts out true, so the first showing also builds the plots.
  if (stale_) Rebuild();
}

void FollowUpView::Rebuild() {
  // Cleared before the check for the module, so a view without plots does not count as stale for
  // ever.
  stale_ = false;
  if (!charts_) return;
  // The band is read from the profile and not from the boxes, which may have rounded it.
  const FollowUpPictures pictures = FollowUpPicturesOf(document_, ReadKetoneBand(profile_));
  if (pictures.empty) {
    note_->setText(
        tr("No visits and no diary days yet. Child > Record Visit keeps today's height, "
           "weight and prescription; the diary holds the days between visits."));
    // Leaving the plots' page also turns off their context menu, as PlotMenu checks the page.
    pages_->setCurrentIndex(0);
    print_->setEnabled(false);
    return;
  }
  charts_->Show(pictures);
  pages_->setCurrentIndex(1);
  print_->setEnabled(true);
}

// Takes over a band typed in either box: an invalid one is replaced by the stored band, a valid
// one is written to the profile and drawn.
void FollowUpView::BandEdited() {
  const KetoneBand band{low_->value(), high_->value()};
  // editingFinished also comes when the focus leaves a box that was not changed; that must not
  // write or redraw.
  if (band == ReadKetoneBand(profile_)) return;
  if (!IsKetoneBand(band)) {
    prompter_.Tell(tr("The target band's lower level must be below its upper level.").toStdString(),
                   "Dietorix", MessageIcon::Exclamation);
    const KetoneBand kept = ReadKetoneBand(profile_);
    // setValue does not send editingFinished, so putting the stored values back does not lead into
    // this method again.
    low_->setValue(kept.low);
    high_->setValue(kept.high);
    return;
  }
  if (const WriteResult written = WriteKetoneBand(profile_, band); !written)
    prompter_.Tell(written.error, "Dietorix", MessageIcon::Exclamation);
  // After the write, because Rebuild takes the band from the profile. If the write failed, the
  // plots show what the profile then holds.
  Rebuild();
}

void FollowUpView::PlotMenu(FollowUpPlot plot, const QPoint& at) {
  if (!charts_ || pages_->currentIndex() != 1) return;
  QMenu menu(this);
  menu.addAction(tr("Export PNG..."), this, [this, plot] { AskAndExport(plot, false); });
  menu.addAction(tr("Export PDF..."), this, [this, plot] { AskAndExport(plot, true); });
  menu.addSeparator();
  menu.addAction(tr("Print..."), this, [this, plot] { Print({plot}); });
  menu.exec(at);
}

// Reached only from the plot menu, which opens only when there are plots. The result of the export
// is not needed here, since WriteExport reports a failure itself.
void FollowUpView::AskAndExport(FollowUpPlot plot, bool pdf) {
  const QString proposed =
      charts_->Title(plot) + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".png"));
  const QString path = askFileName(pdf ? tr("Export PDF") : tr("Export PNG"), proposed,
                                   pdf ? tr("PDF files (*.pdf)") : tr("PNG images (*.png)"));
  if (path.isEmpty()) return;
  if (pdf)
    ExportPdf(plot, path);
  else
    ExportPng(plot, path);
}

bool FollowUpView::WriteExport(const QString& path, const QByteArray& bytes) {
  const std::string file = QFile::encodeName(path).toStdString();
  // The size is passed explicitly because PNG and PDF data contain zero bytes, at which a plain C
  // string would end.
  const AtomicWriteResult written = AtomicWriteFile(
      file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (written) return true;
  prompter_.Tell(WriteFailureMessage(written, file), "Dietorix", MessageIcon::Exclamation);
  return false;
}

bool FollowUpView::ExportPng(FollowUpPlot plot, const QString& path) {
  if (!charts_) return false;
  QImage image(kPngWidth, kPngHeight, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialized pixels, so the background has to be filled before painting.
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is encoded.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    charts_->Render(plot, painter, QRectF(image.rect()));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return WriteExport(path, bytes);
}

bool FollowUpView::ExportPdf(FollowUpPlot plot, const QString& path) {
  if (!charts_) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The block destroys the painter first and the writer after it; the bytes are complete only
    // when the painter has ended the document.
    QPdfWriter pdf(&buffer);
    pdf.setTitle(charts_->Title(plot));
    pdf.setCreator(QStringLiteral("Dietorix"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    QPainter painter(&pdf);
    // Width and height cover the area inside the margins, so the layout must be set before they
    // are read. A4 on its side is 297 by 210 mm, and 12 mm margins leave 273 by 186.
    charts_->Render(plot, painter, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
  }
  return WriteExport(path, bytes);
}

bool FollowUpView::Print(const std::vector<FollowUpPlot>& plots) {
  if (!charts_ || plots.empty()) return false;
  // The plots print across the page; the menus printed next keep the orientation they had.
  QPrinter& printer = printing_.Printer();
  const QPageLayout::Orientation kept = printer.pageLayout().orientation();
  printer.setPageOrientation(QPageLayout::Landscape);
  // Covers every way out: cancel, a printer that does not start, and success. It is declared
  // before the painter and so runs after the painter is gone, never in the middle of a print job.
  const auto restore = qScopeGuard([&] { printer.setPageOrientation(kept); });
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("Print"));
  if (printing_.runDialog(dialog) != QDialog::Accepted) return false;
  QPainter painter;
  if (!painter.begin(&printer)) {
    prompter_.Tell(tr("The printer could not be started.").toStdString(), "Dietorix",
                   MessageIcon::Exclamation);
    return false;
  }
  bool first = true;
  for (FollowUpPlot plot : plots) {
    // Starting the painter already opens the first page, so four plots need three page breaks.
    if (!first) printer.newPage();
    first = false;
    // Read after the dialog has closed, so the paper chosen there sets the size.
    charts_->Render(plot, painter, QRectF(0, 0, printer.width(), printer.height()));
  }
  return painter.end();
}

}  // namespace dietorix
