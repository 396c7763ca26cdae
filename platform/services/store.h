#pragma once

#include <optional>
#include <string>

#include "platform/services/service.h"

namespace od {

/// The name of what went wrong in a request to the store; none for a success.
using StoreError = std::optional<std::string>;

template <class Value>
struct StoreResult {
    StoreError error;
    Value value;
};

/// Good for one launch of the review.
struct ReviewInfo {
    int ticket = 0;
};

class StoreReview : public Service {
public:
    virtual Pending<StoreResult<ReviewInfo>> requestInfo() = 0;
    virtual Pending<StoreError> launch(ReviewInfo info) = 0;
};

struct UpdateInfo {
    std::optional<int> stalenessDays;
    int priority = 0;
};

struct UpdateOptions {
    bool flexible = true;
    bool allowAssetPackDeletion = false;
};

class StoreUpdate : public Service {
public:
    virtual Pending<StoreResult<UpdateInfo>> requestInfo() = 0;
    virtual Pending<StoreError> start(const UpdateInfo& info, UpdateOptions options) = 0;
    /// Answers only with an error: a success restarts the application.
    virtual Pending<std::string> complete() = 0;
};

} // namespace od
