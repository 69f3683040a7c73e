// A FadeAndDragHost, DragInput and message pump that write down what is asked of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fakes/recording_pump.h"
#include "window/fade_and_drag_host.h"
#include "window/drag.h"

// Actions go into one list in the order they are called, so a test can compare whole sequences
// across both interfaces and the pump. Questions about places, pointer, button and time are
// answered from the public fields and leave no entry. The pump's callback holds this object's
// address, so a copy's pump would still write to the original.
class RecordingWindows : public FadeAndDragHost, public DragInput {
public:
    void ComposeFrameAndClock() override { log("compose"); }
    void ShowComposite(uint8_t alpha) override {
        log("composite " + std::to_string(alpha));
        // Lets a test make drawing slow: the simulated time moves on by this cost, as it would
        // during a real composite.
        now += compositeCost;
    }
    void ShowPlainFrame(uint8_t alpha) override { log("frame " + std::to_string(alpha)); }
    void SetClockAlpha(bool on, uint8_t value) override {
        log(on ? "clock alpha " + std::to_string(value) : "clock alpha off");
    }
    void ShowClock() override { log("show clock"); }
    void HideClock() override { log("hide clock"); }
    void BringClockToFront() override { log("raise clock"); }
    void ShowFrame() override { log("show frame"); }
    void BringFrameToFront() override { log("raise frame"); }
    ScreenPoint ClockPlace() override { return clock; }
    ScreenPoint FramePlace() override { return frame; }
    void MoveClock(ScreenPoint p) override {
        // The new place is kept, so a later ClockPlace answers with it.
        clock = p;
        log("clock to " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void MoveFrame(ScreenPoint p) override {
        frame = p;
        log("frame to " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void DispatchPending() override { log("dispatch"); }
    void Sleep(unsigned ms) override {
        log("sleep " + std::to_string(ms));
        // Nothing really waits; only the simulated time advances, so timed loops finish at once
        // and give the same result on every run.
        now += ms;
    }
    uint64_t Milliseconds() override { return now; }

    ScreenPoint Pointer() override { return pointer; }
    void CaptureMouse() override { log("capture"); }
    void ReleaseMouse() override { log("release capture"); }
    // Gives the same answer whichever button is asked about.
    bool ButtonDown(MouseButton) override { return buttonDown; }

    // Hands over the entries since the last Take and leaves the list empty, so each stage of a
    // test can be compared on its own.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    ScreenPoint clock{100, 200};
    ScreenPoint frame{100, 200};
    ScreenPoint pointer{150, 260};
    bool buttonDown = true;
    // A clock that only sleeps and showing a composite move on.
    uint64_t now = 1000;
    unsigned compositeCost = 0;
    // Its waits are written down with the rest.
    RecordingPump pump{[this](std::string s) { log(std::move(s)); }};

private:
    void log(std::string s) { calls.push_back(std::move(s)); }
};
