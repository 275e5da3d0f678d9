// The Follow-up view's four plots, drawn with Qt Charts. This file is the charts module alone
// (see shell/follow_up_charts_ui.h): it links Qt Charts, and of the program only the header-only
// types it is handed.

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "charts/chart_parts_ui.h"
#include "shell/follow_up_charts_ui.h"

namespace dietorix {
namespace {

// Uses the same context as the QT_TRANSLATE_NOOP marks below, so a text marked there is found when
// it is looked up here.
QString Tr(const char* text) { return QCoreApplication::translate("FollowUpCharts", text); }

// Indexed by curve number, lowest percentile first, in step with CurveColor; GrowthChart takes
// index 2 for the median. The texts are only marked here and are translated when a chart is built.
const char* const kCurveNames[] = {
    QT_TRANSLATE_NOOP("FollowUpCharts", "3rd"),
    QT_TRANSLATE_NOOP("FollowUpCharts", "15th"),
    QT_TRANSLATE_NOOP("FollowUpCharts", "50th (median)"),
    QT_TRANSLATE_NOOP("FollowUpCharts", "85th"),
    QT_TRANSLATE_NOOP("FollowUpCharts", "97th"),
};

// The outer curves light, the median darkest, so that the child's points stand out.
QColor CurveColor(std::size_t curve) {
  // Five entries, so `curve` must be 0 to 4; the colours mirror around the median at 2.
  static const QColor kColors[] = {QColor(150, 170, 200), QColor(110, 140, 185),
                                   QColor(40, 80, 150), QColor(110, 140, 185),
                                   QColor(150, 170, 200)};
  return kColors[curve];
}

// The note for under a growth chart's title. It is empty when no curve is missing, and NewChart
// then shows the title alone. `tables` is a marked but untranslated text, which is translated
// here.
QString GapNote(const GrowthPicture& picture, const char* tables) {
  switch (picture.gap) {
    case CurveGap::None: return {};
    case CurveGap::NoChild: return Tr("No WHO curves: the child's sex and birth date are needed.");
    case CurveGap::PastTables:
    case CurveGap::AllPastTables:
      // Each arg call fills the lowest marker still open, so the calls must stay in the order
      // name, years, date.
      return Tr("The WHO %1 tables end at %2 years (%3): no curves after that.")
          .arg(Tr(tables))
          .arg(picture.tablesEndYears)
          .arg(DateOfDay(picture.tablesEndDay).toString(Qt::ISODate));
  }
  return {};
}

// "2022-04-11: 8.9 kg, 38th percentile" for the mark at `point`.
QString MarkText(const std::vector<GrowthMark>& marks, const QPointF& point, const QString& unit) {
  // The hover signal gives a position, not an index, so the mark is found again by its time. Only
  // the horizontal distance counts: of two marks on the same day, the first in the list is the one
  // described.
  const auto nearest = std::min_element(
      marks.begin(), marks.end(), [&point](const GrowthMark& a, const GrowthMark& b) {
        return std::abs(ChartTime(a.day) - point.x()) < std::abs(ChartTime(b.day) - point.x());
      });
  // An empty list has no nearest mark; the empty text returned shows no tip.
  if (nearest == marks.end()) return {};
  QString text = Tr("%1: %2 %3")
                     .arg(DateOfDay(nearest->day).toString(Qt::ISODate),
                          QLocale().toString(nearest->value), unit);
  // Rounded to a whole number, so 37.6 reads as 38; a mark without a percentile ends after its
  // unit.
  if (nearest->percentile)
    text += Tr(", percentile %1").arg(QLocale().toString(*nearest->percentile, 'f', 0));
  return text;
}

// Draws the weight or the height chart from the same steps; a plot other than Weight is taken as
// height, so MakeChart sends only those two here. Curves and marks all put their values into
// `all`, and the axis is fitted to them at the end.
std::unique_ptr<QChart> GrowthChart(const FollowUpPictures& pictures, FollowUpPlot plot) {
  const bool weight = plot == FollowUpPlot::Weight;
  const GrowthPicture& picture = weight ? pictures.weight : pictures.height;
  auto chart = NewChart(
      weight ? Tr("Weight for age, WHO percentiles") : Tr("Height for age, WHO percentiles"),
      GapNote(picture, weight ? QT_TRANSLATE_NOOP("FollowUpCharts", "weight-for-age")
                              : QT_TRANSLATE_NOOP("FollowUpCharts", "height-for-age")));
  QDateTimeAxis* time = TimeAxis(*chart, pictures);
  QValueAxis* values =
      ValueAxis(*chart, weight ? Tr("Weight (kg)") : Tr("Height (cm)"), Qt::AlignLeft);
  std::vector<double> all;
  for (std::size_t c = 0; c < picture.curves.size(); ++c) {
    auto* curve = new QLineSeries;
    curve->setName(Tr(kCurveNames[c]));
    // Curve 2 is the median: thicker and solid, while the others are dashed.
    QPen pen(CurveColor(c), c == 2 ? 2.0 : 1.2);
    if (c != 2) pen.setStyle(Qt::DashLine);
    curve->setPen(pen);
    for (const PlotPoint& point : picture.curves[c]) {
      curve->append(ChartTime(point.day), point.value);
      all.push_back(point.value);
    }
    Attach(*chart, curve, time, values);
  }
  // Adds one scatter series with its hover text. It captures the function's locals by reference,
  // so it may only be called within this function.
  const auto marks = [&](const std::vector<GrowthMark>& list, const QString& name,
                         QScatterSeries::MarkerShape shape, const QColor& color, qreal size) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    series->setColor(color);
    series->setBorderColor(color.darker(140));
    for (const GrowthMark& mark : list) {
      series->append(ChartTime(mark.day), mark.value);
      all.push_back(mark.value);
    }
    Attach(*chart, series, time, values);
    // A point pointed at says its date, its figure and where it stands on the table.
    const QString unit = weight ? Tr("kg") : Tr("cm");
    // The handler runs long after this function has returned, so it keeps its own copies of the
    // list and the unit. With the series as context object, the connection ends when the series
    // does.
    QObject::connect(series, &QScatterSeries::hovered, series,
                     [list, unit](const QPointF& point, bool entered) {
                       if (!entered) return QToolTip::hideText();
                       QToolTip::showText(QCursor::pos(), MarkText(list, point, unit));
                     });
  };
  if (weight)
    marks(picture.diary, Tr("Diary weights"), QScatterSeries::MarkerShapeRectangle,
          QColor(240, 160, 60), 7);
  marks(picture.visits, Tr("Visits"), QScatterSeries::MarkerShapeCircle, QColor(200, 40, 40), 11);
  // Must follow the last series, since each one adds to `all`. Weights from 3 to 20 give a margin
  // of 1.36, so 1.64 to 21.36 before rounding.
  FitValues(*values, all, 0);
  return chart;
}

// Puts the target band and the blood readings on the left axis. The urine strips get an axis at
// the right only when there are any, so a chart without them shows no empty scale.
std::unique_ptr<QChart> KetoneChart(const FollowUpPictures& pictures) {
  const KetonePicture& ketones = pictures.ketones;
  auto chart = NewChart(Tr("Ketones"), {});
  QDateTimeAxis* time = TimeAxis(*chart, pictures);
  QValueAxis* blood = ValueAxis(*chart, Tr("Blood (mmol/L)"), Qt::AlignLeft);
  // The target band: an area between its two levels across the whole axis.
  auto* low = new QLineSeries;
  auto* high = new QLineSeries;
  // Two points per line are enough, as both levels are constant over the period.
  for (double day : {pictures.firstDay, pictures.lastDay}) {
    low->append(ChartTime(day), ketones.band.low);
    high->append(ChartTime(day), ketones.band.high);
  }
  // The upper line goes first, the lower second.
  auto* band = new QAreaSeries(high, low);
  // An area series does not own its lines.
  high->setParent(band);
  low->setParent(band);
  band->setName(Tr("Target band %1 to %2 mmol/L")
                    .arg(QLocale().toString(ketones.band.low))
                    .arg(QLocale().toString(ketones.band.high)));
  // Partly transparent, so that what lies behind the band still shows.
  band->setColor(QColor(120, 200, 120, 90));
  band->setBorderColor(QColor(60, 150, 60));
  Attach(*chart, band, time, blood);
  auto* levels = new QLineSeries;
  levels->setName(Tr("Blood"));
  levels->setPen(QPen(QColor(200, 40, 40), 1.5));
  // A line needs two points to be seen, so without visible points a single reading would not show.
  levels->setPointsVisible(true);
  // Starting with the band's levels keeps the band in view even when there are no readings or they
  // all lie outside it.
  std::vector<double> all{ketones.band.low, ketones.band.high};
  for (const PlotPoint& point : ketones.blood) {
    levels->append(ChartTime(point.day), point.value);
    all.push_back(point.value);
  }
  Attach(*chart, levels, time, blood);
  FitValues(*blood, all, 0);
  // Urine strips on a scale of their own at the right: the strip's five levels.
  if (!ketones.urine.empty()) {
    auto* strips = new QCategoryAxis;
    strips->setTitleText(Tr("Urine strip"));
    // By default a category's label stands in the middle of its interval; here it must stand at
    // the level itself, where the points are drawn.
    strips->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    static const char* const kLevels[] = {
        QT_TRANSLATE_NOOP("FollowUpCharts", "negative"),
        QT_TRANSLATE_NOOP("FollowUpCharts", "trace"),
        QT_TRANSLATE_NOOP("FollowUpCharts", "small"),
        QT_TRANSLATE_NOOP("FollowUpCharts", "moderate"),
        QT_TRANSLATE_NOOP("FollowUpCharts", "large"),
    };
    // Each category is given by its end value, which must rise from call to call. The label for
    // level 2, "small", thus stands at height 2.
    for (int level = 0; level < 5; ++level) strips->append(Tr(kLevels[level]), level);
    // Half a level of room at both ends keeps the marks at 0 and 4 off the plot's edges.
    strips->setRange(-0.5, 4.5);
    chart->addAxis(strips, Qt::AlignRight);
    auto* urine = new QScatterSeries;
    urine->setName(Tr("Urine strip"));
    urine->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    urine->setMarkerSize(8);
    urine->setColor(QColor(140, 80, 180));
    for (const PlotPoint& point : ketones.urine) urine->append(ChartTime(point.day), point.value);
    // Attached to the strip axis, not to `blood`: a level is a step from 0 to 4, not an amount in
    // mmol/L.
    Attach(*chart, urine, time, strips);
  }
  return chart;
}

// Draws weekly counts against the left axis and the prescribed ratio against the right one, over
// the same dates, so that a change of ratio can be compared with the weeks around it.
std::unique_ptr<QChart> SeizureChart(const FollowUpPictures& pictures) {
  auto chart = NewChart(Tr("Seizures and the prescribed ratio"), {});
  QDateTimeAxis* time = TimeAxis(*chart, pictures);
  QValueAxis* counts = ValueAxis(*chart, Tr("Seizures per week"), Qt::AlignLeft);
  // Each week a bar from Monday to Sunday, drawn as an area on the time axis so that it lines
  // up with the ratio's steps (a bar series would need an axis of categories).
  auto* outline = new QLineSeries;
  // Starts at 1 so that a period without seizures still gets a usable scale.
  double most = 1;
  for (const SeizureWeek& week : pictures.seizureWeeks) {
    // The bar is six days wide, which leaves one day free before the next week's bar at `monday` +
    // 7.5.
    const double from = week.monday + 0.5, to = week.monday + 6.5;
    // Four points go up, across and down again. Three seizures in the week of day 100 give (100.5,
    // 0), (100.5, 3), (106.5, 3), (106.5, 0). The line then runs along zero to the next week, so
    // one outline holds all bars as long as the weeks come in date order.
    outline->append(ChartTime(from), 0);
    outline->append(ChartTime(from), static_cast<double>(week.seizures));
    outline->append(ChartTime(to), static_cast<double>(week.seizures));
    outline->append(ChartTime(to), 0);
    most = std::max(most, static_cast<double>(week.seizures));
  }
  // With no lower line, the fill reaches down to the bottom of the plot, which the range set below
  // puts at zero.
  auto* bars = new QAreaSeries(outline);
  outline->setParent(bars);
  bars->setName(Tr("Seizures per week (Monday to Sunday)"));
  bars->setColor(QColor(240, 170, 80, 200));
  bars->setBorderColor(QColor(190, 110, 30));
  Attach(*chart, bars, time, counts);
  FitValues(*counts, {0, most}, 0);
  QValueAxis* ratios = ValueAxis(*chart, Tr("Ratio (x:1)"), Qt::AlignRight);
  auto* steps = new QLineSeries;
  steps->setName(Tr("Prescribed ratio"));
  steps->setPen(QPen(QColor(40, 80, 150), 2.5));
  // The zero makes the ratio axis start at the bottom, so a change from 3 to 4 is not drawn larger
  // than it is.
  std::vector<double> all{0};
  for (std::size_t k = 0; k < pictures.ratioSteps.size(); ++k) {
    const PlotPoint& point = pictures.ratioSteps[k];
    // A change needs two points on its day to be drawn as an upright step, not a slope: from 3 to
    // 4 on day 200 gives (200, 3) and (200, 4). The first entry has no predecessor and is compared
    // with itself, so it adds one point.
    const double before = k > 0 ? pictures.ratioSteps[k - 1].value : point.value;
    if (before != point.value) steps->append(ChartTime(point.day), before);
    steps->append(ChartTime(point.day), point.value);
    all.push_back(point.value);
  }
  Attach(*chart, steps, time, ratios);
  FitValues(*ratios, all, 0);
  return chart;
}

std::unique_ptr<QChart> MakeChart(FollowUpPlot plot, const FollowUpPictures& pictures) {
  switch (plot) {
    case FollowUpPlot::Weight:
    case FollowUpPlot::Height: return GrowthChart(pictures, plot);
    case FollowUpPlot::Ketones: return KetoneChart(pictures);
    case FollowUpPlot::Seizures: return SeizureChart(pictures);
  }
  return nullptr;
}

// Holds one view per plot, placed by the plot's enumeration value, and a copy of the pictures last
// shown. Show replaces the charts in the views; Render draws a separate chart from the copy.
class Charts : public FollowUpCharts {
 public:
  Charts() {
    widget_ = new QWidget;
    auto* layout = new QVBoxLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < kFollowUpPlotCount; ++k) {
      views_[k] = new QChartView(widget_);
      views_[k]->setRenderHint(QPainter::Antialiasing);
      views_[k]->setMinimumHeight(330);
      // The views show no menu of their own but signal the request, for whoever connects to it.
      views_[k]->setContextMenuPolicy(Qt::CustomContextMenu);
      layout->addWidget(views_[k], 1);
    }
    // A new view holds a blank chart without the "plainTitle" property; showing empty pictures at
    // once gives Title something to read.
    Show({});
  }

