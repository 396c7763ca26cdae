/*
 * Runs the store's in-app review in two stages. `loadData` requests the review information, and
 * `ShowRateUsDialog` later launches the review with it. A launch uses the information up, even if
 * it ends in an error, and only another `loadData` can bring more.
 */
#include "monetization/services/google_play_review_manager.h"

#include "monetization/core/quorvex.h"

namespace od {

void GooglePlayReviewManager::loadData() {
    if (EnableInAppReview) startRoutine(loadAppReviewDialog());
}

Routine GooglePlayReviewManager::loadAppReviewDialog() {
    // Set before the wait, while the information arrives after it, so `ShowRateUsDialog` has to
    // test both.
    _reviewManager = &Run::get<StoreReview>();
    const auto request = _reviewManager->requestInfo();
    co_await answered(request);
    if (const StoreError& error = request->value().error) {
        log("inAppReviewDialog Error While Loading.: {}", *error);
    } else {
        _playReviewInfo = request->value().value;
    }
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
    if (!EnableInAppReview) {
        log("Cannot Show inApp Review its Disabled.");
        return false;
    }
    quorvex().pauseOpenAdsTemporarily();
    if (!_reviewManager || !_playReviewInfo) {
        log("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has "
            "Failed or Shown once.");
        return false;
    }
    // The true below means that a launch was started; its outcome is known only inside the
    // routine.
    startRoutine(showInAppReview());
    quorvex().enableOpenAdsWhichWereTemporarilyPaused();
    return true;
}

Routine GooglePlayReviewManager::showInAppReview() {
    log("inAppReviewDialog: Tyring to launch Review Dialog.");
    // Emptied before the wait, so a call made while the review is open finds nothing to launch.
    const auto flow = _reviewManager->launch(*std::exchange(_playReviewInfo, std::nullopt));
    co_await answered(flow);
    if (const StoreError& error = flow->value()) {
        log("inAppReviewDialog Error While Showing..: {}", *error);
        quorvex().logEvent("inAppReviewDialogFailed");
        co_return;
    }
    log("inAppReviewDialog Showing");
    quorvex().pauseOpenAdsTemporarily();
    quorvex().enableOpenAdsWhichWereTemporarilyPaused();
    quorvex().logEvent("inAppReviewDialogShown");
}

} // namespace od
