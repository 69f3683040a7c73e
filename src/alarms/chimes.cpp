#include "alarms/chimes.h"

namespace {

constexpr uint16_t BeepSecond = 0;
constexpr uint16_t TellSecond = 2;

}  // namespace

// Hour1 to Hour23 follow each other in SoundId, so the hour is an offset from
// Hour1; midnight is kept apart at the end.
SoundId SpokenHourSound(uint16_t hour) {
    hour %= 24;
    if (hour == 0) return SoundId::Hour0;
    return static_cast<SoundId>(static_cast<int>(SoundId::Hour1) + hour - 1);
}

void CheckChimes(uint16_t hour, uint16_t minute, uint16_t second, const ClockSettings& settings,
                 ChimeMarks& marks, SoundStarter& players) {
    const bool beepSecond = minute == 0 && second == BeepSecond;
    const bool tellSecond = minute == 0 && second == TellSecond;

    if (settings.hourBeeps && beepSecond && !marks.beepFired)
        marks.beepFired = players.StartSound(SoundId::HourBeep);
    if (!beepSecond) marks.beepFired = false;

    if (settings.tellHours && tellSecond && !marks.spokenHourFired)
        marks.spokenHourFired = players.StartSound(SpokenHourSound(hour));
    if (!tellSecond) marks.spokenHourFired = false;
}
