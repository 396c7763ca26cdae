#pragma once

#include "platform/text/text_label.h"
#include "platform/ui/image.h"

namespace od {

/// The splash screen's bar and dots. When the menu follows is for the ad layer's start-up to say.
class SplashScreenController : public Component {
public:
    Handle<TextLabel> loadingText;
    int count = 0;
    /// These two may be empty.
    Handle<Image> FillBar;
    /// Rides along the bar.
    Handle<Image> movingImage;
    Handle<UiRect> movingImageRect;
    Handle<SceneObject> Logo;
    Handle<UiRect> LogoRect;

    /// Drops the logo in, spins it once and leaves it bobbing.
    void LogoAnimation();

private:
    void onStart() override;
    void rideBar();
};

} // namespace od
