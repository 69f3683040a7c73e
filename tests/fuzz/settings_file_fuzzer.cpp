// Any bytes as orm.dat through the whole start-up load over a memory file
// system: the limits always hold, the repaired file is the record's own
// encoding, every field the limits leave alone comes through unchanged, and
// loading the repaired file again changes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fakes/memory_files.h"
#include "fuzz_check.h"
#include "settings/load_settings.h"
#include "settings/settings_file.h"

namespace {

class CountingEffects : public SettingsLoadEffects {
public:
    void ApplyStartWithWindows() override { ++startWithWindows; }
    bool StartsWithWindows() const override { return false; }
    void ApplyStayOnTop(bool on) override {
        ++stayOnTop;
        stayOnTopOn = on;
    }
    // One monitor at the origin: nothing lies left of or above it.
    bool IsOnAMonitor(int32_t left, int32_t top) const override { return left >= 0 && top >= 0; }

    int startWithWindows = 0;
    int stayOnTop = 0;
    bool stayOnTopOn = false;
};

struct Loaded {
    ClockSettings settings;
    std::vector<uint8_t> saved;
    CountingEffects effects;
};

Loaded load(const std::vector<uint8_t>& file, int32_t screenWidth, int32_t screenHeight) {
    Loaded loaded;
    MemoryFiles files;
    files.files[SettingsFileName] = file;
    Latin1CodePage codePage;
    SettingsStore store(files, codePage);
    LoadSettings(loaded.settings, screenWidth, screenHeight, store, loaded.effects);
    FUZZ_CHECK(files.writes == 1);
    loaded.saved = files.files.at(SettingsFileName);
    return loaded;
}

int32_t int32At(const std::vector<uint8_t>& bytes, std::size_t at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

// The file's layout, written out here apart from the reader's own table:
// the byte fields the load limits, with the range kept and the fallback.
struct LimitedByte {
    std::size_t offset;
    int lowest;
    int highest;
    uint8_t fallback;
};
constexpr LimitedByte limitedBytes[] = {
    {7, 0, 23, 0},  {8, 0, 59, 0},    // recurrent hour, minute
    {34, 0, 23, 0}, {35, 0, 59, 0},   // one-time hour, minute
    {36, 0, 12, 1}, {37, 0, 31, 1},   // one-time month, day
    {10, 0, 9, 0},  {11, 0, 1, 0},    // skin, spare byte
};
constexpr std::size_t SmoothMotionAt = 22;
constexpr std::size_t WindowLeftAt = 12;
constexpr std::size_t WindowTopAt = 16;
constexpr std::size_t TrailerAt = 38;

bool isLimitedOffset(std::size_t offset) {
    if (offset == SmoothMotionAt || (offset >= WindowLeftAt && offset < WindowTopAt + 4)) return true;
    for (const LimitedByte& limited : limitedBytes)
        if (limited.offset == offset) return true;
    return false;
}

void checkLimits(const ClockSettings& s) {
    FUZZ_CHECK(s.recurrent.hour <= 23 && s.recurrent.minute <= 59);
    FUZZ_CHECK(s.oneTime.hour <= 23 && s.oneTime.minute <= 59);
    FUZZ_CHECK(s.oneTime.month <= 12 && s.oneTime.day <= 31);
    FUZZ_CHECK(s.smoothMotion == 0 || s.smoothMotion == 255);
    FUZZ_CHECK(s.skinIndex <= 9 && s.spareByte <= 1);
    FUZZ_CHECK(s.windowLeft >= 0 && s.windowTop >= 0);
}

void checkLoad(const std::vector<uint8_t>& file, int32_t screenWidth, int32_t screenHeight) {
    const Loaded loaded = load(file, screenWidth, screenHeight);
    const ClockSettings& s = loaded.settings;
    checkLimits(s);

    // Each effect once, with the loaded value.
    FUZZ_CHECK(loaded.effects.startWithWindows == 1);
    FUZZ_CHECK(loaded.effects.stayOnTop == 1 && loaded.effects.stayOnTopOn == (s.stayOnTop != 0));

    // The repaired file is the record's encoding, with the trailer.
    const auto encoded = EncodeSettingsFile(s);
    FUZZ_CHECK(loaded.saved.size() == SettingsFileSize);
    FUZZ_CHECK(std::memcmp(loaded.saved.data(), encoded.data(), SettingsFileSize) == 0);
    FUZZ_CHECK(loaded.saved[TrailerAt] == 1234 % 256 && loaded.saved[TrailerAt + 1] == 1234 / 256);
    ClockSettings reread;
    FUZZ_CHECK(DecodeSettingsFile(loaded.saved, reread));
    FUZZ_CHECK(reread == s);

    if (file.size() == SettingsFileSize) {
        // What the limits leave alone is the file's own byte; what they
        // touch is the file's byte when in range, else the fallback.
        for (std::size_t at = 0; at < TrailerAt; ++at)
            if (!isLimitedOffset(at)) FUZZ_CHECK(loaded.saved[at] == file[at]);
        for (const LimitedByte& limited : limitedBytes) {
            const uint8_t stored = file[limited.offset];
            const bool inRange = stored >= limited.lowest && stored <= limited.highest;
            FUZZ_CHECK(loaded.saved[limited.offset] == (inRange ? stored : limited.fallback));
        }
        const uint8_t smooth = file[SmoothMotionAt];
        FUZZ_CHECK(s.smoothMotion == (smooth == 255 ? 255 : 0));
        const int32_t left = int32At(file, WindowLeftAt);
        const int32_t top = int32At(file, WindowTopAt);
        FUZZ_CHECK(s.windowLeft == (left < 0 ? 0 : left) && s.windowTop == (top < 0 ? 0 : top));
    } else {
        // Any other size: the defaults, centred on the screen, then limited.
        ClockSettings expected;
        expected.windowLeft = std::max(0, (screenWidth - InitialWindowWidth) / 2);
        expected.windowTop = std::max(0, (screenHeight - InitialWindowHeight) / 2);
        FUZZ_CHECK(s == expected);
    }

    // The repaired file loads as itself.
    const Loaded again = load(loaded.saved, screenWidth, screenHeight);
    FUZZ_CHECK(again.settings == s && again.saved == loaded.saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file(data, data + size);
    // A usual screen, and one smaller than the window, where the centred
    // place would be negative.
    checkLoad(file, 1920, 1080);
    checkLoad(file, 320, 240);
    return 0;
}
