/*
 * Runs one banner or rectangle as a set of flags, with `redraw` rebuilding the view from them
 * after each change. A load is answered after the configured delay, and a timer started by the
 * constructor asks for new ones. Delayed work is owned by the slot, so it ends with it.
 */
#include "platform/standins/banner_slot.h"

#include <utility>

#include "platform/core/application.h"
#include "platform/standins/answers.h"

namespace od {
namespace {

constexpr double kRefreshSeconds = 30;
constexpr Vec2 kBannerSize{480, 75};
constexpr Vec2 kRectangleSize{450, 375};

} // namespace

BannerSlot::BannerSlot(const AdNetwork& network, AdKind kind, Vec2 anchor, Listener listener)
    : network_(network), kind_(kind), anchor_(anchor), listener_(std::move(listener)) {
    scheduleRefresh();
}

void BannerSlot::load(Json params) {
    if (destroyed_ || std::exchange(loading_, true)) return;
    network_.record("load", kind_, std::move(params));
    answerAfter(*this, network_.settings.loadDelay, [this] { finishLoad(); });
}

void BannerSlot::show() {
    if (destroyed_ || std::exchange(shown_, true)) return;
    network_.record("show", kind_);
    redraw();
}

void BannerSlot::hide() {
    if (!std::exchange(shown_, false)) return;
    network_.record("hide", kind_);
    redraw();
}

void BannerSlot::moveTo(Vec2 anchor) {
    anchor_ = anchor;
    redraw();
}

void BannerSlot::destroy() {
    if (std::exchange(destroyed_, true)) return;
    // `hide` does not test `destroyed_`, so it still takes the view down here; `retire` comes last
    // and drops the callbacks still pending.
    hide();
    network_.record("destroy", kind_);
    retire();
}

// A listener may destroy the slot, so each is called through a copy, and last.
void BannerSlot::finishLoad() {
    // Cleared before any listener runs, so that a listener may call `load` again at once. A
    // failure leaves an earlier ad loaded and on screen.
    loading_ = false;
    if (const auto failure = network_.loadFailure())
        return std::function(listener_.failed)(*failure);
    loaded_ = owesPayment_ = true;
    redraw();
    std::invoke(Action(listener_.loaded));
}

void BannerSlot::scheduleRefresh() {
    answerAfter(*this, kRefreshSeconds, [this] {
        // A tick while hidden or out of focus skips the load, but the timer is armed again
        // regardless.
        if (shown_ && application().hasFocus()) load();
        scheduleRefresh();
    });
}

void BannerSlot::redraw() {
    if (view_) std::exchange(view_, {})->destroy();
    if (!shown_ || !loaded_) return;

    const Vec2 size = kind_ == AdKind::Banner ? kBannerSize : kRectangleSize;
    view_ =
        openBannerView(anchor_, size, network_.caption(kind_), ownedBy(*this, listener_.clicked));
    answerAfter(*this, 0, [this] {
        // Several redraws may each post this, but the first to find the slot shown clears the
        // debt. `shown_` is tested first, so an ad hidden too soon still owes its payment at the
        // next show.
        if (!shown_ || !std::exchange(owesPayment_, false)) return;
        network_.recordPaid(kind_);
        std::invoke(Action(listener_.paid));
    });
}

} // namespace od
