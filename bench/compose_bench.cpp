// Our compositor against pixman on the real clock scene, in one run: a full
// frame each way, and our repaint of one clock second and of one 60 ms
// smooth-motion step at many times of day, for a skin with light hands (0)
// and one with dark ones (6), at 96 DPI and at 2x (192 DPI, four times the
// pixels). Each is repeated, the repetitions shuffled
// among the others, so that a slow spell of a shared machine does not fall
// on one side of a ratio; the ratios, printed last, use the fastest
// repetition of each and, for comparison, the median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "face/clock_scene.h"
#include "face/hand_angles.h"
#include "face/info_panel.h"
#include "pixman_scene.h"
#include "tools/render/freetype_text.h"

namespace {

const ScenePictures& pictures(DisplayScale scale) {
    static std::map<int, ScenePictures> decoded;
    auto found = decoded.find(scale.Dpi());
    if (found == decoded.end()) {
        auto loaded = LoadScenePictures(scale);
        if (!loaded) {
            std::fputs("orlimo_bench: the built-in pictures do not decode\n", stderr);
            std::exit(1);
        }
        found = decoded.emplace(scale.Dpi(), std::move(*loaded)).first;
    }
    return found->second;
}

constexpr int MillisecondsPerHalfDay = 12 * 3600 * 1000;

void turnTo(ClockScene& scene, int millisecondOfDay) {
    const int s = millisecondOfDay / 1000;
    scene.TurnHands(HandAnglesAt(static_cast<uint16_t>(s / 3600), static_cast<uint16_t>(s / 60 % 60),
                                  static_cast<uint16_t>(s % 60), static_cast<uint16_t>(millisecondOfDay % 1000)),
              true);
}

// The scene as the running program holds it: skin, panel text, all hands.
std::unique_ptr<ClockScene> runningScene(uint8_t skin, DisplayScale scale) {
    auto scene = std::make_unique<ClockScene>(pictures(scale), scale);
    scene->BuildScene(skin);
    FreeTypeRasterizer text;
    ClockSettings settings;
    settings.skinIndex = skin;
    settings.showAmPm = 1;
    settings.recurrent.enabled = 1;
    settings.recurrent.hour = 7;
    settings.recurrent.minute = 30;
    turnTo(*scene, ((10 * 60 + 8) * 60 + 30) * 1000);
    scene->RedrawInfoPanel(settings, {16, "Wednesday", "December", 4}, true, 10, text, PanelFontAt(scale));
    scene->ShowHands(true);
    return scene;
}

// Each benchmark's arguments: the skin and the display's DPI.
uint8_t skinOf(const benchmark::State& state) { return static_cast<uint8_t>(state.range(0)); }
DisplayScale scaleOf(const benchmark::State& state) { return DisplayScale(static_cast<int>(state.range(1))); }

void BM_OurFullCompose(benchmark::State& state) {
    auto scene = runningScene(skinOf(state), scaleOf(state));
    for (auto _ : state) {
        scene->ClockImage().InvalidateAll();
        scene->ComposeChanges();
        benchmark::DoNotOptimize(scene->ClockImage().Output().Bytes());
    }
}

void BM_PixmanFullCompose(benchmark::State& state) {
    auto scene = runningScene(skinOf(state), scaleOf(state));
    PixmanScene pixman(scene->ClockImage());
    for (auto _ : state) {
        pixman.ComposeAll(scene->ClockImage());
        benchmark::ClobberMemory();
    }
    // How far pixman's frame lies from ours: rounding only.
    const Bitmap32 theirs = pixman.Result();
    const Bitmap32& ours = scene->ClockImage().Output();
    int largest = 0;
    for (int y = 0; y < ours.Height(); ++y)
        for (int x = 0; x < ours.Width(); ++x) {
            const Colour32 a = ours.At(x, y), b = theirs.At(x, y);
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    state.counters["max_channel_diff_vs_ours"] = largest;
}

// Steps of `stepMs` from many times of day: every 16 steps the clock jumps
// to another time (untimed), then each step is timed on its own.
void stepsFromManyTimes(benchmark::State& state, int stepMs) {
    auto scene = runningScene(skinOf(state), scaleOf(state));
    int now = 0;
    int run = 0;
    long long dirtyArea = 0;
    for (auto _ : state) {
        if (run % 16 == 0) {
            now = static_cast<int>((static_cast<long long>(run / 16) * 7'919'731) % MillisecondsPerHalfDay);
            turnTo(*scene, now);
        }
        ++run;
        now = (now + stepMs) % MillisecondsPerHalfDay;
        const auto start = std::chrono::steady_clock::now();
        turnTo(*scene, now);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        for (const IntRect& r : scene->ClockImage().LastDirtyRects()) dirtyArea += r.Area();
    }
    state.counters["dirty_pixels"] = benchmark::Counter(static_cast<double>(dirtyArea), benchmark::Counter::kAvgIterations);
}

void BM_OurSecondUpdate(benchmark::State& state) { stepsFromManyTimes(state, 1000); }
void BM_OurSmoothStep(benchmark::State& state) { stepsFromManyTimes(state, 60); }

constexpr int Repetitions = 15;
constexpr double SecondsPerRepetition = 0.1;

BENCHMARK(BM_PixmanFullCompose)->ArgsProduct({{0, 6}, {96, 192}})->Repetitions(Repetitions)->MinTime(SecondsPerRepetition)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurFullCompose)->ArgsProduct({{0, 6}, {96, 192}})->Repetitions(Repetitions)->MinTime(SecondsPerRepetition)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurSecondUpdate)->ArgsProduct({{0, 6}, {96, 192}})->Repetitions(Repetitions)->MinTime(SecondsPerRepetition)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurSmoothStep)->ArgsProduct({{0, 6}, {96, 192}})->Repetitions(Repetitions)->MinTime(SecondsPerRepetition)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

// The console report, then the ratios that the targets are about.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
                seconds_[run.run_name.function_name + "/" + run.run_name.args].push_back(
                    run.real_accumulated_time / static_cast<double>(run.iterations));
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\npixman full compose / ours at the same scale, fastest repetitions (median ones)\n"
                    "targets: full compose >= 1, second update >= 10\n");
        for (const char* dpi : {"96", "192"}) {
            for (const char* skin : {"0", "6"}) {
                const std::string args = std::string(skin) + "/" + dpi;
                const auto pixman = seconds_.find("BM_PixmanFullCompose/" + args);
                if (pixman == seconds_.end()) continue;
                std::printf("skin %s at %s DPI:\n", skin, dpi);
                for (const char* name : {"BM_OurFullCompose", "BM_OurSecondUpdate", "BM_OurSmoothStep"}) {
                    const auto ours = seconds_.find(std::string(name) + "/" + args);
                    if (ours == seconds_.end()) continue;
                    std::printf("  %-20s %6.1f (%.1f)", name, fastest(pixman->second) / fastest(ours->second),
                                median(pixman->second) / median(ours->second));
                    // At 2x, also against pixman's frame at 96 DPI: what the goal was set against.
                    const auto normal = seconds_.find(std::string("BM_PixmanFullCompose/") + skin + "/96");
                    if (args.ends_with("/192") && normal != seconds_.end())
                        std::printf("   against 96 DPI's: %6.1f (%.1f)", fastest(normal->second) / fastest(ours->second),
                                    median(normal->second) / median(ours->second));
                    std::printf("\n");
                }
            }
        }
    }

private:
    static double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }
    static double median(std::vector<double> times) {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    std::map<std::string, std::vector<double>> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    // Repetitions shuffled among each other unless the command line says
    // otherwise (a later flag wins).
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
