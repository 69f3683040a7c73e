// The page's control table: places, limits, pictures and tooltips, and the
// picture files and dialog texts they name.
#include "settings/settings_page_layout.h"

#include "settings/alarm_action_words.h"

namespace {

// In the order of SwitchLook.
constexpr std::array<std::string_view, SwitchLookCount> switchLookAssets{
    "page/switch_off.png", "page/switch_on.png", "page/switch_s.png", "page/switch_m.png",
    "page/switch_t.png",   "page/switch_w.png",  "page/switch_f.png",
};

// Only the corner is stored, because all switches share one size; SwitchPlace adds SwitchSize for
// the width and height.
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

// Rows must stand in the order of PageEdit: EditAt indexes by the enum's value and does not look
// at the id, so a row out of order would give one box another's place and limits. OffPageFocus
// starts at 2500, far right of the 800-unit page, so it can hold the keyboard without being seen.
constexpr std::array<EditControl, PageEditCount> edits{{
    {PageEdit::RecurrentTime, {301, 197, 42, 18}, 5, false, true},
    {PageEdit::OneTimeTime, {570, 197, 42, 18}, 5, false, true},
    {PageEdit::OneTimeDate, {570, 247, 42, 18}, 5, false, true},
    {PageEdit::OffPageFocus, {2500, 88, 17, 9}, 5, false, true},
    {PageEdit::RecurrentSoundFile, {302, 397, 169, 18}, 0, false, false},
    {PageEdit::RecurrentAction, {302, 447, 169, 18}, 0, true, false},
    {PageEdit::OneTimeSoundFile, {571, 397, 169, 18}, 0, false, false},
    {PageEdit::OneTimeAction, {571, 447, 169, 18}, 0, true, false},
}};

constexpr std::string_view soundTooltip = "Select a sound file";
constexpr std::string_view programTooltip = "Select an executable file";
constexpr std::string_view clearTooltip = "Delete";

// Rows must follow PageButton for the same reason: ButtonAt does not check the id. Save is centred
// by its formula, (800 - 130) / 2 = 335, so it spans 335 to 465. Its empty hint makes
// CreateTooltips pass it over.
constexpr std::array<ButtonControl, PageButtonCount> buttons{{
    {PageButton::ChooseRecurrentProgram, {480, 436, 39, 39}, ButtonPicture::Play, programTooltip},
    {PageButton::ChooseRecurrentSound, {480, 386, 39, 39}, ButtonPicture::Speaker, soundTooltip},
    {PageButton::Save, {(PageWidth - 130) / 2, 520, 130, 48}, ButtonPicture::Ok, {}},
    {PageButton::ChooseOneTimeSound, {748, 386, 40, 39}, ButtonPicture::Speaker, soundTooltip},
    {PageButton::ChooseOneTimeProgram, {748, 436, 40, 39}, ButtonPicture::Play, programTooltip},
    {PageButton::RecurrentStandBy, {295, 470, 39, 40}, ButtonPicture::Power, StandByWord},
    {PageButton::RecurrentHibernate, {335, 470, 39, 40}, ButtonPicture::Ring, HibernateWord},
    {PageButton::RecurrentShutDown, {375, 470, 40, 40}, ButtonPicture::RingBar, ShutDownWord},
    {PageButton::ClearRecurrentAction, {440, 470, 39, 40}, ButtonPicture::Cross, clearTooltip},
    {PageButton::OneTimeStandBy, {560, 470, 40, 40}, ButtonPicture::Power, StandByWord},
    {PageButton::OneTimeHibernate, {600, 470, 39, 40}, ButtonPicture::Ring, HibernateWord},
    {PageButton::OneTimeShutDown, {640, 470, 39, 40}, ButtonPicture::RingBar, ShutDownWord},
    {PageButton::ClearOneTimeAction, {705, 470, 40, 40}, ButtonPicture::Cross, clearTooltip},
}};

// In the order of ButtonPicture.
constexpr std::array<std::string_view, ButtonPictureCount> buttonAssets{
    "page/speaker.png", "page/play.png", "page/power.png", "page/ring.png",
    "page/ring_bar.png", "page/cross.png", "page/ok.png",
};

// Within a pair, a semicolon separates the patterns that share one name, so the first entry lists
// both kinds of file at once.
constexpr std::string_view soundFilter = "[wav,mp3]|*.mp3;*.wav|[mp3]|*.mp3|[wav]|*.wav";
constexpr std::string_view programFilter = "[exe,com]|*.exe;*.com|[exe]|*.exe|[com]|*.com";

}  // namespace

std::string_view SwitchLookAsset(SwitchLook look) { return switchLookAssets[static_cast<int>(look)]; }

// The enum's value picks the corner, unchecked. RecurrentMonday has the value 10 and gives {323,
// 245, 22, 22}; with the days 25 units apart, 3 units stay free between neighbours.
PageRect SwitchPlace(PageSwitch control) {
    const SwitchCorner corner = switchCorners[static_cast<int>(control)];
    return {corner.left, corner.top, SwitchSize, SwitchSize};
}

// The reference is into a constant table that lives as long as the program, so callers may keep
// it.
const EditControl& EditAt(PageEdit control) { return edits[static_cast<int>(control)]; }

const ButtonControl& ButtonAt(PageButton control) { return buttons[static_cast<int>(control)]; }

std::string_view ButtonPictureAsset(ButtonPicture picture) { return buttonAssets[static_cast<int>(picture)]; }

// This is the width of one state's picture, not of the file: a strip of four is 4 * 93 = 372 wide
// for Ok and 4 * 24 = 96 for the others.
int ButtonPictureWidth(ButtonPicture picture) { return picture == ButtonPicture::Ok ? 93 : 24; }

int ButtonPictureHeight(ButtonPicture picture) { return picture == ButtonPicture::Ok ? 31 : 24; }

FileChooserText ChooserText(FileChooser chooser) {
    switch (chooser) {
    case FileChooser::RecurrentSound:
    case FileChooser::OneTimeSound:
        return {"Select sound file", soundFilter};
    case FileChooser::RecurrentProgram:
    case FileChooser::OneTimeProgram:
        return {"Select executable file", programFilter};
    }
    // Reached only by a value outside the four enumerators; both texts are then empty.
    return {};
}

// The right and bottom edges are scaled, and the size is taken as their difference. Scaling the
// width by itself would round separately and could open a gap or an overlap between neighbours.
// The price is that equal controls may differ by a pixel: at a scale of 1.25 a 22-unit switch is
// 27 or 28 pixels wide, depending on where it starts.
PageRect PagePlaceAt(PageRect units, DisplayScale scale) {
    const IntRect edges = scale.Pixels(IntRect{units.left, units.top, units.left + units.width, units.top + units.height});
    return {edges.left, edges.top, edges.Width(), edges.Height()};
}
