// View > Follow-up: the plots read back from the charts' own series (not from pixels) against
// the WHO table, the diary and the visits; the view following the document through a visit and
// its undo; the exports and the printout, one plot a page.

#include <gtest/gtest.h>
#include <QAreaSeries>
#include <QChart>
#include <QDateTimeAxis>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QToolTip>
#include <cstdlib>
#include <map>

#include "diet/growth_standard.h"
#include "model/follow_up_child.h"
#include "platform/command_ids.h"
#include "shell/app_fixture.h"
#include "shell/follow_up_view_ui.h"
#include "shell/menu_printing_ui.h"

namespace dietorix {
namespace {

using testing::AppTest;

// Tests fetch the chart again after a change to the view instead of keeping the pointer, as a
// redraw may put another chart in its place.
QChart* ChartOf(FollowUpView& view, FollowUpPlot plot) {
  return qobject_cast<QChart*>(view.Charts()->Chart(plot));
}

// Finds a series by its legend name. An area series holds no points itself, so its upper edge is
// returned: for the target band that is the upper level, for the seizure bars their outline. A
// missing name is reported as a failure and gives null, which PointsOf turns into an empty list.
QXYSeries* SeriesNamed(QChart* chart, const QString& name) {
  for (QAbstractSeries* series : chart->series()) {
    if (series->name() != name) continue;
    if (auto* area = qobject_cast<QAreaSeries*>(series)) return area->upperSeries();
    return qobject_cast<QXYSeries*>(series);
  }
  ADD_FAILURE() << "no series " << name.toStdString();
  return nullptr;
}

// Turns the chart's time values back into day numbers, so points can be compared with DayNumber of
// a stored date.
std::vector<PlotPoint> PointsOf(QXYSeries* series) {
  std::vector<PlotPoint> points;
  if (series == nullptr) return points;
  for (const QPointF& p : series->points()) points.push_back({DayOfChartTime(p.x()), p.y()});
  return points;
}

// Saves the view's picture for a look when DIETORIX_SCREENSHOTS names a folder.
void Screenshot(QWidget& widget, const char* name) {
  if (const char* folder = std::getenv("DIETORIX_SCREENSHOTS"))
    widget.grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name));
}

// Every test starts from Open, which shows the follow-up view on the sample child, and then reads
// the plots through ChartOf, SeriesNamed and PointsOf. Expected values are worked out again from
// the same document.
class FollowUpViewTest : public AppTest {
 protected:
  // ASSERT macros need a function returning void, so this one can only use EXPECT, and each test
  // asserts Charts() itself before using it.
  FollowUpView& Open() {
    Start("");
    DocumentWindow* window = Frame().ActiveFrame();
    // The document is put in place before the view opens, so the first drawing already has the
    // visits and the diary. A test that changes it later by hand must call DocumentChanged.
    window->Entry().doc = test::FollowUpChild();
    Frame().resize(1280, 1024);
    window->showMaximized();
    Trigger(cmd::kViewFollowUp);
    EXPECT_TRUE(window->FollowUpShown());
    EXPECT_TRUE(Frame().Action(cmd::kViewFollowUp)->isChecked());
    FollowUpView* view = window->FollowUp();
    EXPECT_NE(view, nullptr);
    EXPECT_NE(view->Charts(), nullptr) << view->Note()->text().toStdString();
    return *view;
  }
};

