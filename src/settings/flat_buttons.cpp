// The flat buttons' hot, down and click rules, over the button places of
// the page's control table.
#include "settings/flat_buttons.h"

std::optional<PageButton> ButtonUnder(int x, int y, DisplayScale scale) {
    for (int i = 0; i < PageButtonCount; ++i) {
        const auto control = static_cast<PageButton>(i);
        if (PagePlaceAt(ButtonAt(control).place, scale).Contains(x, y)) return control;
    }
    return std::nullopt;
}

bool FlatButtons::MouseMove(int x, int y) {
    const std::optional<PageButton> under = ButtonUnder(x, y, scale_);
    if (under == hot_) return false;
    const bool wasLit = hot_.has_value();
    hot_ = under;
    return wasLit || under.has_value();
}

bool FlatButtons::MouseLeave() {
    if (!hot_ || pressed_) return false;
    hot_.reset();
    return true;
}

bool FlatButtons::LeftDown(int x, int y) {
    hot_ = ButtonUnder(x, y, scale_);
    pressed_ = hot_;
    return pressed_.has_value();
}

std::optional<PageButton> FlatButtons::LeftUp(int x, int y) {
    const std::optional<PageButton> pressed = pressed_;
    pressed_.reset();
    hot_ = ButtonUnder(x, y, scale_);
    if (pressed && pressed == hot_) return pressed;
    return std::nullopt;
}

ButtonState FlatButtons::StateOf(PageButton control) const {
    // While a press lasts only the pressed button shows, and only while the
    // mouse is on it: it looks raised again when the mouse leaves.
    if (pressed_) return control == *pressed_ && hot_ == pressed_ ? ButtonState::Down : ButtonState::Normal;
    return hot_ == control ? ButtonState::Hot : ButtonState::Normal;
}

std::array<ButtonState, PageButtonCount> FlatButtons::States() const {
    std::array<ButtonState, PageButtonCount> states{};
    for (int i = 0; i < PageButtonCount; ++i) states[i] = StateOf(static_cast<PageButton>(i));
    return states;
}
