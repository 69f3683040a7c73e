/*
 * Opens the file, checks its size against the limit, and only then allocates and reads. Each step
 * that fails records its code, and a single exit hands out both the code and the content; the file
 * handle closes itself on return.
 */
#include "platform/whole_file_win.h"

#include "platform/owned_handle_win.h"

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path, uint64_t maxBytes, DWORD* error) {
    DWORD failure = ERROR_SUCCESS;
    std::optional<std::vector<uint8_t>> content;
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        failure = GetLastError();
    } else {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file.Get(), &size)) {
            failure = GetLastError();
        } else if (size.QuadPart < 0 || static_cast<uint64_t>(size.QuadPart) > maxBytes) {
            // Refused before any buffer is allocated; a file of exactly maxBytes still passes.
            failure = ERROR_FILE_TOO_LARGE;
        } else {
            std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
            DWORD read = 0;
            const DWORD wanted = static_cast<DWORD>(bytes.size());
            // An empty file skips the read and gives an empty vector, which differs from the
            // nullopt of a failure. A read that succeeds but falls short, as when the file shrank
            // after it was measured, counts as failed; ERROR_READ_FAULT stands in when the system
            // has no code for it.
            if (bytes.empty() || (ReadFile(file.Get(), bytes.data(), wanted, &read, nullptr) && read == wanted))
                content = std::move(bytes);
            else
                failure = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_READ_FAULT;
        }
    }
    // Written on success too, as ERROR_SUCCESS, so the caller's old value never lingers.
    if (error) *error = failure;
    return content;
}