TEST_F(FollowUpViewTest, GrowthPlotsHoldTheChildsPointsAndTheWhoCurves) {
  FollowUpView& view = Open();
  ASSERT_NE(view.Charts(), nullptr);
  const ChildDocument& doc = Frame().ActiveFrame()->Entry().doc;
  // Day number of the sample child's birth. A point's day minus this is the age in days that LmsAt
  // takes.
  const double born = static_cast<double>(*DayNumber("2021-03-10"));
  const std::vector<Visit> visits = VisitsOf(doc.extension);
  // The member pointer picks the visit's field, so one loop checks weight and height alike.
  struct Plot {
    FollowUpPlot plot;
    GrowthMeasure measure;
    std::string Visit::*field;
  } const plots[] = {{FollowUpPlot::Weight, GrowthMeasure::WeightForAge, &Visit::weight},
                     {FollowUpPlot::Height, GrowthMeasure::HeightForAge, &Visit::height}};
  for (const Plot& plot : plots) {
    QChart* chart = ChartOf(view, plot.plot);
    ASSERT_NE(chart, nullptr);
    std::vector<PlotPoint> expected;
    expected.reserve(visits.size());
    for (const Visit& visit : visits)
      expected.push_back(
          {static_cast<double>(*DayNumber(visit.date)), std::stod(visit.*plot.field)});
    const std::vector<PlotPoint> shown = PointsOf(SeriesNamed(chart, "Visits"));
    // Exact equality holds because both sides come from the same stored strings and whole days.
    EXPECT_EQ(shown, expected);
    // Each curve holds, at every age it is drawn for, the table's measurement at its percentile.
    const char* const names[] = {"3rd", "15th", "50th (median)", "85th", "97th"};
    std::map<double, std::vector<double>> curvesAt;  // the curves' values at each visit's day
    for (std::size_t c = 0; c < kGrowthCurveCount; ++c) {
      const std::vector<PlotPoint> curve = PointsOf(SeriesNamed(chart, names[c]));
      // Keeps the loop below from passing on an empty or nearly empty curve.
      ASSERT_GT(curve.size(), 50U);
      // The way from percentile to z-score to measurement is followed here for each point, with
      // the table's values for that point's age.
      const double z = ZScoreOfPercentile(kGrowthPercentiles[c]);
      for (const PlotPoint& point : curve) {
        const std::optional<Lms> lms = LmsAt(plot.measure, Sex::Girl, point.day - born);
        ASSERT_TRUE(lms);
        EXPECT_NEAR(point.value, GrowthValueAt(*lms, z), 1e-9);
      }
    }
    // Each visit's percentile from the table puts it between the curves drawn on either side.
    for (const PlotPoint& point : shown) {
      const Lms lms = *LmsAt(plot.measure, Sex::Girl, point.day - born);
      const double percentile = GrowthPercentile(*GrowthZScore(plot.measure, lms, point.value));
      for (std::size_t c = 0; c < kGrowthCurveCount; ++c) {
        const double onCurve = GrowthValueAt(lms, ZScoreOfPercentile(kGrowthPercentiles[c]));
        // Checked against all the curves, not just the nearest: the point lies above a curve
        // exactly when its percentile is above that curve's. A visit at percentile 60, say, must
        // be above the 50th and below the 85th.
        EXPECT_EQ(point.value > onCurve, percentile > kGrowthPercentiles[c])
            << names[c] << " at " << DateOfDay(point.day).toString(Qt::ISODate).toStdString();
      }
    }
    // One time axis for every plot: the first visit to the last, with the dates as labels.
    auto* time = qobject_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(time, nullptr);
    // Strict on both sides: the axis starts at least a day before the first visit and ends at
    // least a day after the last.
    EXPECT_LT(time->min().date(), QDate(2022, 1, 10));
    EXPECT_GT(time->max().date(), QDate(2023, 1, 9));
    EXPECT_EQ(time->format(), "yyyy-MM-dd");
  }
  // The diary's weekly weights are the weight plot's second set of points.
  std::vector<PlotPoint> diaryWeights;
  for (const DiaryDay& day : DiaryOf(doc.extension))
    if (!day.weight.empty())
      diaryWeights.push_back({static_cast<double>(*DayNumber(day.date)), std::stod(day.weight)});
  EXPECT_EQ(PointsOf(SeriesNamed(ChartOf(view, FollowUpPlot::Weight), "Diary weights")),
            diaryWeights);
  // A visit pointed at says its percentile, as the table gives it.
  auto* visitMarks =
      qobject_cast<QScatterSeries*>(SeriesNamed(ChartOf(view, FollowUpPlot::Weight), "Visits"));
  ASSERT_NE(visitMarks, nullptr);
  // From 2021-03-10 to 2022-01-10 is 306 days.
  const Lms first = *LmsAt(GrowthMeasure::WeightForAge, Sex::Girl, 306);  // 2022-01-10
  const double percentile =
      GrowthPercentile(*GrowthZScore(GrowthMeasure::WeightForAge, first, 8.4));
  // The signal is sent by hand, so the test needs no mouse position over the mark.
  emit visitMarks->hovered(visitMarks->at(0), true);
  EXPECT_EQ(QToolTip::text(),
            QString("2022-01-10: 8.4 kg, percentile %1").arg(std::lround(percentile)));
  Screenshot(*Frame().ActiveFrame(), "follow_up_window.png");
  Screenshot(*view.Charts()->PlotWidget(FollowUpPlot::Weight), "follow_up_weight.png");
  Screenshot(*view.Charts()->PlotWidget(FollowUpPlot::Height), "follow_up_height.png");
}

