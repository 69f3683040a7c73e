// What Windows reports about waking for an alarm, read from the power
// library found at run time: it loads only when asked, after start-up, and
// a system without a function simply leaves that answer out.
#pragma once

#include "alarms/wake_readiness.h"

class SystemPowerQuery : public PowerQuery {
public:
    PowerReport Read() override;
};
