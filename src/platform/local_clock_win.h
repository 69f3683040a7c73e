// The local wall clock as Windows keeps it.
#pragma once

#include "platform/clock_reading.h"

ClockReading ReadLocalClock();
