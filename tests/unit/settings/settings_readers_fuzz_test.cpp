// Random bytes of random sizes through both file readers: never a crash or
// an out-of-bounds read (the sanitizers watch), and whatever was read is
// written and read back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>

#include "fakes/memory_files.h"
#include "settings/path_file.h"
#include "settings/settings_file.h"

namespace {

TEST(SettingsReadersFuzz, AnyBytesAnySize) {
    std::mt19937 random(20261216);
    Latin1CodePage codePage;
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t size = round % 3 == 0 ? 40 : static_cast<std::size_t>(random() % 200);
        std::vector<uint8_t> bytes(size);
        // Favour the bytes that matter to the readers.
        for (auto& b : bytes) {
            const int pick = byte(random);
            b = pick < 40 ? '\r' : pick < 80 ? '\n' : pick < 90 ? 0xEF : static_cast<uint8_t>(byte(random));
        }
        if (round % 7 == 0 && size >= 3) bytes[0] = 0xEF, bytes[1] = 0xBB, bytes[2] = 0xBF;
        // A text that in the code page spells the mark itself.
        if (round % 11 == 0 && size >= 9) {
            const uint8_t spelled[] = {0xEF, 0xBB, 0xBF, 0xC3, 0xAF, 0xC2, 0xBB, 0xC2, 0xBF};
            std::copy(std::begin(spelled), std::end(spelled), bytes.begin());
        }

        ClockSettings settings;
        const bool read = DecodeSettingsFile(bytes, settings);
        EXPECT_EQ(read, size == SettingsFileSize);
        if (read) {
            auto encoded = EncodeSettingsFile(settings);
            EXPECT_TRUE(std::equal(encoded.begin(), encoded.begin() + 38, bytes.begin()));
        }
        DecodePathFile(bytes, settings, codePage);
        const std::string written = EncodePathFile(settings, codePage);
        ClockSettings readBack = settings;
        DecodePathFile({reinterpret_cast<const uint8_t*>(written.data()), written.size()}, readBack, codePage);
        EXPECT_EQ(readBack, settings) << "round " << round;
    }
}

}  // namespace
