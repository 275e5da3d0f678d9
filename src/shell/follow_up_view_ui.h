#pragma once
// The child over time beside the form in a document window: weight and height against the WHO
// percentile curves, ketones against their target band, seizures per week with the prescribed
// ratio's steps, on one time axis. Above the plots, the target band (kept in the profile) and
// Print, which prints each plot on its own page; each plot's context menu exports it as a PNG
// image or a PDF page or prints it alone. The plots come from the charts module, opened when
// the view is first made. The view follows the document: a visit, a diary day, an undo, an edit
// of the particulars or the prescription in another window.

#include <QWidget>
#include <functional>
#include <memory>

#include "document/dietorix_doc.h"
#include "shell/follow_up_charts_ui.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace dietorix {

class MenuPrinting;
class Profile;
class Prompter;

class FollowUpView : public QWidget, public DocumentView {
  Q_OBJECT
 public:
  FollowUpView(ChildDocument& document, Profile& profile, MenuPrinting& printing,
               Prompter& prompter, QWidget* parent = nullptr);
  ~FollowUpView() override;

  // Reads the document again; a hidden view does so when it is shown.
  void Rebuild();
  void DocumentChanged() override;

  // The plots; null when the charts module could not be opened (the view then says why).
  FollowUpCharts* Charts() const { return charts_.get(); }
  QLabel* Note() const { return note_; }
  QDoubleSpinBox* BandLow() const { return low_; }
  QDoubleSpinBox* BandHigh() const { return high_; }
  QPushButton* PrintButton() const { return print_; }

  // The plot as a PNG image or a one-page PDF written to `path` (atomically); false, told through
  // the prompter, when the file could not be written.
  bool ExportPng(FollowUpPlot plot, const QString& path);
  bool ExportPdf(FollowUpPlot plot, const QString& path);
  // The plots on the printer of the run, each on its own page; false when nothing was printed.
  bool Print(const std::vector<FollowUpPlot>& plots);

  // Asks where to write an export (title, proposed name, filter); empty for Cancel. The standard
  // file dialog unless a test answers.
  std::function<QString(const QString&, const QString&, const QString&)> askFileName;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BandEdited();
  void PlotMenu(FollowUpPlot plot, const QPoint& at);
  void AskAndExport(FollowUpPlot plot, bool pdf);
  bool WriteExport(const QString& path, const QByteArray& bytes);

  ChildDocument& document_;
  Profile& profile_;
  MenuPrinting& printing_;
  Prompter& prompter_;
  std::unique_ptr<FollowUpCharts> charts_;
  QStackedWidget* pages_ = nullptr;
  QLabel* note_ = nullptr;
  QDoubleSpinBox* low_ = nullptr;
  QDoubleSpinBox* high_ = nullptr;
  QPushButton* print_ = nullptr;
  bool stale_ = true;
};

}  // namespace dietorix
