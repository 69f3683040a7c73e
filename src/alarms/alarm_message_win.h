// The alarm message window, created hidden at start-up.
#pragma once

#include "platform/form_win.h"

class TForm3 : public Form {
public:
    void Create();
};
