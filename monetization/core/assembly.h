#pragma once

#include "monetization/core/quorvex.h"

namespace od {

/// Makes the facade on a new root, with every manager under it; the two wrappers and the rewarded
/// interstitial's manager are hidden until they are wanted. Call it while the splash scene is being
/// built, and then fill in `QuorvexSettings`: the names, the ids, the backdrop and the two dialogs.
Quorvex& assembleQuorvex();

} // namespace od