TEST_F(FollowUpViewTest, SeizureBarsAreIsoWeeksAndTheRatioStepsAtTheVisits) {
  FollowUpView& view = Open();
  ASSERT_NE(view.Charts(), nullptr);
  const ChildDocument& doc = Frame().ActiveFrame()->Entry().doc;
  // The weeks counted here by Qt's own ISO week numbers.
  std::map<std::pair<int, int>, double> weeks;
  // Keyed by ISO year and week, since the two years can differ: 2022-01-01 belongs to week 52 of
  // 2021. A blank count adds no week, but a written 0 does, and a bar of height 0 is then
  // expected.
  for (const DiaryDay& day : DiaryOf(doc.extension)) {
    if (day.seizures.empty()) continue;
    int year = 0;
    const int week =
        QDate::fromString(QString::fromStdString(day.date), Qt::ISODate).weekNumber(&year);
    weeks[{year, week}] += std::stod(day.seizures);
  }
  QChart* chart = ChartOf(view, FollowUpPlot::Seizures);
  const std::vector<PlotPoint> outline =
      PointsOf(SeriesNamed(chart, "Seizures per week (Monday to Sunday)"));
  // Four outline points to a bar, so the number of points also gives the number of bars.
  ASSERT_EQ(outline.size(), 4 * weeks.size());
  std::map<std::pair<int, int>, double> drawn;
  for (std::size_t k = 0; k < outline.size(); k += 4) {
    // A bar: up at Monday noon, across the week, down at Sunday noon.
    const QDate monday = DateOfDay(outline[k].day);
    EXPECT_EQ(monday.dayOfWeek(), Qt::Monday);
    EXPECT_EQ(DateOfDay(outline[k + 3].day), monday.addDays(6));
    EXPECT_EQ(outline[k].value, 0);
    EXPECT_EQ(outline[k + 1].value, outline[k + 2].value);
    int year = 0;
    const int week = monday.weekNumber(&year);
    drawn[{year, week}] = outline[k + 1].value;
  }
  // Together with the count above, this rules out a week that is missing, extra or drawn twice, as
  // a second bar for one week would leave the map one entry short.
  EXPECT_EQ(drawn, weeks);

  const std::vector<PlotPoint> ratio = PointsOf(SeriesNamed(chart, "Prescribed ratio"));
  const double start = static_cast<double>(*DayNumber("2022-01-10"));
  const double raised = static_cast<double>(*DayNumber("2022-04-11"));
  const double end = static_cast<double>(*DayNumber("2023-01-09"));
  // The day of the change appears twice, first with 3 and then with 4. That draws an upright step;
  // a single point there would give a slope between the visits.
  EXPECT_EQ(ratio, (std::vector<PlotPoint>{{start, 3}, {raised, 3}, {raised, 4}, {end, 4}}));
  Screenshot(*view.Charts()->PlotWidget(FollowUpPlot::Seizures), "follow_up_seizures.png");
}

