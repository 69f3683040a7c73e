// Keeps the start-with-Windows value "Orlimo" in the registry's Run key in
// step with the StartWithWindows option.
#pragma once

#include <optional>
#include <string>

enum class RegistryHive { CurrentUser, LocalMachine };

// The value "Orlimo" under the Run key of either hive. Failures are silent.
class RunKey {
public:
    virtual ~RunKey() = default;
    virtual std::optional<std::string> Read(RegistryHive hive) = 0;
    virtual void Delete(RegistryHive hive) = 0;
    virtual void Write(RegistryHive hive, const std::string& data) = 0;
};

class StartupEntry {
public:
    // Looks the value up in the current user's hive, then the machine's, and
    // remembers where it was found (the current user's when nowhere).
    StartupEntry(RunKey& runKey, std::string exePath);

    bool On() const { return on_; }

    // A change removes the value from both hives and, when on, writes the
    // quoted path into the remembered hive. No change does nothing, except
    // that an unquoted value naming this program is rewritten quoted.
    void Set(bool on);

private:
    std::string quotedPath() const { return '"' + exePath_ + '"'; }

    RunKey& runKey_;
    std::string exePath_;
    RegistryHive hive_ = RegistryHive::CurrentUser;
    std::optional<std::string> foundValue_;
    bool on_ = false;
};
