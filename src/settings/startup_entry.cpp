/*
 * Reads the Run value at construction only and then works from memory: hive_, foundValue_ and on_
 * stand for the registry, which Set changes but does not read again.
 */
#include "settings/startup_entry.h"

#include <algorithm>
#include <cctype>

namespace {

// Windows paths compare without regard to letter case.
bool samePath(const std::string& a, const std::string& b) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold for
    // non-ASCII letters, hence unsigned char.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

}  // namespace

StartupEntry::StartupEntry(RunKey& runKey, std::string exePath)
    : runKey_(runKey), exePath_(std::move(exePath)) {
    for (RegistryHive hive : {RegistryHive::CurrentUser, RegistryHive::LocalMachine}) {
        auto value = runKey_.Read(hive);
        if (value && !value->empty()) {
            hive_ = hive;
            foundValue_ = std::move(value);
            on_ = true;
            return;
        }
    }
}

void StartupEntry::Set(bool on) {
    if (on == on_) {
        // An unquoted path with spaces could start another program first.
        if (on_ && foundValue_ && samePath(*foundValue_, exePath_)) {
            runKey_.Write(hive_, quotedPath());
            foundValue_ = quotedPath();
        }
        return;
    }
    runKey_.Delete(RegistryHive::CurrentUser);
    runKey_.Delete(RegistryHive::LocalMachine);
    foundValue_.reset();
    if (on) {
        // hive_ still names the hive where the constructor found the value, so one found in
        // LocalMachine goes back there.
        runKey_.Write(hive_, quotedPath());
        foundValue_ = quotedPath();
    }
    on_ = on;
}
