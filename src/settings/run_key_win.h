// The value "Orlimo" under ...\CurrentVersion\Run in either registry hive.
#pragma once

#include "settings/startup_entry.h"

class RunKeyWin : public RunKey {
public:
    std::optional<std::string> Read(RegistryHive hive) override;
    void Delete(RegistryHive hive) override;
    void Write(RegistryHive hive, const std::string& data) override;
};
