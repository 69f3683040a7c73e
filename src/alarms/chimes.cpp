#include "alarms/chimes.h"

namespace {

constexpr uint16_t BeepSecond = 0;
constexpr uint16_t TellSecond = 2;

}  // namespace

// Hour1 to Hour23 follow each other in Player, so the hour is an offset from
// Hour1; midnight is kept apart at the end.
Player SpokenHourPlayer(uint16_t hour) {
    hour %= 24;
    if (hour == 0) return Player::Hour0;
    return static_cast<Player>(static_cast<int>(Player::Hour1) + hour - 1);
}

void CheckChimes(uint16_t hour, uint16_t minute, uint16_t second, const ClockSettings& settings,
                 ChimeMarks& marks, PlayerStarter& players) {
    const bool beepSecond = minute == 0 && second == BeepSecond;
    const bool tellSecond = minute == 0 && second == TellSecond;

    if (settings.HourBeeps && beepSecond && !marks.BeepFired)
        marks.BeepFired = players.StartPlayer(Player::HourBeep);
    if (!beepSecond) marks.BeepFired = false;

    if (settings.TellHours && tellSecond && !marks.TellFired)
        marks.TellFired = players.StartPlayer(SpokenHourPlayer(hour));
    if (!tellSecond) marks.TellFired = false;
}
