/*
 * Serves AdMob's ads from the settings: a load is answered after a delay, with an ad or an error.
 * Full-screen ads play on the `FullScreenStage`, while each banner view owns a `BannerSlot`; the
 * callbacks of both are passed on as events of the ad or view. Native ads are drawn into the
 * caller's holder and use the same delay, failures and revenue.
 */
#include "platform/standins/local_admob.h"

#include <array>
#include <cmath>

#include "platform/core/clocks.h"
#include "platform/core/screen.h"
#include "platform/standins/answers.h"
#include "platform/standins/banner_slot.h"
#include "platform/standins/full_screen_stage.h"

namespace od {
namespace {

// Indexed by the number of the `AdmobScreenPosition`, so the order must follow that enum: 2 gives
// the top left corner. A number above 6 makes `at` throw.
constexpr std::array kAdmobAnchors{anchor::kTop,      anchor::kBottom,     anchor::kTopLeft,
                                   anchor::kTopRight, anchor::kBottomLeft, anchor::kBottomRight,
                                   anchor::kCentre};

AdNetwork admobNetwork() {
    return {"admob", "network 2", servicesSettings().admob};
}

// Counts in millionths: a revenue of 0.0125 gives 12500. Rounding keeps a product just below a
// whole number from losing one.
AdmobValue impressionValue() {
    return {std::llround(servicesSettings().admob.revenue * 1e6), "USD"};
}

AdmobError admobError(const std::string& message) {
    return {message, "Test network: " + message};
}

// Good for one showing: `show` and `destroy` both spend it for good. It must be held by a
// `shared_ptr`, or `shared_from_this` throws.
class LocalAdmobAd : public AdmobAd, public std::enable_shared_from_this<LocalAdmobAd> {
public:
    explicit LocalAdmobAd(AdKind kind) : kind_(kind) {}

    bool canShow() const override { return !spent_ && !admobNetwork().hasExpired(loadedAt_); }
    void destroy() override { spent_ = true; }
    std::string responseInfo() const override { return admobNetwork().caption(kind_); }

    void show(Action onReward) override {
        // The callbacks share ownership, so the ad outlives a caller that drops it while it plays.
        const auto self = shared_from_this();
        perRun<FullScreenStage>().play({
            .network = admobNetwork(),
            .kind = kind_,
            .ready = canShow(),
            .failed = [self](const std::string& why) { self->failedToShow.emit(admobError(why)); },
            .opened = [self] { self->opened.emit(); },
            .paid =
                [self] {
                    self->impressionRecorded.emit();
                    self->paid.emit(impressionValue());
                },
            .clicked = [self] { self->clicked.emit(); },
            .rewarded = onReward ? std::move(onReward) : Action([] {}),
            .closed = [self] { self->closed.emit(); },
        });
        // Set after the call, as `canShow` is asked while the showing is put together. An ad that
        // fails to show is spent too.
        spent_ = true;
    }

private:
    AdKind kind_;
    // The ad is built when the load is answered, so its age does not include the load delay.
    double loadedAt_ = clocks().wallTime();
    bool spent_ = false;
};

class LocalAdmobView : public AdmobBannerView {
public:
    // The listener keeps a bare `this`, so the view must stay where it was built.
    LocalAdmobView(AdKind kind, Vec2 anchor) : slot_(admobNetwork(), kind, anchor, listener()) {}

    void load(const AdmobRequest& request) override {
        slot_.load(toJson(request.extras));
        slot_.show();
    }
    void show() override { slot_.show(); }
    void hide() override { slot_.hide(); }
    void destroy() override { slot_.destroy(); }

private:
    BannerSlot::Listener listener() {
        return {
            .loaded = [this] { loaded.emit(); },
            .failed = [this](const std::string& why) { loadFailed.emit(admobError(why)); },
            .paid = [this] { paid.emit(impressionValue()); },
            .clicked =
                [this] {
                    opened.emit();
                    closed.emit();
                },
        };
    }

    BannerSlot slot_;
};

} // namespace

void LocalAdmob::initialize(std::function<void(bool hasStatus)> done) {
    journal().record("admob", "initialize");
    answerAfter(*this, servicesSettings().admob.initDelay,
                [done] { done(!servicesSettings().admob.initFailure); });
}

void LocalAdmob::load(AdKind kind, const std::string& /*unit*/, const AdmobRequest& request,
                      LoadCallback done) {
    admobNetwork().record("load", kind, toJson(request.extras));
    // The settings are read when the delay is over, so a failure set in the meantime still counts.
    answerAfter(*this, servicesSettings().admob.loadDelay, [kind, done = std::move(done)] {
        if (const auto failure = admobNetwork().loadFailure())
            return done(nullptr, admobError(*failure));
        done(std::make_shared<LocalAdmobAd>(kind), {});
    });
}

std::shared_ptr<AdmobBannerView> LocalAdmob::createView(const std::string& /*unit*/, AdmobSize size,
                                                        AdmobScreenPosition position) {
    // Sizes other than the medium rectangle, adaptive ones included, count as banners.
    const AdKind kind = size == kMediumRectangle ? AdKind::MediumRectangle : AdKind::Banner;
    return std::make_shared<LocalAdmobView>(kind, kAdmobAnchors.at(std::size_t(position)));
}

AdmobSize LocalAdmob::anchoredAdaptiveSize() const {
    return {.kind = AdmobSize::Kind::AnchoredAdaptive, .width = screen().size.x};
}

std::string LocalAdmob::sampleUnit(AdKind kind) const {
    return fmt::format("sample-unit-{}", static_cast<int>(kind));
}

void LocalNativeAds::fill(NativeAdHolder& holder) {
    journal().record("native", "load");
    // Waits on the holder, which the steps refer to, and not on this service.
    answerAfter(holder, servicesSettings().admob.loadDelay, [&holder] {
        if (admobNetwork().loadFailure()) return holder.fillNotReceived.emit();
        Button& ad =
            drawSmallAd(holder.object(), holder.object().get<UiRect>()->size(), "Native ad");
        ad.onClick.add(holder, [&holder] { holder.clicked.emit(); });
        // Listeners hear of the ad before they hear of its value.
        holder.loaded.emit();
        journal().record("native", "paid", {}, {{"revenue", servicesSettings().admob.revenue}});
        holder.valuePaid.emit(impressionValue());
    });
}

} // namespace od
