/*
 * Keeps track of the ad of each unit: a load is answered after a delay and leaves a load time in
 * `loadedAt_`, which `isReady` checks and `show` uses up. Banners live in `views_`, from
 * `createView` to `destroyView`. What happens to an ad is sent out through the events of its kind,
 * often by the actions that `sender` makes.
 */
#include "platform/standins/local_max.h"

#include <array>

#include "platform/core/clocks.h"
#include "platform/standins/answers.h"
#include "platform/standins/full_screen_stage.h"

namespace od {
namespace {

// Indexed by the number of the `AdKind`: 1 gives "MREC".
constexpr std::array kMaxFormats{"BANNER", "MREC", "APPOPEN", "INTER", "REWARDED"};
// Indexed by the number of the `MaxScreenPosition`; the centre, 3, comes before left and right.
constexpr std::array kMaxAnchors{anchor::kTopLeft,    anchor::kTop,    anchor::kTopRight,
                                 anchor::kCentre,     anchor::kLeft,   anchor::kRight,
                                 anchor::kBottomLeft, anchor::kBottom, anchor::kBottomRight};

} // namespace

void LocalMax::initialize() {
    journal().record(network_.service, "initialize", {}, setUp_);
    answerAfter(*this, network_.settings.initDelay, [this] { initialized.emit(); });
}

void LocalMax::showMediationDebugger() {
    journal().record(network_.service, "mediationDebugger");
}

void LocalMax::setCreativeDebuggerEnabled(bool enabled) {
    journal().record(network_.service, "creativeDebugger", {}, {{"enabled", enabled}});
}

void LocalMax::load(AdKind kind, const std::string& unit) {
    network_.record("load", kind);
    // A unit that is still loading gets no second answer, though the journal has both calls.
    if (!loading_.insert(unit).second) return;
    answerAfter(*this, network_.settings.loadDelay, [=, this] { finishLoad(kind, unit); });
}

void LocalMax::finishLoad(AdKind kind, const std::string& unit) {
    // Cleared before the events go out, so a listener may load the unit again at once.
    loading_.erase(unit);
    // An ad that is still ready is kept, with its old load time, and reported as loaded without
    // asking for a failure.
    if (!isReady(unit)) {
        if (const auto failure = network_.loadFailure())
            return events(kind).loadFailed.emit({unit, *failure, *failure});
        loadedAt_[unit] = clocks().wallTime();
    }
    events(kind).loaded.emit(infoOf(kind, unit));
}

bool LocalMax::isReady(const std::string& unit) const {
    const auto found = loadedAt_.find(unit);
    return found != loadedAt_.end() && !network_.hasExpired(found->second);
}

void LocalMax::show(AdKind kind, const std::string& unit) {
    perRun<FullScreenStage>().play({
        .network = network_,
        .kind = kind,
        .ready = isReady(unit),
        .failed =
            [=, this](const std::string& why) {
                events(kind).displayFailed.emit({unit, why, why});
            },
        .opened = sender(&MaxAdEvents::displayed, kind, unit),
        .paid = sender(&MaxAdEvents::revenuePaid, kind, unit),
        .clicked = sender(&MaxAdEvents::clicked, kind, unit),
        .rewarded = sender(&MaxAdEvents::rewardReceived, kind, unit),
        .closed = sender(&MaxAdEvents::hidden, kind, unit),
    });
    // Comes after `isReady` was asked for the showing. The unit must be loaded again even if its
    // ad failed to show.
    loadedAt_.erase(unit);
}

void LocalMax::createView(AdKind kind, const std::string& unit, MaxScreenPosition position) {
    const Vec2& place = kMaxAnchors.at(std::size_t(position));
    BannerSlot::Listener listener{
        .loaded = sender(&MaxAdEvents::loaded, kind, unit),
        .failed =
            [=, this](const std::string& why) {
                events(kind).loadFailed.emit({unit, why, why});
            },
        .paid = sender(&MaxAdEvents::revenuePaid, kind, unit),
        .clicked = sender(&MaxAdEvents::clicked, kind, unit),
    };
    // A unit that has a view keeps it, with its first kind and listener; it is moved to the new
    // place and loads again.
    BannerSlot& view =
        views_.try_emplace(unit, network_, kind, place, std::move(listener)).first->second;
    view.moveTo(place);
    view.load();
}

void LocalMax::setExtraParameter(const std::string& unit, const std::string& key,
                                 const std::string& value) {
    // Units without a view are ignored. The entry says banner, whatever kind the view is.
    if (views_.contains(unit)) network_.record("extraParameter", AdKind::Banner, {{key, value}});
}

void LocalMax::showView(const std::string& unit) {
    if (views_.contains(unit)) views_.at(unit).show();
}

void LocalMax::hideView(const std::string& unit) {
    if (views_.contains(unit)) views_.at(unit).hide();
}

void LocalMax::destroyView(const std::string& unit) {
    // Taken out of the map first, so the unit has no view by the time `destroy` runs.
    if (auto view = views_.extract(unit)) view.mapped().destroy();
}

MaxAdInfo LocalMax::infoOf(AdKind kind, const std::string& unit) const {
    return {unit, kMaxFormats.at(std::size_t(kind)), "TestNetwork", network_.settings.revenue};
}

Action LocalMax::sender(Event<const MaxAdInfo&> MaxAdEvents::*event, AdKind kind,
                        const std::string& unit) {
    // The unit is copied, as the action may run long after the caller's string is gone.
    return [=, this] { (events(kind).*event).emit(infoOf(kind, unit)); };
}

} // namespace od
