// The page's built-in pictures and where the controls land on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "settings/settings_page_image.h"

namespace {

// Collects switches, then buttons, then edits, so an index in a failure message counts through
// them in that order. The parking box is left out because it lies off the page on purpose.
std::vector<PageRect> visibleControls() {
    std::vector<PageRect> places;
    for (int i = 0; i < PageSwitchCount; ++i) places.push_back(SwitchPlace(static_cast<PageSwitch>(i)));
    for (int i = 0; i < PageButtonCount; ++i) places.push_back(ButtonAt(static_cast<PageButton>(i)).place);
    for (int i = 0; i < PageEditCount; ++i) {
        const auto box = static_cast<PageEdit>(i);
        if (box != PageEdit::OffPageFocus) places.push_back(EditAt(box).place);
    }
    return places;
}

// Right and bottom edges do not belong to a place: one that ends at 100 and another that starts at
// 100 touch but do not overlap.
bool overlap(const PageRect& a, const PageRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(SettingsPageLayout, ControlsLieOnThePageApartFromEachOther) {
    const auto places = visibleControls();
    for (size_t i = 0; i < places.size(); ++i) {
        const PageRect& p = places[i];
        EXPECT_TRUE(p.left >= 0 && p.top >= 0 && p.left + p.width <= PageWidth && p.top + p.height <= PageHeight) << i;
        // Starting at i + 1 checks each pair once and never a control against itself.
        for (size_t j = i + 1; j < places.size(); ++j) EXPECT_FALSE(overlap(p, places[j])) << i << " and " << j;
    }
    EXPECT_GE(EditAt(PageEdit::OffPageFocus).place.left, PageWidth) << "the parking box lies outside the page";
}

// Every pixel where two pictures of the page differ lies in one of the
// areas, and each area has at least one of them.
void expectChangesOnlyWithin(const Bitmap32& a, const Bitmap32& b, const std::vector<PageRect>& areas) {
    // A changed pixel is credited to the first area that contains it. The areas must therefore lie
    // apart, or a later one could seem unchanged.
    std::vector<int> changedIn(areas.size(), 0);
    int stray = 0;
    // The loops run over the first picture's size and read the second at the same points, so both
    // must be equally large.
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            if (a.At(x, y) == b.At(x, y)) continue;
            const auto in = std::find_if(areas.begin(), areas.end(), [&](const PageRect& r) { return r.Contains(x, y); });
            if (in == areas.end()) ++stray;
            else ++changedIn[in - areas.begin()];
        }
    EXPECT_EQ(stray, 0) << "pixels changed outside the controls";
    // More than 20 changed pixels are needed, so a control that differs in only a few spots still
    // counts as looking the same.
    for (size_t i = 0; i < areas.size(); ++i) EXPECT_GT(changedIn[i], 20) << "control " << i << " looks the same";
}

// Every button in each of the states changes the page only within its place.
void expectButtonStatesWithin(const PagePictures& pictures, const Bitmap32& plain, const std::vector<PageRect>& places,
                              std::initializer_list<ButtonState> states) {
    // All buttons get the state at once, so one composed page per state covers them all. The look
    // is made afresh each time and differs from the plain page in its buttons only.
    for (ButtonState state : states) {
        PageLook look;
        look.buttons.fill(state);
        Bitmap32 lit;
        ComposePage(lit, pictures, look);
        SCOPED_TRACE(static_cast<int>(state));
        expectChangesOnlyWithin(plain, lit, places);
    }
}

class SettingsPageImage : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so no test works on
    // pictures that were not loaded.
    void SetUp() override {
        auto loaded = LoadPagePictures();
        ASSERT_TRUE(loaded) << "a page picture is missing or of the wrong size";
        pictures = std::move(*loaded);
        // The page with a default look, against which the tests compare each changed one.
        ComposePage(plain, pictures, {});
    }
    PagePictures pictures;
    Bitmap32 plain;
};

TEST_F(SettingsPageImage, BackgroundIsOpaqueAndEverySwitchLookIsDistinct) {
    EXPECT_TRUE(pictures.background.Opaque());
    for (int a = 0; a < SwitchLookCount; ++a)
        for (int b = a + 1; b < SwitchLookCount; ++b)
            EXPECT_FALSE(pictures.switches[a] == pictures.switches[b]) << a << " and " << b;
}

TEST_F(SettingsPageImage, SwitchLooksLandOnTheirSquares) {
    std::vector<PageRect> squares;
    for (int i = 0; i < PageSwitchCount; ++i) squares.push_back(SwitchPlace(static_cast<PageSwitch>(i)));
    // Each look is put on every switch, weekday or not, since composing does not tie a look to a
    // certain switch. What is tested is the place it lands on.
    for (SwitchLook switchLook : {SwitchLook::On, SwitchLook::SundayOrSaturday, SwitchLook::Wednesday}) {
        PageLook look;
        look.switches.fill(switchLook);
        Bitmap32 on;
        ComposePage(on, pictures, look);
        expectChangesOnlyWithin(plain, on, squares);
    }
}

TEST_F(SettingsPageImage, EveryButtonStateShowsWithinItsButton) {
    std::vector<PageRect> places;
    for (int i = 0; i < PageButtonCount; ++i) places.push_back(ButtonAt(static_cast<PageButton>(i)).place);
    // Normal is not in the list because it has to differ from the plain page to pass; these three
    // states must each be visible.
    expectButtonStatesWithin(pictures, plain, places, {ButtonState::Hot, ButtonState::Down, ButtonState::Disabled});
}

// The page at other scales: the pictures of the set for the scale (or the
// next larger one shrunk), laid at the controls' scaled places.
class ScaledSettingsPage : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        auto loaded = LoadPagePictures(scale);
        ASSERT_TRUE(loaded) << "a page picture is missing or of the wrong size at " << GetParam() << " DPI";
        pictures = std::move(*loaded);
        ComposePage(plain, pictures, {});
    }
    // Set from the parameter while the fixture is constructed, so it is ready when SetUp loads the
    // pictures.
    DisplayScale scale{GetParam()};
    PagePictures pictures;
    Bitmap32 plain;
};

TEST_P(ScaledSettingsPage, IsTheScaledSizeAndItsSwitchesAndButtonsShowAtTheirScaledPlaces) {
    // The expected size goes through the same Pixels call that scales lengths elsewhere, so the
    // test does not depend on how fractions are rounded.
    EXPECT_EQ(plain.Width(), scale.Pixels(PageWidth));
    EXPECT_EQ(plain.Height(), scale.Pixels(PageHeight));
    EXPECT_TRUE(pictures.background.Opaque());

    std::vector<PageRect> squares;
    // The layout is kept in unscaled page units; the places must be scaled before they are
    // compared with pixels of the scaled picture.
    for (int i = 0; i < PageSwitchCount; ++i) squares.push_back(PagePlaceAt(SwitchPlace(static_cast<PageSwitch>(i)), scale));
    PageLook on;
    on.switches.fill(SwitchLook::Wednesday);
    Bitmap32 switched;
    ComposePage(switched, pictures, on);
    expectChangesOnlyWithin(plain, switched, squares);

    std::vector<PageRect> buttons;
    for (int i = 0; i < PageButtonCount; ++i) buttons.push_back(PagePlaceAt(ButtonAt(static_cast<PageButton>(i)).place, scale));
    expectButtonStatesWithin(pictures, plain, buttons, {ButtonState::Hot, ButtonState::Down});
}

// In DPI, these are 125, 150, 175 and 200 percent of the usual 96.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledSettingsPage, testing::Values(120, 144, 168, 192));

}  // namespace
