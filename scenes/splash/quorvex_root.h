#pragma once

#include "monetization/core/quorvex.h"

namespace od {

/// Adds the whole monetization layer to the splash scene, as it is being built. The scenes must be
/// named "Splash" and "MainMenu".
Quorvex& addQuorvexRoot();

} // namespace od
