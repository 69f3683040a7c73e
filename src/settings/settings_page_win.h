// The settings page window, created hidden at start-up.
#pragma once

#include "platform/form_win.h"

class TForm2 : public Form {
public:
    void Create();
};
