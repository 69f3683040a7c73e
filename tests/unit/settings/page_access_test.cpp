// The page as the keyboard and a screen reader meet it: every control once,
// named without ambiguity, in reading order; the tab round; the keys.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "settings/page_access.h"

namespace {

// Sorts a place into column 0, 1 or 2 by its left edge alone; the width plays no part. A left of
// 199 is still column 0, 200 starts column 1 and 540 starts column 2. A control moved across one
// of these limits changes column for the reading order test.
int column(const PageRect& place) { return place.left < 200 ? 0 : place.left < 540 ? 1 : 2; }
// Middles are compared instead of tops, so that a tall button and a small switch in one row come
// out close together. The division is whole: top 100 and height 21 give 110.
int middleY(const PageRect& place) { return place.top + place.height / 2; }

TEST(PageAccess, EveryControlButTheParkingBoxIsListedOnceWithAUniqueName) {
    // The key is the pair of kind and id, because ids are counted from 0 within each kind: switch
    // 0 and button 0 are different controls and may both appear.
    std::set<std::pair<PageControlKind, int>> seen;
    std::set<std::string_view> names;
    for (const PageControl& control : PageReadingOrder()) {
        EXPECT_TRUE(seen.insert({control.kind, control.id}).second) << control.name;
        EXPECT_FALSE(control.name.empty());
        EXPECT_TRUE(names.insert(control.name).second) << "named twice: " << control.name;
    }
    // The sets above show that nothing is listed twice; these three loops go the other way and
    // show that nothing is left out, since each enum value must have a reading index.
    for (int i = 0; i < PageSwitchCount; ++i)
        EXPECT_TRUE(ReadingIndexOf(static_cast<PageSwitch>(i))) << "switch " << i;
    for (int i = 0; i < PageButtonCount; ++i)
        EXPECT_TRUE(ReadingIndexOf(static_cast<PageButton>(i))) << "button " << i;
    for (int i = 0; i < PageEditCount; ++i) {
        const auto edit = static_cast<PageEdit>(i);
        // The parking box is the one edit that must have no index; the lookup then gives an empty
        // optional instead of a number.
        EXPECT_EQ(ReadingIndexOf(edit).has_value(), edit != PageEdit::OffPageFocus) << "box " << i;
    }
    // One is taken off for the parking box. A new switch, button or edit raises its count constant
    // and so must also be added to the reading order, or this fails.
    EXPECT_EQ(PageReadingOrder().size(), size_t{PageSwitchCount + PageEditCount - 1 + PageButtonCount});
}

TEST(PageAccess, NamesSayWhatEachControlSwitchesAndWhichAlarmItBelongsTo) {
    struct Case {
        PageControlKind kind;
        int id;
        std::string_view name;
    };
    // The ids come from three different enums and are cast to plain int, so an id means something
    // only together with its kind. Both alarms have a sound switch, which is why the expected
    // names spell out the alarm.
    const Case cases[] = {
        {PageControlKind::Switch, int(PageSwitch::ShowSecondHand), "Show red hand"},
        {PageControlKind::Switch, int(PageSwitch::RecurrentMonday), "Monday"},
        {PageControlKind::Switch, int(PageSwitch::RecurrentSound), "Weekday alarm sound"},
        {PageControlKind::Switch, int(PageSwitch::OneTimeSound), "One-time alarm sound"},
        {PageControlKind::Switch, int(PageSwitch::RecurrentEnabled), "Weekday alarm"},
        {PageControlKind::Edit, int(PageEdit::RecurrentTime), "Weekday alarm time"},
        {PageControlKind::Edit, int(PageEdit::OneTimeDate), "One-time alarm date"},
        {PageControlKind::Button, int(PageButton::Save), "OK"},
        {PageControlKind::Button, int(PageButton::OneTimeHibernate), "One-time alarm action Hibernate"},
        {PageControlKind::Button, int(PageButton::ChooseRecurrentSound), "Select weekday alarm sound file"},
    };
    for (const Case& c : cases) {
        // Without this flag a control absent from the order would pass unnoticed, because the
        // comparison of names would then never run.
        bool found = false;
        for (const PageControl& control : PageReadingOrder())
            if (control.kind == c.kind && control.id == c.id) {
                EXPECT_EQ(control.name, c.name);
                found = true;
            }
        EXPECT_TRUE(found) << c.name;
    }
}

// Column by column, top to bottom, a row left to right; OK last.
TEST(PageAccess, ReadingOrderFollowsThePage) {
    const auto order = PageReadingOrder();
    // OK is checked here by itself because the loop below leaves the last entry out. The order
    // must not be empty, as back() needs an entry.
    EXPECT_EQ(order.back().kind, PageControlKind::Button);
    EXPECT_EQ(order.back().AsButton(), PageButton::Save);
    // Looks at neighbours i - 1 and i and stops before the last entry: with five entries the pairs
    // are 0-1, 1-2 and 2-3. The pair that ends in OK is skipped, since OK comes last wherever it
    // lies on the page.
    for (size_t i = 1; i + 1 < order.size(); ++i) {
        const PageRect before = PlaceOf(order[i - 1]);
        const PageRect place = PlaceOf(order[i]);
        SCOPED_TRACE(std::string(order[i - 1].name) + " then " + std::string(order[i].name));
        // The column may stay or grow but never go back, so each column is read to its end before
        // the next begins.
        ASSERT_LE(column(before), column(place));
        // The next column may start higher up than the last one ended, so heights are compared
        // only within a column.
        if (column(before) != column(place)) continue;
        // Middles up to 12 apart count as one row, where the later control must lie further right;
        // otherwise it must lie lower. Middles of 100 and 112 are one row, 100 and 113 are two.
        const bool sameRow = std::abs(middleY(place) - middleY(before)) <= 12;
        EXPECT_TRUE(sameRow ? place.left > before.left : middleY(place) > middleY(before));
    }
}

// The three boxes that were the whole round before keep their order.
TEST(PageAccess, TimeAndDateBoxesKeepTheirOrder) {
    // The dereference needs both boxes to be in the reading order; the first test in this file
    // checks that they are.
    EXPECT_LT(*ReadingIndexOf(PageEdit::RecurrentTime), *ReadingIndexOf(PageEdit::OneTimeTime));
    EXPECT_LT(*ReadingIndexOf(PageEdit::OneTimeTime), *ReadingIndexOf(PageEdit::OneTimeDate));
}

TEST(PageAccess, TabRoundVisitsEveryControlOnceEachWay) {
    const int count = static_cast<int>(PageReadingOrder().size());
    // An empty position means that nothing has the focus yet: forwards the round is entered at the
    // first control, backwards at the last.
    EXPECT_EQ(NextInTabRound(std::nullopt, false), 0);
    EXPECT_EQ(NextInTabRound(std::nullopt, true), count - 1);
    EXPECT_EQ(NextInTabRound(count - 1, false), 0);
    EXPECT_EQ(NextInTabRound(0, true), count - 1);
    EXPECT_EQ(NextInTabRound(count + 3, false), 0) << "a stale index starts the round";
    // Each answer is fed back as the next position. With five controls, forwards gives 0, 1, 2, 3,
    // 4 and backwards 4, 3, 2, 1, 0. As many different values as steps means that no control was
    // met twice or missed.
    for (const bool backwards : {false, true}) {
        std::set<int> visited;
        // Starts empty so that the first step enters the round. After count steps the position is
        // therefore the last one visited, and one step more must wrap to the entry point.
        std::optional<int> at;
        for (int step = 0; step < count; ++step) {
            at = NextInTabRound(at, backwards);
            visited.insert(*at);
        }
        EXPECT_EQ(static_cast<int>(visited.size()), count);
        EXPECT_EQ(NextInTabRound(at, backwards), backwards ? count - 1 : 0) << "back to where it began";
    }
}

// The decision depends on two things only, the key and the kind of the focused control. Enter
// saves even with a button focused, so Space is the key that presses it; Escape and Tab give the
// same action with nothing focused as with a control.
TEST(PageAccess, KeysOnEachKindOfControl) {
    using A = PageKeyAction;
    using K = PageControlKind;
    struct Case {
        PageKey key;
        // Empty when no control has the focus; the failure message prints that as -1.
        std::optional<K> focused;
        A action;
    };
    const Case cases[] = {
        {PageKey::Space, K::Switch, A::Toggle},     {PageKey::Space, K::Button, A::Press},
        {PageKey::Space, K::Edit, A::None},         {PageKey::Space, std::nullopt, A::None},
        {PageKey::Enter, K::Switch, A::Save},       {PageKey::Enter, K::Edit, A::Save},
        {PageKey::Enter, K::Button, A::Save},       {PageKey::Enter, std::nullopt, A::Save},
        {PageKey::Escape, K::Edit, A::Close},       {PageKey::Escape, K::Switch, A::Close},
        {PageKey::Escape, std::nullopt, A::Close},  {PageKey::Tab, K::Button, A::NextControl},
        {PageKey::Tab, std::nullopt, A::NextControl}, {PageKey::ShiftTab, K::Edit, A::PreviousControl},
        {PageKey::Other, K::Switch, A::None},       {PageKey::Other, K::Button, A::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideKey(c.key, c.focused), c.action)
            << "key " << int(c.key) << " on " << (c.focused ? int(*c.focused) : -1);
}

// Role and default action follow from the kind alone, not from the single control. Toggle and
// Press are also what DecideKey answers to Space on a switch and on a button, so the two should
// change together.
TEST(PageAccess, RolesAndDefaultActions) {
    EXPECT_EQ(RoleOf(PageControlKind::Switch), AccessRole::CheckButton);
    EXPECT_EQ(RoleOf(PageControlKind::Edit), AccessRole::Text);
    EXPECT_EQ(RoleOf(PageControlKind::Button), AccessRole::PushButton);
    EXPECT_EQ(DefaultActionOf(PageControlKind::Switch), "Toggle");
    EXPECT_EQ(DefaultActionOf(PageControlKind::Button), "Press");
    EXPECT_EQ(DefaultActionOf(PageControlKind::Edit), "");
}

}  // namespace

namespace {

// Sets each look to Off outright, because the braces alone would give the enum's zero value,
// whichever look that is. The tests then switch on just the ones they need.
std::array<SwitchLook, PageSwitchCount> allOff() {
    std::array<SwitchLook, PageSwitchCount> looks{};
    looks.fill(SwitchLook::Off);
    return looks;
}

// The margin is added on all four sides, so the size grows by twice the margin while the centre
// stays: {10, 20, 12, 12} with margin 2 becomes {8, 18, 16, 16}.
PageRect grown(PageRect r, int margin) {
    return {r.left - margin, r.top - margin, r.width + 2 * margin, r.height + 2 * margin};
}

// A mouse user at normal contrast sees the page as it always was: no ring
// until the keyboard was used, and none for a box, which shows its caret.
TEST(PageRings, NormalContrastDrawsOnlyTheKeyboardsFocusOnADrawnControl) {
    auto looks = allOff();
    looks[int(PageSwitch::RecurrentMonday)] = SwitchLook::Monday;
    const int monday = *ReadingIndexOf(PageSwitch::RecurrentMonday);
    const int box = *ReadingIndexOf(PageEdit::RecurrentTime);
    // The arguments after the looks are the focused reading index, whether the keyboard was used,
    // and high contrast. Each of these three calls lacks one condition for a ring: keyboard use, a
    // focus, or a focus on something other than a box. Monday is checked throughout, which at
    // normal contrast earns no ring.
    EXPECT_TRUE(PageRings(looks, monday, false, false).empty());
    EXPECT_TRUE(PageRings(looks, std::nullopt, true, false).empty());
    EXPECT_TRUE(PageRings(looks, box, true, false).empty());
    const auto rings = PageRings(looks, monday, true, false);
    // Must stop the test on failure, as rings[0] is read next.
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].colour, RingColour::Dotted);
    EXPECT_EQ(rings[0].place, grown(SwitchPlace(PageSwitch::RecurrentMonday), 2));
}