TEST_F(FollowUpViewTest, KetonesShowTheBandFromTheProfileAndFollowItsChange) {
  FollowUpView& view = Open();
  ASSERT_NE(view.Charts(), nullptr);
  const ChildDocument& doc = Frame().ActiveFrame()->Entry().doc;
  std::size_t blood = 0, urine = 0;
  // A day counts as blood when BloodKetones finds a level in its text, otherwise as a urine strip.
  // A blank entry adds 0.
  for (const DiaryDay& day : DiaryOf(doc.extension))
    (BloodKetones(day.ketones) ? blood : urine) += day.ketones.empty() ? 0 : 1;
  QChart* chart = ChartOf(view, FollowUpPlot::Ketones);
  EXPECT_EQ(SeriesNamed(chart, "Blood")->count(), static_cast<int>(blood));
  const std::vector<PlotPoint> strips = PointsOf(SeriesNamed(chart, "Urine strip"));
  EXPECT_EQ(strips.size(), urine);
  // Strip readings are words, plotted as steps from 1 to 4.
  for (const PlotPoint& point : strips) EXPECT_TRUE(point.value >= 1 && point.value <= 4);
  const std::vector<PlotPoint> band = PointsOf(SeriesNamed(chart, "Target band 2 to 5 mmol/L"));
  ASSERT_EQ(band.size(), 2U);
  // SeriesNamed gives the band's upper edge, hence 5 and not 2.
  EXPECT_EQ(band[0].value, 5);
  Screenshot(*view.Charts()->PlotWidget(FollowUpPlot::Ketones), "follow_up_ketones.png");

  view.BandLow()->setValue(1.5);
  // setValue does not send editingFinished, so the test sends it as if the user had left the box.
  emit view.BandLow()->editingFinished();
  EXPECT_EQ(ReadKetoneBand(profile_), (KetoneBand{1.5, 5}));
  chart = ChartOf(view, FollowUpPlot::Ketones);
  // Searched for by hand because the lower edge is wanted, and SeriesNamed returns only the upper
  // one. The levels are part of the series name, so the old name no longer fits.
  const QAreaSeries* area = nullptr;
  for (QAbstractSeries* series : chart->series())
    if (series->name() == "Target band 1.5 to 5 mmol/L") area = qobject_cast<QAreaSeries*>(series);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->lowerSeries()->at(0).y(), 1.5);
  // A band upside down is refused, and the profile keeps the last good one.
  view.BandHigh()->setValue(1);
  emit view.BandHigh()->editingFinished();
  EXPECT_EQ(ReadKetoneBand(profile_), (KetoneBand{1.5, 5}));
  // An upper level of 1 lies below the lower level of 1.5. The box goes back to 5, so it shows
  // what the profile holds.
  EXPECT_EQ(view.BandHigh()->value(), 5);
  ASSERT_FALSE(prompter_.Records().empty());
  EXPECT_NE(prompter_.Records().back().message.text.find("below its upper level"),
            std::string::npos);
}

// Neither the recorded visit nor its undo is followed by a call to DocumentChanged here: the
// commands themselves must bring the view up to date.
TEST_F(FollowUpViewTest, ARecordedVisitRedrawsTheViewAndUndoTakesItBack) {
  FollowUpView& view = Open();
  ASSERT_NE(view.Charts(), nullptr);
  const auto visitsShown = [&] {
    return SeriesNamed(ChartOf(view, FollowUpPlot::Height), "Visits")->count();
  };
  EXPECT_EQ(visitsShown(), 6);
  Trigger(cmd::kRecordVisit);
  EXPECT_EQ(visitsShown(), 7);
  Trigger(cmd::kEditUndo);
  EXPECT_EQ(visitsShown(), 6);

  // A document without visits or diary says how to begin, and Print has nothing to print.
  DocumentWindow* window = Frame().ActiveFrame();
  window->Entry().doc.extension = {};
  view.DocumentChanged();
  // isVisibleTo asks whether the note would show with the view, whatever the state of the windows
  // around it.
  EXPECT_TRUE(view.Note()->isVisibleTo(&view));
  EXPECT_TRUE(view.Note()->text().contains("Record Visit"));
  EXPECT_FALSE(view.PrintButton()->isEnabled());
  // The command is a toggle, so given again it hides the view.
  Trigger(cmd::kViewFollowUp);
  EXPECT_FALSE(window->FollowUpShown());
}

