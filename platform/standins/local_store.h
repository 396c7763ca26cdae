#pragma once

#include "platform/core/handle.h"
#include "platform/services/store.h"

namespace od {

/// The review's buttons are "ReviewSubmit" and "ReviewLater".
class LocalStoreReview : public StoreReview, Tracked {
public:
    Pending<StoreResult<ReviewInfo>> requestInfo() override;
    Pending<StoreError> launch(ReviewInfo info) override;

private:
    int issued_ = 0;
    int used_ = 0;
};

/// There is never a newer version, so an update always ends in an error.
class LocalStoreUpdate : public StoreUpdate, Tracked {
public:
    Pending<StoreResult<UpdateInfo>> requestInfo() override;
    Pending<StoreError> start(const UpdateInfo& info, UpdateOptions options) override;
    Pending<std::string> complete() override;
};

} // namespace od
