/*
 * Converts between UTF-8 and the system's ANSI code page by way of UTF-16, calling Windows twice
 * each time: once to measure, once to fill. The way to ANSI refuses text it cannot hold exactly.
 */
#include "settings/ansi_code_page_win.h"

#include <windows.h>

#include "platform/wide_text_win.h"

std::optional<std::string> SystemAnsiCodePage::FromUtf8(std::string_view utf8) const {
    const std::wstring wide = Widen(utf8);
    // Windows treats a source length of 0 as an error, so empty text is answered here.
    if (wide.empty()) return std::string{};
    const int size = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    // Without WC_NO_BEST_FIT_CHARS a letter missing from the code page could silently become a
    // similar one; with it the default character is used and usedDefault is set.
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr,
                                           0, nullptr, &usedDefault);
    // One character that does not fit rejects the whole text, before anything is converted.
    if (length <= 0 || usedDefault) return std::nullopt;
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, ansi.data(), length,
                        nullptr, &usedDefault);
    return ansi;
}

std::string SystemAnsiCodePage::ToUtf8(std::string_view ansi) const {
    if (ansi.empty()) return {};
    const int size = static_cast<int>(ansi.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), length);
    return Narrow(wide);
}
