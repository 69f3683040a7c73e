/*
 * Stands between the program's settings and the files in the data folder. A save puts its encoded
 * bytes in a queue with one slot per file name and then tries the whole queue, so saving one file
 * also retries the other. A read that meets an unreadable file bars its name from later saves, so
 * that guard covers a file only once it has been read.
 */
#include "settings/settings_store.h"

#include <utility>

#include "settings/path_file.h"
#include "settings/settings_file.h"

FileContent SettingsStore::ReadFile(std::string_view name) {
    FileContent content = files_.Read(name);
    if (content.state == FileContent::State::Unreadable) kept_.emplace(name);
    return content;
}

void SettingsStore::ReplaceFile(std::string_view name, std::span<const uint8_t> bytes) {
    if (kept_.contains(name)) return;
    // The bytes are copied because the buffer is the caller's and a retry may come long after it
    // is gone. A content still waiting under this name is overwritten, so an older one cannot be
    // written later.
    pending_.insert_or_assign(std::string(name), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    WritePending();
}

void SettingsStore::WritePending() {
    for (auto file = pending_.begin(); file != pending_.end();) {
        const ReplaceOutcome outcome = files_.Replace(file->first, file->second);
        if (outcome == ReplaceOutcome::Replaced) {
            file = pending_.erase(file);
            continue;
        }
        // Holds the first failure until it is fetched; later ones, of either file, do not displace
        // it.
        if (!told_ && !failureToTell_) failureToTell_ = SaveFailure{file->first, outcome};
        ++file;
    }
    if (pending_.empty()) failureToTell_.reset();  // written before the user heard of it
}

std::optional<SaveFailure> SettingsStore::TakeFailureToTell() {
    if (!failureToTell_) return std::nullopt;
    // Set only when a failure is handed over: one that a later save cleared first leaves the
    // single notice unused.
    told_ = true;
    return std::exchange(failureToTell_, std::nullopt);
}

std::string SaveFailureNotice(const SaveFailure& failure) {
    const std::string file = "\"" + failure.fileName + "\"";
    std::string why;
    switch (failure.reason) {
    case ReplaceOutcome::InUse: why = "another program has " + file + " open."; break;
    case ReplaceOutcome::AccessDenied: why = "Windows denied access to " + file + "."; break;
    case ReplaceOutcome::DiskFull: why = "the disk is full."; break;
    default: why = file + " could not be written."; break;
    }
    return "The settings could not be saved: " + why + " Orlimo tries again at the next save and when it ends.";
}

bool SettingsStore::ReadSettings(ClockSettings& settings) {
    const FileContent content = ReadFile(SettingsFileName);
    return content.state == FileContent::State::Read && DecodeSettingsFile(content.bytes, settings);
}

void SettingsStore::SaveSettings(const ClockSettings& settings) {
    ReplaceFile(SettingsFileName, EncodeSettingsFile(settings));
}

void SettingsStore::SaveAlarmPaths(const ClockSettings& settings) {
    const std::string text = EncodePathFile(settings, codePage_);
    ReplaceFile(PathFileName, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void SettingsStore::ReadAlarmPaths(ClockSettings& settings) {
    const FileContent content = ReadFile(PathFileName);
    DecodePathFile(content.state == FileContent::State::Read ? std::span<const uint8_t>(content.bytes)
                                                              : std::span<const uint8_t>{},
                   settings, codePage_);
}
