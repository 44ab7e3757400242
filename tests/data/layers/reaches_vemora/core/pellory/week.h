#pragma once

#include "core/shared/grid.h"
#include "core/vemora/cycle.h"
