#include "app/tick.h"

namespace {

// Clears the mark however the tick ends.
struct ReleaseOnExit {
    BusyMark& mark;
    ~ReleaseOnExit() { mark.Clear(); }
};

}  // namespace

void Tick::Timer1Timer(const ClockReading& reading, const ClockSettings& settings,
                       TickDuties& duties) {
    if (busy_.Held()) return;
    busy_.holder = BusyHolder::Tick;
    ReleaseOnExit release{busy_};

    const bool changed = reading.Hour != Sample.Hour || reading.Minute != Sample.Minute ||
                         reading.Second != Sample.Second;
    if ((changed && settings.SmoothMotion == 0) || settings.SmoothMotion == 255)
        perSecond(reading, settings, duties);
    if (FirstTick) firstTick(settings, duties);
}

void Tick::perSecond(const ClockReading& reading, const ClockSettings& settings,
                     TickDuties& duties) {
    Sample = {reading.Hour, reading.Minute, reading.Second, reading.Millisecond};
    duties.UpdateTrayTooltip(Sample.Hour, Sample.Minute);
    duties.CheckAlarms(reading);
    duties.CheckChimes(Sample.Hour, Sample.Minute, Sample.Second);
    duties.TurnHands(HandAnglesAt(Sample.Hour, Sample.Minute, Sample.Second, Sample.Millisecond),
                     settings.ShowSecondHand != 0);

    if (reading.Day != Panel.LastDay || reading.Month != LastMonth || reading.Second % 5 == 0) {
        Panel.LastDay = reading.Day;
        LastMonth = reading.Month;
        Panel.DayName = WeekdayNames.at(reading.DayOfWeek - 1);
        Panel.MonthName = MonthNames.at(reading.Month - 1);
        duties.RedrawInfoPanel();
    }
}

void Tick::firstTick(const ClockSettings& settings, TickDuties& duties) {
    duties.ShowHands(settings.ShowSecondHand != 0);
    duties.HideTaskbarButton();
    duties.SetTimerInterval(TickInterval);
    duties.PlayClick();
    duties.UpdateSkinMarks();
    FirstTick = false;
}