TEST(PageRings, HighContrastRingsEachCheckedSwitchAndTheFocusWhateverTheKeyboardDid) {
    auto looks = allOff();
    looks[int(PageSwitch::RecurrentMonday)] = SwitchLook::Monday;
    looks[int(PageSwitch::RecurrentTuesday)] = SwitchLook::TuesdayOrThursday;
    looks[int(PageSwitch::ShowSecondHand)] = SwitchLook::On;
    const int box = *ReadingIndexOf(PageEdit::OneTimeDate);
    const auto rings = PageRings(looks, box, false, true);
    // The rings are copied into pairs so that the whole list can be compared at once, order
    // included.
    std::vector<std::pair<RingColour, PageRect>> got;
    for (const PageRing& ring : rings) got.emplace_back(ring.colour, ring.place);
    const PageRect hand = SwitchPlace(PageSwitch::ShowSecondHand);
    const PageRect monday = SwitchPlace(PageSwitch::RecurrentMonday);
    const PageRect tuesday = SwitchPlace(PageSwitch::RecurrentTuesday);
    const PageRect date = EditAt(PageEdit::OneTimeDate).place;
    // A checked switch gives two rings, Window on its own edge and WindowText one pixel further
    // out. The focus comes last with two Highlight rings, 2 and 3 pixels out, here even around an
    // edit box. Three checked switches and one focus make 3 * 2 + 2 = 8 rings.
    const std::vector<std::pair<RingColour, PageRect>> expected{
        {RingColour::Window, hand},       {RingColour::WindowText, grown(hand, 1)},
        {RingColour::Window, monday},     {RingColour::WindowText, grown(monday, 1)},
        {RingColour::Window, tuesday},    {RingColour::WindowText, grown(tuesday, 1)},
        {RingColour::Highlight, grown(date, 2)}, {RingColour::Highlight, grown(date, 3)}};
    EXPECT_EQ(got, expected);
    // Neighbouring weekdays' rings do not meet.
    EXPECT_LE(grown(monday, 1).left + grown(monday, 1).width, grown(tuesday, 1).left);
    // With no switch checked and no focus there is nothing to ring, even with both flags set.
    EXPECT_TRUE(PageRings(allOff(), std::nullopt, true, true).empty());
}

}  // namespace
