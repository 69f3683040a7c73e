/*
 * Checks the alpha values, call order and timing of fading the clock in and out. Each fade runs on
 * recording windows, and the calls it leaves are compared with a list built from the same alpha
 * functions, so a separate test pins those functions to fixed numbers. Time is the recording
 * windows' own: it moves by the cost of a composite and by sleeps, which lets the pacing tests
 * compare exact durations.
 */
#include "window/fades.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recording_windows.h"

namespace {

using testing::ElementsAreArray;

std::vector<int> fadeInAlphas() {
    std::vector<int> alphas;
    for (int step = 1; step <= FadeInSteps; ++step) alphas.push_back(FadeInAlpha(step));
    return alphas;
}

std::vector<int> fadeOutAlphas() {
    std::vector<int> alphas;
    for (int step = 1; step <= FadeOutSteps; ++step) alphas.push_back(FadeOutAlpha(step));
    return alphas;
}

TEST(FadeSchedules, RiseAndFallInTheListedSteps) {
    EXPECT_THAT(fadeInAlphas(), ElementsAreArray({13, 26, 38, 51, 64, 76, 89, 102, 115, 128, 140, 153, 166,
                                                  178, 191, 204, 217, 230, 242, 255}));
    EXPECT_THAT(fadeOutAlphas(),
                ElementsAreArray({249, 242, 236, 229, 223, 217, 210, 204, 198, 191, 185, 179, 172, 166,
                                  159, 153, 147, 140, 134, 127, 121, 115, 108, 102, 96,  89,  83,  77,
                                  70,  64,  57,  51,  45,  38,  32,  25,  19,  13,  6,   0}));
}

std::vector<std::string> expectedFadeIn(unsigned sleep) {
    std::vector<std::string> calls = {"compose", "composite 0", "show frame", "dispatch"};
    for (int alpha : fadeInAlphas()) {
        calls.push_back("composite " + std::to_string(alpha));
        // The notice comes once, after the first visible step and before its sleep; the alphas
        // only rise, so one entry matches.
        if (alpha == FadeInAlpha(1)) calls.push_back("under way");
        if (sleep) calls.push_back("sleep " + std::to_string(sleep));
    }
    calls.insert(calls.end(), {"show clock", "frame 255"});
    return calls;
}

std::vector<std::string> expectedFadeOut(unsigned sleep) {
    // The composite at 255 comes before the clock is hidden, so that the frame window already
    // holds the full picture when the clock window goes.
    std::vector<std::string> calls = {"raise clock", "compose", "composite 255", "hide clock"};
    for (int alpha : fadeOutAlphas()) {
        calls.push_back("composite " + std::to_string(alpha));
        if (sleep) calls.push_back("sleep " + std::to_string(sleep));
    }
    calls.push_back("frame 0");
    return calls;
}

// A step's time on a clock that stands still: the whole sleep, none when it
// is zero (a short fade hands over every step at once).
struct FadeCase {
    int duration;
    unsigned fadeInSleep;
    unsigned fadeOutSleep;
};

class FadeDurations : public testing::TestWithParam<FadeCase> {};

// The sleep is the duration divided by the step count, dropping the remainder: a duration of 39
// gives 39 / 20 = 1 on the way in and 39 / 40 = 0 on the way out, where no sleep is logged.
TEST_P(FadeDurations, HandTheFrameWindowEachStepWithTheWholeNumberSleep) {
    const FadeCase& c = GetParam();
    RecordingWindows windows;
    FadeInClock(windows, c.duration, [&] { windows.calls.push_back("under way"); });
    EXPECT_EQ(windows.Take(), expectedFadeIn(c.fadeInSleep));
    FadeOutClock(windows, c.duration);
    EXPECT_EQ(windows.Take(), expectedFadeOut(c.fadeOutSleep));
}

INSTANTIATE_TEST_SUITE_P(Durations, FadeDurations,
                         testing::Values(FadeCase{200, 10, 5}, FadeCase{39, 1, 0}, FadeCase{19, 0, 0},
                                         FadeCase{0, 0, 0}, FadeCase{1000, 50, 25}));

}  // namespace

// The time the frame window takes for a step comes out of that step's sleep,
// so a fade lasts its duration however long a step takes, and runs late only
// when the steps alone take longer.
struct PacingCase {
    unsigned compositeCost;
    unsigned fadeInSleep;  // 0: no sleep at all
    uint64_t fadeInLasts;
    unsigned fadeOutSleep;
    uint64_t fadeOutLasts;
};

class FadePacing : public testing::TestWithParam<PacingCase> {};

std::vector<std::string> sleepsOf(const std::vector<std::string>& calls) {
    std::vector<std::string> sleeps;
    for (const std::string& call : calls)
        if (call.starts_with("sleep")) sleeps.push_back(call);
    return sleeps;
}

// At a cost of 3 the fade-in takes 3 + 20 * (3 + 7) = 203, the first 3 being the composite before
// the steps. At a cost of 6 the fade-out's beat of 5 is overrun, so it lasts 6 + 40 * 6 = 246
// without sleeping.
TEST_P(FadePacing, SleepsUntilEachStepsBeat) {
    const PacingCase& c = GetParam();
    RecordingWindows windows;
    windows.compositeCost = c.compositeCost;

    uint64_t begin = windows.now;
    FadeInClock(windows, 200);
    EXPECT_EQ(windows.now - begin, c.fadeInLasts);
    const auto fadeIn = c.fadeInSleep ? std::vector<std::string>(FadeInSteps, "sleep " + std::to_string(c.fadeInSleep))
                                      : std::vector<std::string>{};
    EXPECT_EQ(sleepsOf(windows.Take()), fadeIn);

    begin = windows.now;
    FadeOutClock(windows, 200);
    EXPECT_EQ(windows.now - begin, c.fadeOutLasts);
    const auto fadeOut = c.fadeOutSleep
                             ? std::vector<std::string>(FadeOutSteps, "sleep " + std::to_string(c.fadeOutSleep))
                             : std::vector<std::string>{};
    EXPECT_EQ(sleepsOf(windows.Take()), fadeOut);
}

// The composites before each fade's steps (the first, at alpha 0 or 255)
// cost their time too, outside the beat.
INSTANTIATE_TEST_SUITE_P(StepCosts, FadePacing,
                         testing::Values(PacingCase{0, 10, 200, 5, 200}, PacingCase{3, 7, 203, 2, 203},
                                         PacingCase{6, 4, 206, 0, 246}, PacingCase{10, 0, 210, 0, 410},
                                         PacingCase{16, 0, 336, 0, 656}));
