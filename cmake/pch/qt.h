// The Qt headers that nearly every view and every view test includes, compiled once for all of
// them.
#pragma once

#include <QtCharts>
#include <QtCore>
#include <QtGui>
#include <QtPrintSupport>
#include <QtSql>
#include <QtTest>
#include <QtWidgets>
