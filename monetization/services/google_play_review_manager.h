#pragma once

#include <optional>

#include "monetization/core/manager.h"
#include "platform/services/store.h"

namespace od {

/// The store's in-app review, which can be launched once in a run.
class GooglePlayReviewManager : public Manager<GooglePlayReviewManager> {
public:
    bool EnableInAppReview = false;
    /// Which of the layer's own dialogs to show: 1 is the five stars, any other the prompt.
    int ReviewDialogType = 2;

    void loadData();
    /// False if the review is off, or its information has not loaded or has been used.
    bool ShowRateUsDialog();

private:
    Routine loadAppReviewDialog();
    Routine showInAppReview();

    StoreReview* _reviewManager = nullptr;
    std::optional<ReviewInfo> _playReviewInfo;
};

} // namespace od
