#include "settings/settings_store.h"

#include "settings/path_file.h"
#include "settings/settings_file.h"

FileContent SettingsStore::read(std::string_view name) {
    FileContent content = files_.Read(name);
    if (content.state == FileContent::State::Unreadable) kept_.emplace(name);
    return content;
}

void SettingsStore::replace(std::string_view name, std::span<const uint8_t> bytes) {
    if (kept_.contains(name)) return;
    files_.Replace(name, bytes);
}

bool SettingsStore::ReadSettings(ClockSettings& settings) {
    const FileContent content = read(SettingsFileName);
    return content.state == FileContent::State::Read && DecodeSettingsFile(content.bytes, settings);
}

void SettingsStore::SaveSettings(const ClockSettings& settings) {
    replace(SettingsFileName, EncodeSettingsFile(settings));
}

void SettingsStore::SaveAlarmPaths(const ClockSettings& settings) {
    const std::string text = EncodePathFile(settings, codePage_);
    replace(PathFileName, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void SettingsStore::ReadAlarmPaths(ClockSettings& settings) {
    const FileContent content = read(PathFileName);
    DecodePathFile(content.state == FileContent::State::Read ? std::span<const uint8_t>(content.bytes)
                                                              : std::span<const uint8_t>{},
                   settings, codePage_);
}
