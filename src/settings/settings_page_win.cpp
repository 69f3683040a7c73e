#include "settings/settings_page_win.h"

void TForm2::Create() {
    CreateForm({.className = L"TForm2",
                .caption = L"Settings",
                .style = WS_POPUP,
                .exStyle = WS_EX_TOPMOST,
                .bounds = {0, 0, 800, 600}});
}
