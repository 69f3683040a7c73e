// Skin selection: the order of each way's steps, the wheel's ring of ten,
// fine wheel movement, and a notch that arrives while a step pauses.
#include "face/skin_selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_message_pump.h"

namespace {

// Logs each callback with the skin it sees at that moment, so a step that ran before the skin
// changed would show the old number. SkinIndex returns a reference, which lets the code under test
// change the field in place.
class RecordingHost : public SkinSelectionHost {
public:
    uint8_t skin = 0;
    std::vector<std::string> steps;
    int saves = 0;

    uint8_t& SkinIndex() override { return skin; }
    void SaveSettingsAndRearmWake() override {
        ++saves;
        steps.push_back("save " + std::to_string(skin));
    }
    void ApplySkin() override { steps.push_back("apply " + std::to_string(skin)); }
    void RedrawInfoPanel() override { steps.push_back("panel " + std::to_string(skin)); }
    void PlayClick() override { steps.push_back("click"); }
};

// A pump whose clock moves 100 ms a wait, with every dispatch logged among
// the host's steps at the time it happens.
struct LoggingPump : FakeMessagePump {
    // The handler holds this pump and the host by address: the host must outlive the pump, and a
    // copied pump would go on logging the original's clock.
    explicit LoggingPump(RecordingHost& host) {
        step = 100;
        onDispatch = [this, &host] { host.steps.push_back("messages at " + std::to_string(now)); };
    }
};

struct StepRow {
    const char* name;
    uint8_t from;
    std::function<void(SkinSelectionHost&, MessagePump&)> action;
    std::vector<std::string> steps;
};

TEST(SkinSelection, EachWayRunsItsStepsInOrder) {
    // The menu neither clicks nor pumps messages, and it saves and applies even when the skin
    // stays the same. A wheel step clicks first and pauses last: one dispatch at 0 ms, then one
    // after the single 100 ms wait.
    const StepRow rows[] = {
        {"menu", 5, [](SkinSelectionHost& h, MessagePump&) { SelectSkin(h, 6); },
         {"save 6", "apply 6", "panel 6"}},
        {"menu, same skin", 2, [](SkinSelectionHost& h, MessagePump&) { SelectSkin(h, 2); },
         {"save 2", "apply 2", "panel 2"}},
        {"wheel up from 9", 9, SelectNextSkin,
         {"click", "save 0", "apply 0", "panel 0", "messages at 0", "messages at 100"}},
        {"wheel down from 0", 0, SelectPreviousSkin,
         {"click", "save 9", "apply 9", "panel 9", "messages at 0", "messages at 100"}},
        {"wheel down from 4", 4, SelectPreviousSkin,
         {"click", "save 3", "apply 3", "panel 3", "messages at 0", "messages at 100"}},
    };
    for (const auto& row : rows) {
        RecordingHost host;
        LoggingPump pump(host);
        host.skin = row.from;
        row.action(host, pump);
        EXPECT_EQ(host.steps, row.steps) << row.name;
    }
}

TEST(SkinSelection, TenNotchesGoRoundTheRingWithTenSaves) {
    for (int direction : {+1, -1}) {
        RecordingHost host;
        FakeMessagePump pump;
        host.skin = 3;
        WheelNotches wheel;
        std::vector<uint8_t> visited;
        for (int i = 0; i < 10; ++i) {
            wheel.Add(host, pump, direction * 120);
            visited.push_back(host.skin);
        }
        EXPECT_EQ(host.skin, 3);
        EXPECT_EQ(host.saves, 10);
        // Ten pauses of 100 ms. The clock moves at most 3 ms a wait and never more than was asked,
        // so 33 waits reach 99 and a last one of 1 ms must land exactly on 100.
        EXPECT_EQ(pump.now, 1000u);
        const std::vector<uint8_t> up = {4, 5, 6, 7, 8, 9, 0, 1, 2, 3};
        const std::vector<uint8_t> down = {2, 1, 0, 9, 8, 7, 6, 5, 4, 3};
        EXPECT_EQ(visited, direction > 0 ? up : down);
    }
}

TEST(SkinSelection, FineWheelMovementAddsUpToNotches) {
    RecordingHost host;
    FakeMessagePump pump;
    host.skin = 5;
    // The remainder lives in this object between calls. 40 + 40 + 40 makes one notch of 120, 360
    // makes three, and -100 waits until -20 completes -120: five saves in all.
    WheelNotches wheel;
    wheel.Add(host, pump, 40);
    wheel.Add(host, pump, 40);
    EXPECT_EQ(host.saves, 0);
    wheel.Add(host, pump, 40);
    EXPECT_EQ(host.skin, 6);
    wheel.Add(host, pump, 360);  // three notches in one message
    EXPECT_EQ(host.skin, 9);
    wheel.Add(host, pump, -100);
    EXPECT_EQ(host.skin, 9);
    wheel.Add(host, pump, -20);
    EXPECT_EQ(host.skin, 8);
    EXPECT_EQ(host.saves, 5);
}

TEST(SkinSelection, ANotchArrivingDuringTheWaitRunsInsideTheFirstStep) {
    RecordingHost host;
    FakeMessagePump pump;
    pump.step = 100;
    host.skin = 8;
    WheelNotches wheel;
    bool delivered = false;
    pump.onDispatch = [&] {
        // Lets only the first dispatch deliver a notch. Adding one calls back into the pump, so
        // without this guard each nested pause would start another step and the recursion would
        // not end.
        if (std::exchange(delivered, true)) return;
        host.steps.push_back("next notch");
        wheel.Add(host, pump, 120);
    };
    wheel.Add(host, pump, 120);
    EXPECT_EQ(host.skin, 0);
    EXPECT_EQ(host.saves, 2);
    // The second step runs whole inside the first one's pause, starting from skin 9, which was
    // already saved and applied. The first step then adds nothing after "panel 0", so it doesn't
    // bring back its own skin.
    const std::vector<std::string> expected = {"click",      "save 9",  "apply 9", "panel 9",
                                               "next notch", "click",   "save 0",  "apply 0",
                                               "panel 0"};
    EXPECT_EQ(host.steps, expected);
}

}  // namespace
