#pragma once

#include "framework/screens/UIBase.h"

namespace tessaline {

// What the choices of the pop-ups over the board have in common. An ad's answer may come twice, or after the pop-up
// that asked for it has gone; these make that harmless.

/// Passes the interstitial gate and then dismisses `screen` with `followUp`, unless it has been left another way.
void DismissAfterAd(UIBase& screen, const std::string& placement, std::function<void()> followUp);

/// Passes the rewarded gate and then runs `reward`, once. It gets the screen, or none if that has been left meanwhile:
/// the player has earned the reward either way.
void RewardAfterAd(UIBase& screen, const std::string& placement, std::function<void(Handle<UIBase>)> reward);

struct Props {
    int trashBins = 0;
    int bombs = 0;
};

/// Passes the rewarded gate, dismisses `screen`, and resumes play with `props` more.
void ClaimProps(UIBase& screen, const std::string& placement, Props props);

/// Adds to the player's props and saves, with or without a board to show them on.
void GrantProps(Props props);

/// Puts the board's state back to play.
void ResumePlay();

/// Saves, destroys the board screen with every pop-up over it, waiting or not, and opens a full screen.
void LeaveBoardFor(const std::string& screen);

}  // namespace tessaline
