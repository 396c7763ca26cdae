/*
 * Turns an ad network's settings into journal entries, captions and the outcome of a load, for
 * both full-screen ads and banners. Nothing is stored here: each answer comes from the settings,
 * the clock and the random source at the moment of the call.
 */
#include "platform/standins/ad_network.h"

#include <array>

#include "platform/core/clocks.h"
#include "platform/core/random.h"
#include "platform/standins/answers.h"

namespace od {
namespace {

struct KindNames {
    const char* inJournal;
    const char* onScreen;
};

// Indexed by the value of `AdKind`, so the rows must keep that enum's order: `Interstitial` is 3
// and takes the fourth row. A kind without a row makes `at` throw.
constexpr std::array kKindNames{
    KindNames{"Banner", "Banner ad"},
    KindNames{"MedRect", "Rectangle ad"},
    KindNames{"OpenAd", "App-open ad"},
    KindNames{"Interestitial", "Interstitial ad"},
    KindNames{"RewardedVideo", "Rewarded video"},
    KindNames{"RewardedInterestitial", "Rewarded ad"},
};

} // namespace

void AdNetwork::record(std::string_view call, AdKind kind, Json params) const {
    journal().record(service, call, kKindNames.at(std::size_t(kind)).inJournal, std::move(params));
}

void AdNetwork::recordPaid(AdKind kind) const {
    record("paid", kind, {{"revenue", settings.revenue}});
}

std::string AdNetwork::caption(AdKind kind) const {
    return fmt::format("{}, {}", kKindNames.at(std::size_t(kind)).onScreen, title);
}

std::optional<std::string> AdNetwork::loadFailure() const {
    if (!networkIsUp()) return kNoNetwork;
    // Drawn only when online, so an offline load uses up no random number.
    if (!randomSource().chance(settings.fill)) return "No fill.";
    return std::nullopt;
}

bool AdNetwork::hasExpired(double loadedAt) const {
    // Without an expiry setting an ad never expires. Loaded at 100 with an expiry of 50, it is
    // measured against 150.
    return settings.expiry && hasReached(clocks().wallTime(), loadedAt + *settings.expiry);
}

} // namespace od
