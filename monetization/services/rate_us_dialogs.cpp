/*
 * Shows a rating layout to suit the orientation and the dialog type, and turns clicks into a
 * stored review value, logged events and a call for Google's review. Star buttons report their
 * count to the star panel, whose second button then changes from dismissing to submitting. The
 * panels add their button listeners when enabled and remove them when disabled.
 */
#include "monetization/services/rate_us_dialogs.h"

#include "monetization/core/quorvex.h"
#include "monetization/services/google_play_review_manager.h"
#include "platform/core/screen.h"
#include "platform/text/text_label.h"
#include "platform/ui/button.h"

namespace od {
namespace {

constexpr int kFewestGoodStars = 4;
constexpr const char* kSubmit = "Submit";

void noteRating() {
    quorvex().logEvent("UserRatedInGame");
    quorvex().setUserReviewValue(1);
}

void unbind(const Component& listener, std::initializer_list<Handle<Button>> buttons) {
    for (const Handle<Button>& button : buttons) {
        if (button) button->onClick.remove(listener);
    }
}

} // namespace

void RateUsOrientationManager::onEnable() {
    // Read once per showing: turning the device while the dialog is open does not swap the layout.
    const Orientation orientation = screen().orientation();
    const bool portrait =
        orientation == Orientation::Portrait || orientation == Orientation::PortraitUpsideDown;
    if (GooglePlayReviewManager::Instance()->ReviewDialogType == 1) {
        (portrait ? PortraitDialogType1 : LandscapeDialogType1)->show();
    } else {
        (portrait ? PortraitDialogType2 : LandscapeDialogType2)->show();
    }
}

void RateUSManager::onEnable() {
    fillStars(0);
    CloseBtn->onClick.add(*this, &RateUSManager::closePanel);
    NotNowBtn->onClick.add(*this, &RateUSManager::closeButtonPressed);
    NotNowButtonTxt->setText("Not Now");
}

void RateUSManager::onDisable() {
    unbind(*this, {CloseBtn, NotNowBtn});
}

void RateUSManager::fillStars(int count) {
    // A lower choice also clears stars: going from 5 to 2 leaves only the first two active.
    for (int i = 0; const auto& star : filledStars) star->setActive(i++ < count);
}

void RateUSManager::onRateClicked(int stars) {
    mIndex = stars;
    fillStars(stars);
    NotNowButtonTxt->setText(kSubmit);
}

void RateUSManager::closePanel() {
    object().hide();
    parentObj->hide();
}

void RateUSManager::closeButtonPressed() {
    closePanel();
    // The label doubles as the state: only a star click sets it to Submit, and enabling resets it,
    // so an mIndex left from an earlier showing is not submitted.
    if (NotNowButtonTxt->text() != kSubmit) return;
    noteRating();
    // Three stars are recorded and logged as bad; four also open Google's review.
    if (mIndex < kFewestGoodStars) return quorvex().logEvent("BadRatingGiven");
    quorvex().openReviewDialogByGoogle();
    quorvex().logEvent("GoodRatingGiven");
}

void EmptyStarModel::onEnable() {
    object().get<Button>()->onClick.add(*this, [this] { manager->onRateClicked(currentIndex); });
}

void EmptyStarModel::onDisable() {
    unbind(*this, {object().get<Button>()});
}

void RateUSManagerType2::onEnable() {
    CloseBtn->onClick.add(*this, &RateUSManagerType2::closePanel);
    NotNowBtn->onClick.add(*this, &RateUSManagerType2::closePanel);
    ReviewButton->onClick.add(*this, &RateUSManagerType2::onReviewClicked);
}

void RateUSManagerType2::onDisable() {
    unbind(*this, {CloseBtn, NotNowBtn, ReviewButton});
}

void RateUSManagerType2::onReviewClicked() {
    noteRating();
    quorvex().openReviewDialogByGoogle();
    // Hides both objects itself, since closePanel() would also log a cancelled rating.
    object().hide();
    parentObj->hide();
}

void RateUSManagerType2::closePanel() {
    object().hide();
    parentObj->hide();
    quorvex().logEvent("UserCancelledRating");
}

} // namespace od
