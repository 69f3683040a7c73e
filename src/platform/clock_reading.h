// One reading of the local wall clock. The tick takes one per run and hands
// it to everything that asks the time in that run, so they all agree.
#pragma once

#include <cstdint>

struct ClockReading {
    uint16_t hour = 0;         // 0 to 23
    uint16_t minute = 0;       // 0 to 59
    uint16_t second = 0;       // 0 to 59
    uint16_t millisecond = 0;  // 0 to 999
    uint8_t day = 1;           // of the month, 1 to 31
    uint8_t month = 1;         // 1 to 12
    uint8_t dayOfWeek = 1;     // 1 for Sunday to 7 for Saturday
};

// Saturday and Sunday, the days the panel shows its weekday in red.
inline bool IsWeekend(uint8_t dayOfWeek) { return dayOfWeek == 1 || dayOfWeek == 7; }
