// The mouse on the page's flat picture buttons: the one under the mouse is
// hot, a left press shows it down while the mouse stays on it, and a release
// on the same button is a click.
#pragma once

#include <array>
#include <optional>

#include "settings/settings_page_layout.h"

class FlatButtons {
public:
    // Points arrive in the page's pixels at this scale.
    explicit FlatButtons(DisplayScale scale = DisplayScale{}) : scale_(scale) {}

    // Each gives true when a button's state changed and the page needs painting.
    bool MouseMove(int x, int y);
    bool MouseLeave();
    // True also when the press began on a button: the page then holds the mouse.
    bool LeftDown(int x, int y);
    // The button clicked, if any; the press ends either way.
    std::optional<PageButton> LeftUp(int x, int y);

    bool Pressing() const { return pressed_.has_value(); }
    ButtonState StateOf(PageButton control) const;
    std::array<ButtonState, PageButtonCount> States() const;

private:
    DisplayScale scale_;
    std::optional<PageButton> hot_;
    std::optional<PageButton> pressed_;
};

// The button under a point of the page at this scale, if any.
std::optional<PageButton> ButtonUnder(int x, int y, DisplayScale scale = DisplayScale{});
