/*
 * Reads, writes and deletes one string value under the Run key of either registry hive. Each
 * method opens the key with only the access right it needs, hands the raw handle to a RegistryKey
 * and then works on that value. Failures raise no error: Read gives nullopt, while Delete and
 * Write simply return.
 */
#include "settings/run_key_win.h"

#include <windows.h>

#include <vector>

#include "platform/owned_handle_win.h"
#include "platform/wide_text_win.h"

namespace {

constexpr wchar_t RunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t ValueName[] = L"Orlimo";

HKEY rootOf(RegistryHive hive) {
    return hive == RegistryHive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

}  // namespace

std::optional<std::string> RunKeyWin::Read(RegistryHive hive) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(rootOf(hive), RunKeyPath, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    const RegistryKey key(opened);
    std::optional<std::string> value;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key.Get(), ValueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // The size is in bytes and registry text may lack its terminator, so one zeroed element is
        // added: 10 bytes give 5 + 1 elements.
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(key.Get(), ValueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                             &size) == ERROR_SUCCESS) {
            value = Narrow(data.data());
        }
    }
    return value;
}

void RunKeyWin::Delete(RegistryHive hive) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(rootOf(hive), RunKeyPath, 0, KEY_SET_VALUE, &opened) != ERROR_SUCCESS) return;
    const RegistryKey key(opened);
    RegDeleteValueW(key.Get(), ValueName);
}

void RunKeyWin::Write(RegistryHive hive, const std::string& data) {
    HKEY opened = nullptr;
    // Opens the key if it exists and creates it if not.
    if (RegCreateKeyExW(rootOf(hive), RunKeyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS)
        return;
    const RegistryKey key(opened);
    const std::wstring wide = Widen(data);
    // The length is in bytes and includes the terminator: 5 characters give 12.
    RegSetValueExW(key.Get(), ValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                   static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}
