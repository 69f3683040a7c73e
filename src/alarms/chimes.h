// The hourly beep and, two seconds later, the spoken hour. Run by the tick
// on every run of its per-second block with that run's reading; any number
// of runs within one second give the same outcome.
#pragma once

#include <cstdint>

#include "alarms/sound_bank.h"
#include "settings/clock_settings.h"

// Once-marks for the life of the process, false at start-up, never saved.
struct ChimeMarks {
    bool beepFired = false;  // this full hour's beep has been started
    bool spokenHourFired = false;  // this full hour's spoken hour has been started
};

// The clip that speaks an hour of the day (0 to 23).
SoundId SpokenHourSound(uint16_t hour);

// Beep at second 0 and speak the hour at second 2 of minute 0, each when its
// option is on. A mark is set only after its sound started, so a failed
// start is tried again in the next run of the same second. A mark is
// re-armed by any run outside its firing second, whatever the options are,
// so a second missed by a drag or a busy machine, or an option switched off
// and on, does not silence the next full hour.
void CheckChimes(uint16_t hour, uint16_t minute, uint16_t second, const ClockSettings& settings,
                 ChimeMarks& marks, SoundStarter& players);