TEST_F(FollowUpViewTest, PastTheTablesAgeThePlotSaysSoInsteadOfDrawingCurves) {
  FollowUpView& view = Open();
  ASSERT_NE(view.Charts(), nullptr);
  ChildDocument& doc = Frame().ActiveFrame()->Entry().doc;
  // Ten years old on 2023-01-15, between the two visits stored below. The weight curves must stop
  // on that day though the axis goes on, while the height plot has no such limit here.
  doc.particulars.birthDate = "01/15/2013";
  StoreVisits(doc.extension,
              {{"2022-07-15", "135", "30", {}, ""}, {"2023-07-15", "140", "33", {}, ""}});
  view.DocumentChanged();
  QChart* weight = ChartOf(view, FollowUpPlot::Weight);
  EXPECT_TRUE(weight->title().contains("end at 10 years (2023-01-15)"))
      << weight->title().toStdString();
  const std::vector<PlotPoint> median = PointsOf(SeriesNamed(weight, "50th (median)"));
  ASSERT_FALSE(median.empty());
  EXPECT_EQ(DateOfDay(median.back().day), QDate(2023, 1, 15));
  EXPECT_FALSE(ChartOf(view, FollowUpPlot::Height)->title().contains("end at"));
  Screenshot(*view.Charts()->PlotWidget(FollowUpPlot::Weight), "follow_up_past_tables.png");
}

TEST_F(FollowUpViewTest, EachPlotExportsAsPngAndPdfAndPrintsOnAPageOfItsOwn) {
  FollowUpView& view = Open();
  ASSERT_NE(view.Charts(), nullptr);
  const QString png = QString::fromStdString(Path("weight.png"));
  ASSERT_TRUE(view.ExportPng(FollowUpPlot::Weight, png));
  const QImage image(png);
  ASSERT_EQ(image.size(), QSize(1600, 1000));
  // Drawn, not a blank page: the median curve's blue is somewhere on it.
  bool drawn = false;
  // Every second pixel each way is enough for a line, and the search stops at the first hit.
  for (int y = 0; y < image.height() && !drawn; y += 2)
    for (int x = 0; x < image.width() && !drawn; x += 2)
      drawn = qBlue(image.pixel(x, y)) > 120 && qRed(image.pixel(x, y)) < 80;
  EXPECT_TRUE(drawn);

  const QString pdf = QString::fromStdString(Path("seizures.pdf"));
  ASSERT_TRUE(view.ExportPdf(FollowUpPlot::Seizures, pdf));
  if (const char* folder = std::getenv("DIETORIX_SCREENSHOTS")) {
    QFile::copy(png, QString::fromUtf8(folder) + "/exported_weight.png");
    QFile::copy(pdf, QString::fromUtf8(folder) + "/exported_seizures.pdf");
  }
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  // The tool pdftotext must be installed: if it cannot start, the wait returns false and the test
  // fails here. The "-" sends the text to standard output.
  ASSERT_TRUE(text.waitForFinished(20000));
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  // The words can be found only if the PDF holds text and not a picture of it.
  EXPECT_TRUE(words.contains("Seizures and the prescribed ratio")) << words.toStdString();
  EXPECT_TRUE(words.contains(QRegularExpression("2022-\\d\\d-\\d\\d")));  // dates on the axis
  EXPECT_TRUE(words.contains("Prescribed ratio"));

  // A folder where the file should go is refused with the save's message; nothing is written.
  EXPECT_FALSE(view.ExportPng(FollowUpPlot::Height, QString::fromStdString(folder_.Path())));
  ASSERT_FALSE(prompter_.Records().empty());

  // Print: the four plots, each on its own page, on the run's printer.
  MenuPrinting& printing = Frame().Printing();
  const QString printed = QString::fromStdString(Path("printed.pdf"));
  printing.Printer().setOutputFormat(QPrinter::PdfFormat);
  printing.Printer().setOutputFileName(printed);
  // The printer is shared by the whole run, so whatever Print sets for the plots must be put back
  // for later printouts.
  const QPageLayout::Orientation before = printing.Printer().pageLayout().orientation();
  // Accepts the print dialog without showing it, so the test does not wait for a user.
  printing.runDialog = [](QDialog&) { return int(QDialog::Accepted); };
  ASSERT_TRUE(view.Print(
      {FollowUpPlot::Weight, FollowUpPlot::Height, FollowUpPlot::Ketones, FollowUpPlot::Seizures}));
  EXPECT_EQ(printing.Printer().pageLayout().orientation(), before);
  QProcess info;
  info.start("pdfinfo", {printed});
  ASSERT_TRUE(info.waitForFinished(20000));
  // The line end in the pattern makes it exactly 4 pages, not 40 or more.
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                  .contains(QRegularExpression("Pages:\\s+4\\n")));
}

}  // namespace
}  // namespace dietorix
