#include "alarms/alarm_message_win.h"

void TForm3::Create() {
    CreateForm({.className = L"TForm3",
                .caption = L"Alarm",
                .style = WS_POPUP,
                .exStyle = WS_EX_TOPMOST,
                .bounds = {0, 0, 200, 150}});
}
