/*
 * Answers review and update requests from the services settings, without a store. Each request is
 * journalled first, then answered after the configured delay. A review takes two steps:
 * requestInfo() hands out a numbered ticket, and launch() accepts it once and opens a dialog,
 * whose buttons complete the result.
 */
#include "platform/standins/local_store.h"

#include "platform/core/application.h"
#include "platform/standins/answers.h"
#include "platform/standins/journal.h"
#include "platform/standins/views.h"

namespace od {
namespace {

// Being offline outranks the configured error: the answer is "ErrorNetwork" even if the settings
// ask for success.
StoreError unlessOffline(const StoreError& error) {
    return networkIsUp() ? error : "ErrorNetwork";
}

} // namespace

Pending<StoreResult<ReviewInfo>> LocalStoreReview::requestInfo() {
    const auto& settings = servicesSettings().review;
    journal().record("review", "request");
    return resultAfter(*this, settings.delay,
                       StoreResult<ReviewInfo>{unlessOffline(settings.loadError), {++issued_}});
}

Pending<StoreError> LocalStoreReview::launch(ReviewInfo info) {
    const auto& settings = servicesSettings().review;
    journal().record("review", "launch");
    // The first ticket is 1 and `used_` starts at 0, so 1 > 0 passes. Launching the same info
    // again compares 1 > 1 and ends in "ErrorInfoUsed".
    const StoreError error = info.ticket > used_ ? settings.showError : "ErrorInfoUsed";
    used_ = info.ticket;
    if (error) return resultAfter(*this, settings.delay, error);

    // Shared by the caller and both buttons. It stays empty, which means pending, until one of
    // them is pressed.
    auto result = std::make_shared<std::optional<StoreError>>();
    // Both buttons put in a default StoreError, so the caller cannot tell a rating from a refusal.
    const Action finish = [result] { result->emplace(); };
    openServiceDialog(fmt::format("Enjoying {}?", application().productName),
                      "The store would ask for your review here. Nothing is sent.",
                      {"ReviewLater", "Not now", finish}, {"ReviewSubmit", "Rate it", finish});
    return result;
}

Pending<StoreResult<UpdateInfo>> LocalStoreUpdate::requestInfo() {
    const auto& settings = servicesSettings().update;
    journal().record("update", "request");
    return resultAfter(*this, settings.delay,
                       StoreResult<UpdateInfo>{unlessOffline(settings.checkError)});
}

Pending<StoreError> LocalStoreUpdate::start(const UpdateInfo& /*info*/, UpdateOptions options) {
    const auto& settings = servicesSettings().update;
    journal().record("update", "start", {},
                     {{"flexible", options.flexible},
                      {"allowAssetPackDeletion", options.allowAssetPackDeletion}});
    return resultAfter(*this, settings.delay, StoreError(settings.completeError));
}

Pending<std::string> LocalStoreUpdate::complete() {
    const auto& settings = servicesSettings().update;
    journal().record("update", "complete");
    return resultAfter(*this, settings.delay, settings.completeError);
}

} // namespace od
