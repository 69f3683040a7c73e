/*
 * Converts the settings record to and from its fixed 40-byte image. Single-byte fields go through
 * one shared table, while the two window coordinates and the trailer are handled apart from it.
 * Encoding fills the whole image, and decoding checks only the length before it overwrites the
 * stored fields.
 */
#include "settings/settings_file.h"

namespace {

// Byte offsets of the stored fields.
enum Offset : std::size_t {
    StartWithWindowsAt = 0,
    ShowSecondHandAt = 1,
    ShowAmPmAt = 2,
    HourBeepsAt = 3,
    RecurrentEnabledAt = 4,
    RecurrentMessageAt = 5,
    RecurrentSoundAt = 6,
    RecurrentHourAt = 7,
    RecurrentMinuteAt = 8,
    StayOnTopAt = 9,
    SkinIndexAt = 10,
    SpareByteAt = 11,
    // The coordinates take four bytes each, 12 to 15 and 16 to 19, which is why the numbering
    // jumps here.
    WindowLeftAt = 12,
    WindowTopAt = 16,
    ShowDateAt = 20,
    ShowAlarmAt = 21,
    SmoothMotionAt = 22,
    TellHoursAt = 23,
    // Seven flags, one byte per day, fill 24 to 30.
    DayFlagsAt = 24,
    OneTimeEnabledAt = 31,
    OneTimeMessageAt = 32,
    OneTimeSoundAt = 33,
    OneTimeHourAt = 34,
    OneTimeMinuteAt = 35,
    OneTimeMonthAt = 36,
    OneTimeDayAt = 37,
    TrailerAt = 38,
};

// Stored low byte first: 1234 is 0x04D2, so byte 38 holds 0xD2 and byte 39 holds 0x04.
constexpr uint16_t Trailer = 1234;

// Shifting the unsigned bits fixes the byte order whatever the machine's own is; -2 is stored as
// FE FF FF FF.
void putInt32(uint8_t* at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t getInt32(const uint8_t* at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

// One table drives both directions, so the two can never disagree.
template <typename Bytes, typename Settings, typename Visit>
void forEachByteField(Bytes& b, Settings& s, Visit visit) {
    visit(b[StartWithWindowsAt], s.startWithWindows);
    visit(b[ShowSecondHandAt], s.showSecondHand);
    visit(b[ShowAmPmAt], s.showAmPm);
    visit(b[HourBeepsAt], s.hourBeeps);
    visit(b[RecurrentEnabledAt], s.recurrent.enabled);
    visit(b[RecurrentMessageAt], s.recurrent.messageOn);
    visit(b[RecurrentSoundAt], s.recurrent.soundOn);
    visit(b[RecurrentHourAt], s.recurrent.hour);
    visit(b[RecurrentMinuteAt], s.recurrent.minute);
    visit(b[StayOnTopAt], s.stayOnTop);
    visit(b[SkinIndexAt], s.skinIndex);
    visit(b[SpareByteAt], s.spareByte);
    visit(b[ShowDateAt], s.showDate);
    visit(b[ShowAlarmAt], s.showAlarm);
    visit(b[SmoothMotionAt], s.smoothMotion);
    visit(b[TellHoursAt], s.tellHours);
    for (std::size_t day = 0; day < 7; ++day) visit(b[DayFlagsAt + day], s.recurrent.dayFlags[day]);
    visit(b[OneTimeEnabledAt], s.oneTime.enabled);
    visit(b[OneTimeMessageAt], s.oneTime.messageOn);
    visit(b[OneTimeSoundAt], s.oneTime.soundOn);
    visit(b[OneTimeHourAt], s.oneTime.hour);
    visit(b[OneTimeMinuteAt], s.oneTime.minute);
    visit(b[OneTimeMonthAt], s.oneTime.month);
    visit(b[OneTimeDayAt], s.oneTime.day);
}

}  // namespace

std::array<uint8_t, SettingsFileSize> EncodeSettingsFile(const ClockSettings& settings) {
    std::array<uint8_t, SettingsFileSize> bytes{};
    // The lambda sets the direction: the side it takes by reference is the one written.
    forEachByteField(bytes, settings, [](uint8_t& byte, uint8_t field) { byte = field; });
    putInt32(&bytes[WindowLeftAt], settings.windowLeft);
    putInt32(&bytes[WindowTopAt], settings.windowTop);
    bytes[TrailerAt] = static_cast<uint8_t>(Trailer & 0xFF);
    bytes[TrailerAt + 1] = static_cast<uint8_t>(Trailer >> 8);
    return bytes;
}

bool DecodeSettingsFile(std::span<const uint8_t> bytes, ClockSettings& settings) {
    // Every offset used below is under 40, so this test also keeps the unchecked indexing in
    // range.
    if (bytes.size() != SettingsFileSize) return false;
    // Bytes are copied as they stand, with no range check on hours, months or the skin index.
    forEachByteField(bytes, settings, [](uint8_t byte, uint8_t& field) { field = byte; });
    settings.windowLeft = getInt32(&bytes[WindowLeftAt]);
    settings.windowTop = getInt32(&bytes[WindowTopAt]);
    return true;
}
