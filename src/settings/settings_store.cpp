#include "settings/settings_store.h"

#include "settings/path_file.h"
#include "settings/settings_file.h"

bool SettingsStore::ReadSettings(ClockSettings& settings) {
    const auto bytes = files_.Read(SettingsFileName, /*forWriting=*/true);
    return bytes && DecodeSettingsFile(*bytes, settings);
}

void SettingsStore::SaveSettings(const ClockSettings& settings) {
    files_.Replace(SettingsFileName, EncodeSettingsFile(settings));
}

void SettingsStore::SaveAlarmPaths(const ClockSettings& settings) {
    const std::string text = EncodePathFile(settings, codePage_);
    files_.Replace(PathFileName, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void SettingsStore::ReadAlarmPaths(ClockSettings& settings) {
    const auto bytes = files_.Read(PathFileName, /*forWriting=*/false);
    DecodePathFile(bytes ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>{}, settings,
                   codePage_);
}
