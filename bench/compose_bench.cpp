// Our compositor against pixman on the real clock scene, in one run: a full
// frame each way, and our repaint of one clock second and of one 60 ms
// smooth-motion step at many times of day. The ratios are printed last.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "face/clock_scene.h"
#include "face/hand_angles.h"
#include "face/info_panel.h"
#include "pixman_scene.h"
#include "tools/render/freetype_text.h"

namespace {

const ScenePictures& pictures() {
    static const ScenePictures p = [] {
        auto loaded = LoadScenePictures();
        if (!loaded) {
            std::fputs("orlimo_bench: the built-in pictures do not decode\n", stderr);
            std::exit(1);
        }
        return std::move(*loaded);
    }();
    return p;
}

constexpr int MillisecondsPerHalfDay = 12 * 3600 * 1000;

void turnTo(ClockScene& scene, int millisecondOfDay) {
    const int s = millisecondOfDay / 1000;
    TurnHands(scene, HandAnglesAt(static_cast<uint16_t>(s / 3600), static_cast<uint16_t>(s / 60 % 60),
                                  static_cast<uint16_t>(s % 60), static_cast<uint16_t>(millisecondOfDay % 1000)),
              true);
}

// The scene as the running program holds it: skin, panel text, all hands.
std::unique_ptr<ClockScene> runningScene(uint8_t skin) {
    auto scene = std::make_unique<ClockScene>(pictures());
    scene->BuildScene(skin);
    FreeTypeRasterizer text;
    ClockSettings settings;
    settings.SkinIndex = skin;
    settings.ShowAmPm = 1;
    settings.Recurrent.Enabled = 1;
    settings.Recurrent.Hour = 7;
    settings.Recurrent.Minute = 30;
    turnTo(*scene, ((10 * 60 + 8) * 60 + 30) * 1000);
    RedrawInfoPanel(*scene, settings, {16, "Wednesday", "December"}, true, 10, text, 96);
    scene->BeginUpdate();
    for (int layer = HourShadowLayer; layer <= SecondHandLayer; ++layer) scene->SetVisible(SceneLayer(layer), true);
    scene->EndUpdate();
    scene->Changed();
    return scene;
}

void BM_OurFullCompose(benchmark::State& state) {
    auto scene = runningScene(0);
    for (auto _ : state) {
        scene->ClockImage().InvalidateAll();
        scene->Changed();
        benchmark::DoNotOptimize(scene->ClockImage().Output().Bytes());
    }
}

void BM_PixmanFullCompose(benchmark::State& state) {
    auto scene = runningScene(0);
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
            const Color32 a = ours.At(x, y), b = theirs.At(x, y);
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    state.counters["max_channel_diff_vs_ours"] = largest;
}

// Steps of `stepMs` from many times of day: every 16 steps the clock jumps
// to another time (untimed), then each step is timed on its own.
void stepsFromManyTimes(benchmark::State& state, int stepMs, uint8_t skin) {
    auto scene = runningScene(skin);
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

void BM_OurSecondUpdate(benchmark::State& state) { stepsFromManyTimes(state, 1000, static_cast<uint8_t>(state.range(0))); }
void BM_OurSmoothStep(benchmark::State& state) { stepsFromManyTimes(state, 60, static_cast<uint8_t>(state.range(0))); }

BENCHMARK(BM_PixmanFullCompose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurFullCompose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurSecondUpdate)->Arg(0)->Arg(6)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurSmoothStep)->Arg(0)->Arg(6)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The console report, then the ratios that the targets are about.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
                seconds_[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto time = [&](const std::string& name) -> std::optional<double> {
            const auto found = seconds_.find(name);
            if (found == seconds_.end()) return std::nullopt;
            return found->second;
        };
        const auto pixman = time("BM_PixmanFullCompose");
        if (!pixman) return;
        std::printf("\npixman full compose / ours, per run (targets: full >= 1, update >= 10):\n");
        for (const char* name : {"BM_OurFullCompose", "BM_OurSecondUpdate/0", "BM_OurSecondUpdate/6",
                                 "BM_OurSmoothStep/0", "BM_OurSmoothStep/6"}) {
            std::string key = name;
            if (key.find('/') != std::string::npos) key += "/manual_time";
            if (const auto ours = time(key)) std::printf("  %-22s %8.1f\n", name, *pixman / *ours);
        }
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
