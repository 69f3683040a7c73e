// A sound bank stand-in that notes every start and can be told to fail.
#pragma once

#include <ostream>
#include <vector>

#include "alarms/sound_bank.h"

class RecordingPlayers : public PlayerStarter {
public:
    bool StartPlayer(Player player) override {
        attempts.push_back(player);
        if (failuresLeft > 0) {
            --failuresLeft;
            return false;
        }
        started.push_back(player);
        return true;
    }

    std::vector<Player> attempts;  // every call
    std::vector<Player> started;   // the calls that succeeded
    int failuresLeft = 0;          // this many calls fail first
};

// Failure messages name the player.
inline void PrintTo(Player player, std::ostream* out) { *out << SoundOf(player).name; }
