/*
 * Decides whether the player may be asked for a rating, and runs the store's update flow as
 * coroutines. A review value in the preferences links the gate here to the rating dialogs, which
 * write it. The update check stops at an error, or else hands its result to a second routine that
 * keeps open ads paused while the update request is pending.
 */
#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"
#include "monetization/services/google_play_review_manager.h"
#include "platform/storage/prefs.h"

namespace od {

// True means that a dialog was asked for, not that the player rated.
bool Quorvex::ShowRateUsDialog(int level) {
    if (firebase().isQualityPoor()) return false;
    GooglePlayReviewManager& review = *GooglePlayReviewManager::Instance();
    if (!review.EnableInAppReview) {
        log("Review System is Disabled.");
        return false;
    }
    log("Review System is Enabled. Starting Review Logic.");
    // Any value but 0 counts as reviewed; the rating dialogs store 1.
    if (getUserReviewValue() != 0) {
        log("Cannot Show Review, Already done by User.");
        return false;
    }
    // Only an exact match passes: with UserReviewLevelNo at 5, level 6 is refused just like level
    // 4.
    if (level != UserReviewLevelNo) {
        log("Level Not Matched.Rating Dialog will not be shown.{}/{}", level, UserReviewLevelNo);
        return false;
    }

    log("Level Matched.Trying to Show Rating Dialog");
    if (byPassCutomRateUsDialog) {
        review.ShowRateUsDialog();
    } else {
        RateUsDialog->show();
    }
    return true;
}

void Quorvex::setUserReviewValue(int value) {
    prefs().setInt("userhasreviewed", value);
}

int Quorvex::getUserReviewValue() const {
    return prefs().getInt("userhasreviewed");
}

void Quorvex::startCheckingForAnUpdate() {
    UpdateCheckCoroutine = startRoutine(checkForUpdate());
}

Routine Quorvex::checkForUpdate() {
    const auto request = Run::get<StoreUpdate>().requestInfo();
    co_await answered(request);
    if (const StoreError& error = request->value().error) {
        log("App Update Check Failed with Error: {}", *error);
        co_return;
    }
    const UpdateInfo info = request->value().value;
    log("App Update Check is Successful.Starting Update Logic with Staneless Days: {} and Priroty: "
        "{}",
        info.stalenessDays ? std::to_string(*info.stalenessDays) : "", info.priority);
    co_await runUpdate(info);
}

// Takes the info by value, so that the coroutine holds its own copy across its waits.
Routine Quorvex::runUpdate(UpdateInfo appUpdateInfoResult) {
    StoreUpdate& appUpdateManager = Run::get<StoreUpdate>();
    const UpdateOptions appUpdateOptions{.flexible = true, .allowAssetPackDeletion = false};
    const auto update = appUpdateManager.start(appUpdateInfoResult, appUpdateOptions);
    log("App Update Started.");
    pauseOpenAdsTemporarily();
    co_await answered(update);
    log("App Update Finished.");

    // Open ads come back before complete() is awaited, so that this second wait cannot hold them
    // off.
    enableOpenAdsWhichWereTemporarilyPaused();
    const auto completion = appUpdateManager.complete();
    co_await answered(completion);
    log("Update Failed with Error: {}", completion->value());
}

} // namespace od
