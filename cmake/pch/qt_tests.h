// The view headers plus Qt Test, compiled once per test area and reused by every test program
// there.
#pragma once

#include "qt_widgets.h"

#include <QtTest>
