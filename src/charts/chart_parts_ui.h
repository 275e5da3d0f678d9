#pragma once
// The parts every plot of the Follow-up view is made of: the chart with its title (and a note
// under it), the shared time axis, value axes, and a series put on its axes.

#include <QChart>
#include <QDateTimeAxis>
#include <QValueAxis>
#include <memory>
#include <vector>

#include "model/follow_up_pictures.h"

namespace dietorix {

// `note` goes under the title in a smaller type (say what the plot leaves out); the plain title
// stays in the chart's property "plainTitle".
std::unique_ptr<QChart> NewChart(const QString& title, const QString& note);
// The dates of the pictures' axis, with room for the first and the last day's marks.
QDateTimeAxis* TimeAxis(QChart& chart, const FollowUpPictures& pictures);
QValueAxis* ValueAxis(QChart& chart, const QString& title, Qt::Alignment side);
void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* time, QAbstractAxis* values);
// A range that holds every value with a margin, on round ticks, from `floor` at the least.
void FitValues(QValueAxis& axis, const std::vector<double>& values, double floor);

}  // namespace dietorix
