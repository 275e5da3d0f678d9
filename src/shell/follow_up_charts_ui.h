#pragma once
// The Follow-up view's plots, drawn with Qt Charts in a module of their own
// (dietorix_charts.so) that the program opens the first time the view is shown: a start without
// the view maps neither Qt Charts nor the OpenGL libraries it brings along. The module and the
// program meet only in this interface (virtual calls, nothing to link) and in the plain
// aggregates of model/follow_up_pictures.h.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cmath>

#include "model/follow_up_pictures.h"

class QObject;
class QPainter;
class QRectF;
class QWidget;

namespace dietorix {

enum class FollowUpPlot { Weight, Height, Ketones, Seizures };
inline constexpr int kFollowUpPlotCount = 4;

class FollowUpCharts {
 public:
  virtual ~FollowUpCharts() = default;
  // The plots one above the other, owned by the caller once placed in a layout.
  virtual QWidget* Widget() = 0;
  // Draws the pictures again (a new visit, a diary day, an undo).
  virtual void Show(const FollowUpPictures& pictures) = 0;
  // One plot's widget (where its context menu opens), its title, and the QChart it shows.
  virtual QWidget* PlotWidget(FollowUpPlot plot) = 0;
  virtual QString Title(FollowUpPlot plot) const = 0;
  virtual QObject* Chart(FollowUpPlot plot) = 0;
  // Paints the plot into `target` on any device (an image, a PDF page, a printer's page), laid
  // out for that size rather than scaled from the screen.
  virtual void Render(FollowUpPlot plot, QPainter& painter, const QRectF& target) = 0;
};

// A day of the pictures (days since 1970-01-01, a fraction being the time of day) on a chart's
// time axis, which counts milliseconds in local time, and back.
inline QDate DateOfDay(double day) {
  return QDate(1970, 1, 1).addDays(static_cast<qint64>(std::floor(day)));
}
inline qreal ChartTime(double day) {
  const qint64 midnight = DateOfDay(day).startOfDay().toMSecsSinceEpoch();
  return static_cast<qreal>(midnight) + (day - std::floor(day)) * 86400000.0;
}
inline double DayOfChartTime(qreal time) {
  const QDate date = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::floor(time))).date();
  const qreal midnight = static_cast<qreal>(date.startOfDay().toMSecsSinceEpoch());
  return static_cast<double>(QDate(1970, 1, 1).daysTo(date)) + (time - midnight) / 86400000.0;
}

// The module's one entry point, looked up by this name.
using MakeFollowUpChartsFunction = FollowUpCharts* (*)();
inline constexpr char kMakeFollowUpChartsSymbol[] = "DietorixMakeFollowUpCharts";

}  // namespace dietorix
