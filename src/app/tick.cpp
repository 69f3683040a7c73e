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
    // not take the empty sample for its own. So does the first run after
    // the screen can be seen again, to paint the time.
    const bool changed = !sampled_ || repaintDue_ || reading.Hour != sample_.Hour ||
                         reading.Minute != sample_.Minute || reading.Second != sample_.Second;
    if ((changed && settings.SmoothMotion == 0) || SmoothMotionOn(settings))
        perSecond(reading, settings, duties);
    if (firstTickPending_) firstTick(settings, duties);
}

void Tick::SetNothingToPaint(bool nothingToPaint) {
    // Dark again before a run painted: the next return repaints instead.
    repaintDue_ = !nothingToPaint && (nothingToPaint_ || repaintDue_);
    nothingToPaint_ = nothingToPaint;
}

void Tick::perSecond(const ClockReading& reading, const ClockSettings& settings, TickDuties& duties) {
    sample_ = reading;
    sampled_ = true;
    // The first tick paints in any case: it is what makes the hands visible.
    const bool paint = !nothingToPaint_ || firstTickPending_;
    duties.UpdateTrayTooltip(sample_.Hour, sample_.Minute);
    duties.CheckAlarms(reading);
    duties.CheckChimes(sample_.Hour, sample_.Minute, sample_.Second);
    if (paint)
        duties.TurnHands(HandAnglesAt(sample_.Hour, sample_.Minute, sample_.Second, sample_.Millisecond),
                         settings.ShowSecondHand != 0);

    // The panel's texts follow the date even while nothing is painted, so
    // a new day is seen on the day it begins.
    const bool panelDue = reading.Day != panel_.LastDay || reading.Month != lastMonth_ || reading.Second % 5 == 0;
    if (panelDue) {
        panel_ = PanelDateOf(reading);
        lastMonth_ = reading.Month;
    }
    if (!paint) {
        panelUnpainted_ = panelUnpainted_ || panelDue;
        return;
    }
    if (panelDue || panelUnpainted_) duties.RedrawInfoPanel();
    panelUnpainted_ = false;
    repaintDue_ = false;
}

void Tick::firstTick(const ClockSettings& settings, TickDuties& duties) {
    duties.ShowHands(settings.ShowSecondHand != 0);
    duties.HideTaskbarButton();
    duties.SetTimerInterval(TickInterval);
    duties.PlayClick();
    duties.UpdateSkinMarks();
    firstTickPending_ = false;
}
