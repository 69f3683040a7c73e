// The rules read from the record's option bytes: the two switches of a byte.
#include "settings/clock_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionByte, MenuTurnsAnyOnByteOffWhileThePageFlipsOnlyTheLowestBit) {
    struct Row {
        uint8_t stored, byMenu, byPage;
    };
    const Row rows[] = {{0, 1, 1}, {1, 0, 0}, {2, 0, 3}, {3, 0, 2}, {255, 0, 254}};
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.stored));
        EXPECT_EQ(ToggledByMenu(r.stored), r.byMenu);
        EXPECT_EQ(ToggledByPage(r.stored), r.byPage);
    }
}

}  // namespace
