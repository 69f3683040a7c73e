#include "settings/settings_file.h"

namespace {

// Byte offsets of the stored fields.
enum Offset : std::size_t {
    StartWithWindowsAt = 0,
    ShowRedHandAt = 1,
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
    WindowLeftAt = 12,
    WindowTopAt = 16,
    ShowDateAt = 20,
    ShowAlarmAt = 21,
    SmoothMotionAt = 22,
    TellHoursAt = 23,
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

constexpr uint16_t Trailer = 1234;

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
    visit(b[StartWithWindowsAt], s.StartWithWindows);
    visit(b[ShowRedHandAt], s.ShowSecondHand);
    visit(b[ShowAmPmAt], s.ShowAmPm);
    visit(b[HourBeepsAt], s.HourBeeps);
    visit(b[RecurrentEnabledAt], s.Recurrent.Enabled);
    visit(b[RecurrentMessageAt], s.Recurrent.MessageOn);
    visit(b[RecurrentSoundAt], s.Recurrent.SoundOn);
    visit(b[RecurrentHourAt], s.Recurrent.Hour);
    visit(b[RecurrentMinuteAt], s.Recurrent.Minute);
    visit(b[StayOnTopAt], s.StayOnTop);
    visit(b[SkinIndexAt], s.SkinIndex);
    visit(b[SpareByteAt], s.SpareByte);
    visit(b[ShowDateAt], s.ShowDate);
    visit(b[ShowAlarmAt], s.ShowAlarm);
    visit(b[SmoothMotionAt], s.SmoothMotion);
    visit(b[TellHoursAt], s.TellHours);
    for (std::size_t day = 0; day < 7; ++day) visit(b[DayFlagsAt + day], s.Recurrent.DayFlags[day]);
    visit(b[OneTimeEnabledAt], s.OneTime.Enabled);
    visit(b[OneTimeMessageAt], s.OneTime.MessageOn);
    visit(b[OneTimeSoundAt], s.OneTime.SoundOn);
    visit(b[OneTimeHourAt], s.OneTime.Hour);
    visit(b[OneTimeMinuteAt], s.OneTime.Minute);
    visit(b[OneTimeMonthAt], s.OneTime.Month);
    visit(b[OneTimeDayAt], s.OneTime.Day);
}

}  // namespace

std::array<uint8_t, SettingsFileSize> EncodeSettingsFile(const ClockSettings& settings) {
    std::array<uint8_t, SettingsFileSize> bytes{};
    forEachByteField(bytes, settings, [](uint8_t& byte, uint8_t field) { byte = field; });
    putInt32(&bytes[WindowLeftAt], settings.WindowLeft);
    putInt32(&bytes[WindowTopAt], settings.WindowTop);
    bytes[TrailerAt] = static_cast<uint8_t>(Trailer & 0xFF);
    bytes[TrailerAt + 1] = static_cast<uint8_t>(Trailer >> 8);
    return bytes;
}

bool DecodeSettingsFile(std::span<const uint8_t> bytes, ClockSettings& settings) {
    if (bytes.size() != SettingsFileSize) return false;
    forEachByteField(bytes, settings, [](uint8_t byte, uint8_t& field) { field = byte; });
    settings.WindowLeft = getInt32(&bytes[WindowLeftAt]);
    settings.WindowTop = getInt32(&bytes[WindowTopAt]);
    return true;
}
