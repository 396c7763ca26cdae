#pragma once

#include "tools/playtest/sight.h"

// Which button a player who wants to finish the day would press. Each is empty when there is none.
namespace od {

enum class Claim {
    Plain,
    Double,
    Skip, ///< Asks for the video, and leaves it early.
};

constexpr std::string_view claimButtonName(Claim claim) {
    return claim == Claim::Plain ? "Claim" : "ClaimDouble";
}

/// The way past an ad, a dialog, the menu or a panel.
Element buttonPastInterruption(Claim claim);
/// The next step at the laptop or the printer, whichever has the player.
Element buttonAtStation();
/// Closes a window of the laptop.
Element buttonOutOfWindow();

} // namespace od
