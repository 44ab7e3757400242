// The Qt headers that nearly every view includes, compiled once per target that uses them.
#pragma once

#include <QtCharts>
#include <QtCore>
#include <QtGui>
#include <QtPrintSupport>
#include <QtSql>
#include <QtWidgets>
