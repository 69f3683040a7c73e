// The settings page as one picture: the background with its labels, each
// switch's look and each picture button in its state, laid over it. The
// edit boxes are windows of their own and are not part of it.
#pragma once

#include <array>
#include <optional>

#include "gfx/bitmap32.h"
#include "gfx/display_scale.h"
#include "settings/settings_page_layout.h"

// At the page's scale: the sizes below times s.
struct PagePictures {
    DisplayScale scale;
    Bitmap32 background;                                 // 800 by 600, opaque
    std::array<Bitmap32, SwitchLookCount> switches;      // 22 by 22 each, by SwitchLook
    std::array<Bitmap32, ButtonPictureCount> buttons;    // strips of four, by ButtonPicture
};

// Nothing when a built-in picture is missing, damaged or of the wrong size.
std::optional<PagePictures> LoadPagePictures(DisplayScale scale = DisplayScale{});

struct PageLook {
    std::array<SwitchLook, PageSwitchCount> switches{};  // Off until the page is filled
    std::array<ButtonState, PageButtonCount> buttons{};
};

// Draws the whole page at the pictures' scale into target.
void ComposePage(Bitmap32& target, const PagePictures& pictures, const PageLook& look);

// Where a button's picture lands at a scale: centred in the button's place,
// fractions dropped.
PageRect ButtonPicturePlace(PageButton control, DisplayScale scale = DisplayScale{});
