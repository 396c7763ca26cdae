#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/routine.h"

namespace od {

/// An outside SDK, reached through `Run::get`. Unless its interface says otherwise it is used on
/// the main thread, and answers there on a later frame.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

/// A request for a routine to wait on. It holds a value once it has been answered.
template <class Result>
using Pending = std::shared_ptr<const std::optional<Result>>;

template <class Result>
Wait answered(Pending<Result> request) {
    return until([request] { return request->has_value(); });
}

/// Keys and their texts, in order.
using TextMap = std::vector<std::pair<std::string, std::string>>;

enum class AdKind {
    Banner,
    MediumRectangle,
    AppOpen,
    Interstitial,
    Rewarded,
    RewardedInterstitial
};

} // namespace od