  QWidget* Widget() override { return widget_; }

  void Show(const FollowUpPictures& pictures) override {
    // Kept because Render may be called at any time after this and builds its chart from it.
    pictures_ = pictures;
    for (int k = 0; k < kFollowUpPlotCount; ++k) {
      QChart* old = views_[k]->chart();
      // The view takes ownership of the new chart, hence release().
      views_[k]->setChart(MakeChart(static_cast<FollowUpPlot>(k), pictures_).release());
      delete old;  // the view gives up a chart it is handed a new one for
    }
  }

  QWidget* PlotWidget(FollowUpPlot plot) override { return views_[Index(plot)]; }
  QString Title(FollowUpPlot plot) const override {
    return views_[Index(plot)]->chart()->property("plainTitle").toString();
  }
  // The pointer holds only until the next Show, which deletes the chart.
  QObject* Chart(FollowUpPlot plot) override { return views_[Index(plot)]->chart(); }

  void Render(FollowUpPlot plot, QPainter& painter, const QRectF& target) override {
    // Laid out at a screen's width and scaled onto the target, so that the text keeps its size
    // against the plot whatever the device's resolution.
    const std::unique_ptr<QChart> chart = MakeChart(plot, pictures_);
    QGraphicsScene scene;
    const qreal width = 1000;
    // The height follows the target's shape: a target of 2000 by 1000 gives 1000 by 500, drawn at
    // twice the size. The lower limit of 1 avoids dividing by a zero width.
    const QSizeF size(width, width * target.height() / std::max<qreal>(target.width(), 1));
    scene.addItem(chart.get());
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    scene.render(&painter, target, scene.sceneRect());
    // The scene owns the items in it and is destroyed before `chart`. Without this it would delete
    // the chart, and the unique_ptr would delete it again.
    scene.removeItem(chart.get());
  }

 private:
  static int Index(FollowUpPlot plot) { return static_cast<int>(plot); }

  QWidget* widget_ = nullptr;
  std::array<QChartView*, kFollowUpPlotCount> views_{};
  FollowUpPictures pictures_;
};

}  // namespace
}  // namespace dietorix

// C linkage keeps the symbol's name plain and the visibility exports it, so it can be found by
// name in a loaded library. The object is made with new and passes to the caller.
extern "C" __attribute__((visibility("default"))) dietorix::FollowUpCharts*
DietorixMakeFollowUpCharts() {
  return new dietorix::Charts;
}
