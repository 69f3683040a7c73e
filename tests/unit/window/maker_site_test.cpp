/*
 * Checks the maker's site text both ways: the scrambled bytes assemble back into the build
 * setting, and the same bytes read as text contain neither the usual address openings nor the
 * setting's first eight characters.
 */
#include "window/maker_site.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(MakerSite, AssemblesTheBuildSettingFromBytesThatDoNotShowIt) {
    const std::string_view site = ORLIMO_MAKER_SITE;
    const auto scrambled = ScrambledMakerSite();
    EXPECT_EQ(AssembleMakerSite(scrambled), site);
    // A view of the array's own bytes, not a copy, so scrambled has to outlive it.
    const std::string_view stored(reinterpret_cast<const char*>(scrambled.data()), scrambled.size());
    for (std::string_view piece : {std::string_view("http"), std::string_view("www."), site.substr(0, 8)})
        EXPECT_EQ(stored.find(piece), std::string_view::npos) << piece;
}

}  // namespace
