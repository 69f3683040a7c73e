#include "app/tick.h"

namespace {

// Clears the mark however the run ends.
struct ReleaseOnExit {
    BusyMark& mark;
    ~ReleaseOnExit() { mark.Clear(); }
};

}  // namespace

PanelDate PanelDateOf(const ClockReading& reading) {
    return {reading.day, std::string(WeekdayNames.at(reading.dayOfWeek - 1)),
            std::string(MonthNames.at(reading.month - 1)), reading.dayOfWeek};
}

void Tick::Run(const ClockReading& reading, const ClockSettings& settings, TickDuties& duties) {
    if (busy_.Held()) return;
    busy_.holder = BusyHolder::Tick;
    ReleaseOnExit release{busy_};

    // The first run always passes: a clock started in second 00:00:00 must
    // not take the empty sample for its own. So does the first run after
    // the screen can be seen again, to paint the time.
    const bool changed = !sampled_ || repaintDue_ || reading.hour != sample_.hour ||
                         reading.minute != sample_.minute || reading.second != sample_.second;
    if ((changed && settings.smoothMotion == 0) || SmoothMotionOn(settings))
        PerSecond(reading, settings, duties);
    if (firstTickPending_) FirstTick(settings, duties);
}

void Tick::SetNothingToPaint(bool nothingToPaint) {
    // Dark again before a run painted: the next return repaints instead.
    repaintDue_ = !nothingToPaint && (nothingToPaint_ || repaintDue_);
    nothingToPaint_ = nothingToPaint;
}

void Tick::PerSecond(const ClockReading& reading, const ClockSettings& settings, TickDuties& duties) {
    sample_ = reading;
    sampled_ = true;
    // The first tick paints in any case: it is what makes the hands visible.
    const bool paint = !nothingToPaint_ || firstTickPending_;
    duties.UpdateTrayTooltip(sample_.hour, sample_.minute);
    duties.CheckAlarms(reading);
    duties.CheckChimes(sample_.hour, sample_.minute, sample_.second);
    if (paint)
        duties.TurnHands(HandAnglesAt(sample_.hour, sample_.minute, sample_.second, sample_.millisecond),
                         settings.showSecondHand != 0);

    // The panel's texts follow the date even while nothing is painted, so
    // a new day is seen on the day it begins.
    const bool panelDue = reading.day != panel_.shownDay || reading.month != lastMonth_ || reading.second % 5 == 0;
    if (panelDue) {
        panel_ = PanelDateOf(reading);
        lastMonth_ = reading.month;
    }
    if (!paint) {
        panelUnpainted_ = panelUnpainted_ || panelDue;
        return;
    }
    if (panelDue || panelUnpainted_) duties.RedrawInfoPanel();
    panelUnpainted_ = false;
    repaintDue_ = false;
}

void Tick::FirstTick(const ClockSettings& settings, TickDuties& duties) {
    duties.ShowHands(settings.showSecondHand != 0);
    duties.HideTaskbarButton();
    duties.SetTimerInterval(TickInterval);
    duties.PlayClick();
    firstTickPending_ = false;
}
