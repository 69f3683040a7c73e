// A sound bank stand-in that notes every start and can be told to fail.
#pragma once

#include <ostream>
#include <vector>

#include "alarms/sound_bank.h"

class RecordingSounds : public SoundStarter {
public:
    bool StartSound(SoundId player) override {
        attempts.push_back(player);
        if (failuresLeft > 0) {
            --failuresLeft;
            return false;
        }
        started.push_back(player);
        return true;
    }

    std::vector<SoundId> attempts;  // every call
    std::vector<SoundId> started;   // the calls that succeeded
    int failuresLeft = 0;          // this many calls fail first
};

// Failure messages name the player.
inline void PrintTo(SoundId player, std::ostream* out) { *out << SoundOf(player).name; }
