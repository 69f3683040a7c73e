/*
 * Takes one snapshot of the system's local time, so all the fields belong to the same instant.
 */
#include "platform/local_clock_win.h"

#include <windows.h>

ClockReading ReadLocalClock() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    // Windows counts weekdays from 0 for Sunday; the reading counts from 1, so Saturday is 7.
    return {now.wHour,
            now.wMinute,
            now.wSecond,
            now.wMilliseconds,
            static_cast<uint8_t>(now.wDay),
            static_cast<uint8_t>(now.wMonth),
            static_cast<uint8_t>(now.wDayOfWeek + 1)};
}
