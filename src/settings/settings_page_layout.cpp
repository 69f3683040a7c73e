#include "settings/settings_page_layout.h"

namespace {

constexpr std::array<std::string_view, PagePictureCount> pictureAssets{
    "page/eoff.png", "page/eon.png", "page/S.png", "page/m.png", "page/t.png", "page/w.png", "page/f.png",
};

struct SwitchCorner {
    int left;
    int top;
};

// In the order of PageSwitch.
constexpr std::array<SwitchCorner, PageSwitchCount> switchCorners{{
    {59, 145}, {59, 195}, {59, 245}, {59, 295}, {59, 345}, {59, 395}, {59, 445}, {59, 495},
    {298, 145},
    {298, 245}, {323, 245}, {348, 245}, {373, 245}, {398, 245}, {423, 245}, {448, 245},
    {298, 295}, {298, 345},
    {567, 145}, {567, 295}, {567, 345},
}};

constexpr std::array<EditControl, PageEditCount> edits{{
    {PageEdit::Edit1, {301, 197, 42, 18}, 5, false, true},
    {PageEdit::Edit7, {570, 197, 42, 18}, 5, false, true},
    {PageEdit::Edit9, {570, 247, 42, 18}, 5, false, true},
    {PageEdit::Edit2, {2500, 88, 17, 9}, 5, false, true},
    {PageEdit::Edit3, {302, 397, 169, 18}, 0, false, false},
    {PageEdit::Edit4, {302, 447, 169, 18}, 0, true, false},
    {PageEdit::Edit5, {571, 397, 169, 18}, 0, false, false},
    {PageEdit::Edit6, {571, 447, 169, 18}, 0, true, false},
}};

constexpr std::string_view soundHint = "Select a sound file";
constexpr std::string_view programHint = "Select an executable file";

constexpr std::array<ButtonControl, PageButtonCount> buttons{{
    {PageButton::LbSpeedButton1, {480, 436, 39, 39}, ButtonPicture::Play, programHint},
    {PageButton::LbSpeedButton2, {480, 386, 39, 39}, ButtonPicture::Speaker, soundHint},
    {PageButton::LbSpeedButton3, {(PageWidth - 130) / 2, 520, 130, 48}, ButtonPicture::Ok, {}},
    {PageButton::LbSpeedButton4, {748, 386, 40, 39}, ButtonPicture::Speaker, soundHint},
    {PageButton::LbSpeedButton5, {748, 436, 40, 39}, ButtonPicture::Play, programHint},
    {PageButton::LbSpeedButton6, {295, 470, 39, 40}, ButtonPicture::Power, "Stand By"},
    {PageButton::LbSpeedButton7, {335, 470, 39, 40}, ButtonPicture::Ring, "Hibernate"},
    {PageButton::LbSpeedButton8, {375, 470, 40, 40}, ButtonPicture::RingBar, "Shut Down"},
    {PageButton::LbSpeedButton9, {440, 470, 39, 40}, ButtonPicture::Cross, "Delete"},
    {PageButton::LbSpeedButton10, {560, 470, 40, 40}, ButtonPicture::Power, "Stand By"},
    {PageButton::LbSpeedButton11, {600, 470, 39, 40}, ButtonPicture::Ring, "Hibernate"},
    {PageButton::LbSpeedButton12, {640, 470, 39, 40}, ButtonPicture::RingBar, "Shut Down"},
    {PageButton::LbSpeedButton13, {705, 470, 40, 40}, ButtonPicture::Cross, "Delete"},
}};

constexpr std::array<std::string_view, ButtonPictureCount> buttonAssets{
    "page/speaker.png", "page/play.png", "page/power.png", "page/ring.png",
    "page/ring_bar.png", "page/cross.png", "page/ok.png",
};

constexpr std::string_view soundFilter = "[wav,mp3]|*.mp3;*.wav|[mp3]|*.mp3|[wav]|*.wav";
constexpr std::string_view programFilter = "[exe,com]|*.exe;*.com|[exe]|*.exe|[com]|*.com";

}  // namespace

std::string_view PagePictureAsset(PagePicture picture) { return pictureAssets[static_cast<int>(picture)]; }

PageRect SwitchPlace(PageSwitch control) {
    const SwitchCorner corner = switchCorners[static_cast<int>(control)];
    return {corner.left, corner.top, SwitchSize, SwitchSize};
}

const EditControl& EditAt(PageEdit control) { return edits[static_cast<int>(control)]; }

const ButtonControl& ButtonAt(PageButton control) { return buttons[static_cast<int>(control)]; }

std::string_view ButtonPictureAsset(ButtonPicture picture) { return buttonAssets[static_cast<int>(picture)]; }

int ButtonPictureWidth(ButtonPicture picture) { return picture == ButtonPicture::Ok ? 93 : 24; }

int ButtonPictureHeight(ButtonPicture picture) { return picture == ButtonPicture::Ok ? 31 : 24; }

FileDialogText DialogText(PageDialog dialog) {
    switch (dialog) {
    case PageDialog::OpenDialog1:
    case PageDialog::OpenDialog3:
        return {"Select sound file", soundFilter};
    case PageDialog::OpenDialog2:
    case PageDialog::OpenDialog4:
        return {"Select executable file", programFilter};
    }
    return {};
}
