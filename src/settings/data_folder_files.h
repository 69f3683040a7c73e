// What the settings need of the file system: whole files in the data folder,
// read at once and replaced at once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What reading a whole file found. A file that exists but cannot be read
// (held by another program, no permission) is told apart from a missing one:
// the first must not be replaced by defaults.
struct FileContent {
    enum class State { Read, Missing, TooLarge, Unreadable };
    State state = State::Missing;
    std::vector<uint8_t> bytes;  // only when Read
};

// How replacing a file ended, and when it failed, why.
enum class ReplaceOutcome {
    Replaced,
    InUse,         // another program holds it open and does not let it be replaced
    AccessDenied,  // no permission, or a read-only folder
    DiskFull,
    Failed,        // any other reason
};

class DataFolderFiles {
public:
    virtual ~DataFolderFiles() = default;

    virtual FileContent Read(std::string_view name) = 0;

    // Replaces the file with exactly these bytes, or leaves the old file as
    // it was and tells why.
    virtual ReplaceOutcome Replace(std::string_view name, std::span<const uint8_t> bytes) = 0;
};

// The system's ANSI code page, which the path file is written in.
class AnsiCodePage {
public:
    virtual ~AnsiCodePage() = default;
    // The text in the code page, or nothing when a character has no place in it.
    virtual std::optional<std::string> FromUtf8(std::string_view utf8) const = 0;
    virtual std::string ToUtf8(std::string_view ansi) const = 0;
};
