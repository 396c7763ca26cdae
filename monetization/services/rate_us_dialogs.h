#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace od {

class Button;
class TextLabel;

/// On the rate-us dialog's root: shows the one layout that is wanted. All four start hidden.
class RateUsOrientationManager : public Component {
public:
    Handle<SceneObject> LandscapeDialogType1;
    Handle<SceneObject> PortraitDialogType1;
    Handle<SceneObject> LandscapeDialogType2;
    Handle<SceneObject> PortraitDialogType2;

private:
    void onEnable() override;
};

/// On a five-star layout. Four stars or more lead on to the store's review.
class RateUSManager : public Component {
public:
    std::vector<Handle<SceneObject>> filledStars;
    Handle<TextLabel> NotNowButtonTxt;
    /// Submits, once a star has been chosen.
    Handle<Button> NotNowBtn;
    Handle<Button> CloseBtn;
    /// The dialog's root.
    Handle<SceneObject> parentObj;

    void onRateClicked(int stars);
    void closeButtonPressed();
    void closePanel();

private:
    void onEnable() override;
    void onDisable() override;
    void fillStars(int count);

    int mIndex = 0;
};

/// On each star's button.
class EmptyStarModel : public Component {
public:
    Handle<RateUSManager> manager;
    /// How many stars it stands for.
    int currentIndex = 0;

private:
    void onEnable() override;
    void onDisable() override;
};

/// On a layout that only asks for a review.
class RateUSManagerType2 : public Component {
public:
    Handle<Button> NotNowBtn;
    Handle<Button> ReviewButton;
    Handle<Button> CloseBtn;
    /// The dialog's root.
    Handle<SceneObject> parentObj;

    void onReviewClicked();
    void closePanel();

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace od
