// The open-file dialog: the filter list in the form the dialog reads, a
// buffer long enough for any path, and the flags the program relies on.
// Its library loads when a file is first chosen, not at every start: with
// it come the shell's folder views and the printer spooler, a few MB that a
// clock which only shows the time never needs.
#include "platform/file_dialog_win.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "platform/ui_apartment_win.h"

std::optional<std::wstring> ChooseFileToOpen(HWND owner, std::wstring_view title, std::wstring_view filter,
                                             std::wstring_view initialPath) {
    std::wstring filters(filter);
    for (wchar_t& c : filters)
        if (c == L'|') c = L'\0';
    filters.push_back(L'\0');  // the list ends with two
    const std::wstring titleText(title);

    std::vector<wchar_t> name(32768, L'\0');
    initialPath.copy(name.data(), std::min(initialPath.size(), name.size() - 1));

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filters.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrTitle = titleText.c_str();
    // No "must exist" flags: the name of a file that does not exist is taken as typed.
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    EnterUiApartment();
    if (!GetOpenFileNameW(&ofn)) return std::nullopt;
    return std::wstring(name.data());
}
