/*
 * Builds the pieces the follow-up plots share: a titled chart, its date and value axes, and a
 * range fitted to the figures. Callers make the axes first, then attach each series to them, and
 * fit the range once the values are gathered. The chart takes ownership of the axes and series
 * added to it.
 */
#include "charts/chart_parts_ui.h"

#include <QAbstractSeries>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "shell/follow_up_charts_ui.h"

namespace dietorix {

std::unique_ptr<QChart> NewChart(const QString& title, const QString& note) {
  auto chart = std::make_unique<QChart>();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setProperty("plainTitle", title);
  QFont font = chart->titleFont();
  font.setPointSizeF(font.pointSizeF() * 1.15);
  font.setBold(true);
  chart->setTitleFont(font);
  // Qt draws the title as rich text, so both texts are escaped before the markup goes around the
  // note.
  chart->setTitle(note.isEmpty() ? title.toHtmlEscaped()
                                 : title.toHtmlEscaped() +
                                       QStringLiteral("<br><span style=\"font-weight:normal; "
                                                      "font-size:small; color:#a03020\">") +
                                       note.toHtmlEscaped() + QStringLiteral("</span>"));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setShowToolTips(true);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

QDateTimeAxis* TimeAxis(QChart& chart, const FollowUpPictures& pictures) {
  auto* axis = new QDateTimeAxis;
  axis->setTitleText(QCoreApplication::translate("FollowUpCharts", "Date"));
  axis->setFormat(QStringLiteral("yyyy-MM-dd"));
  const double span = std::max(pictures.lastDay - pictures.firstDay, 1.0);
  // In days: a span of 400 gives a margin of 10 at each end, a span of 60 the minimum of 3.
  const double margin = std::max(3.0, span / 40);
  axis->setRange(
      QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ChartTime(pictures.firstDay - margin))),
      QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ChartTime(pictures.lastDay + margin))));
  axis->setTickCount(6);
  chart.addAxis(axis, Qt::AlignBottom);
  return axis;
}

QValueAxis* ValueAxis(QChart& chart, const QString& title, Qt::Alignment side) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  chart.addAxis(axis, side);
  return axis;
}

void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* time, QAbstractAxis* values) {
  chart.addSeries(series);
  // A series can only be attached to an axis once both are in the same chart.
  series->attachAxis(time);
  series->attachAxis(values);
}

void FitValues(QValueAxis& axis, const std::vector<double>& values, double floor) {
  if (values.empty()) {
    axis.setRange(floor, floor + 1);
    return;
  }
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  // Values 10 and 20 give a margin of 0.8, so 9.2 to 20.8 before rounding; equal values still get
  // 0.5 each way.
  const double margin = std::max((*high - *low) * 0.08, 0.5);
  axis.setRange(std::max(floor, *low - margin), *high + margin);
  axis.applyNiceNumbers();
}

}  // namespace dietorix
