// What a player is told when a link cannot be made or has ended.
#pragma once

#include "engine/platform/local_network.hpp"

namespace snooker::wifi {

// The text goes to the player as it stands, in the lobby note, the end popup or the search popup,
// so each is a whole sentence.
constexpr std::string_view explain(engine::LinkFailure failure) {
    using enum engine::LinkFailure;
    switch (failure) {
        case PortInUse: return "Another game is hosting on this device. End it, then try again.";
        case BadPortSetting:
            return "Wi-Fi play cannot start: in the services file, localNetwork.port must be a "
                   "whole number from 0 to 65535.";
        case BadAddress: return "That is not an address. An address looks like 192.168.1.20.";
        case NoAnswer: return "No game found at that address.";
        case Full: return "That game is full.";
        case OtherVersion: return "That device has another version of the game.";
        case PeerLeft: return "The other player has left.";
        // This case leaves the switch instead of returning, so it shares the last text with a
        // value that matches no case.
        case PeerLost: break;
    }
    return "The connection to the other player was lost.";
}

}  // namespace snooker::wifi
