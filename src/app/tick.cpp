#include "app/tick.h"

namespace {

// Clears the mark however the run ends.
struct ReleaseOnExit {
    BusyMark& mark;
    ~ReleaseOnExit() { mark.Clear(); }
};

}  // namespace

PanelDate PanelDateOf(const ClockReading& reading) {
    return {reading.Day, std::string(WeekdayNames.at(reading.DayOfWeek - 1)),
            std::string(MonthNames.at(reading.Month - 1))};
}

void Tick::Run(const ClockReading& reading, const ClockSettings& settings, TickDuties& duties) {
    if (busy_.Held()) return;
    busy_.holder = BusyHolder::Tick;
    ReleaseOnExit release{busy_};

    // The first run always passes: a clock started in second 00:00:00 must
    // not take the empty sample for its own.
    const bool changed = !sampled_ || reading.Hour != sample_.Hour || reading.Minute != sample_.Minute ||
                         reading.Second != sample_.Second;
    if ((changed && settings.SmoothMotion == 0) || settings.SmoothMotion == 255)
        perSecond(reading, settings, duties);
    if (firstTickPending_) firstTick(settings, duties);
}

void Tick::perSecond(const ClockReading& reading, const ClockSettings& settings, TickDuties& duties) {
    sample_ = reading;
    sampled_ = true;
    duties.UpdateTrayTooltip(sample_.Hour, sample_.Minute);
    duties.CheckAlarms(reading);
    duties.CheckChimes(sample_.Hour, sample_.Minute, sample_.Second);
    duties.TurnHands(HandAnglesAt(sample_.Hour, sample_.Minute, sample_.Second, sample_.Millisecond),
                     settings.ShowSecondHand != 0);

    if (reading.Day != panel_.LastDay || reading.Month != lastMonth_ || reading.Second % 5 == 0) {
        panel_ = PanelDateOf(reading);
        lastMonth_ = reading.Month;
        duties.RedrawInfoPanel();
    }
}

void Tick::firstTick(const ClockSettings& settings, TickDuties& duties) {
    duties.ShowHands(settings.ShowSecondHand != 0);
    duties.HideTaskbarButton();
    duties.SetTimerInterval(TickInterval);
    duties.PlayClick();
    duties.UpdateSkinMarks();
    firstTickPending_ = false;
}
