/*
 * Compares an embedded sound with its file on disk byte for byte, and expects nothing for unknown
 * names.
 */
#include "assets/embedded_assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

TEST(EmbeddedAssets, HoldTheFilesBytesExactly) {
    const auto beep = FindAsset("sounds/hour_beep.wav");
    std::ifstream file(ORLIMO_ASSETS_DIR "/sounds/hour_beep.wav", std::ios::binary);
    const std::vector<uint8_t> onDisk{std::istreambuf_iterator<char>(file), {}};
    // A file that cannot be opened reads as empty and would match a missing asset.
    ASSERT_FALSE(onDisk.empty());
    EXPECT_EQ(std::vector<uint8_t>(beep.begin(), beep.end()), onDisk);
}

TEST(EmbeddedAssets, UnknownNameGivesNothing) {
    EXPECT_TRUE(FindAsset("sounds/none.wav").empty());
    EXPECT_TRUE(FindAsset("frame/orm.pro").empty());
}

}  // namespace
