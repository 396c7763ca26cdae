/*
 * Exercises the banner, the rectangle, the second banner and native ads against fake ad networks
 * whose calls are recorded in book. A test starts the layer with a patch to the ads document and,
 * where needed, one to the services, then shows and hides ads and reads back loads, payments and
 * events. In the document, network 1 is MAX and network 2 is AdMob. Loading takes time, so the
 * order of show, hide and waiting is often the very thing under test.
 */
#include "monetization/ads/quorvex_native_ads_handler.h"
#include "platform/ui/elements.h"
#include "tests/monetization/layer_test.h"

namespace od {
namespace {

using Banners = LayerTest;

// Gives all three formats the same network. The config argument is pasted inside the braces of the
// Config object, so it must be bare key and value pairs. Doubled braces are literal ones for fmt.
std::string everyBannerOn(int network, std::string_view config = "") {
    return fmt::format(
        R"({{"BannerAds": {{"SimpleBanner": {0}, "MedRect": {0}, "DoubleBanners": {0}}}, "Configs": {{"Config": {{{1}}}}}}})",
        fmt::format(R"({{"Enabled": true, "Network": {}}})", network), config);
}

// Pairs a format's show with its hide. The lambdas below capture nothing, so they convert to plain
// function pointers and the table can be constexpr.
struct BannerFormat {
    void (*show)();
    void (Quorvex::*hide)();
};

constexpr std::array kBannerFormats{
    BannerFormat{[] { quorvex().showLatestBanner(); }, &Quorvex::hideBanner},
    BannerFormat{[] { quorvex().showLatestBigBanner(); }, &Quorvex::hideBigBanner},
    BannerFormat{[] { quorvex().showSecondBanner({}, {}, {}); }, &Quorvex::hideSecondBanner},
};

TEST_F(Banners, EachShowsPaysHidesAndShowsAgainOnBothNetworks) {
    for (const int network : {1, 2}) {
        for (const auto& [show, hide] : kBannerFormats) {
            start(everyBannerOn(network));
            show();
            (quorvex().*hide)();
            // The ad finishes loading after its hide, and must not appear then.
            runFor(1s);
            EXPECT_FALSE(onScreen("TestAd")) << "hidden before it had loaded";

            show();
            runFor(1s);
            EXPECT_TRUE(onScreen("TestAd"));
            (quorvex().*hide)();
            // The stay off screen is long enough for refreshes to come due, yet the single payment
            // must remain the only one.
            runFor(70s);
            EXPECT_FALSE(onScreen("TestAd"));
            EXPECT_THAT(book.events("AdPaid"), SizeIs(1));
            EXPECT_EQ(book.count("attribution", "adRevenue"), 1);

            show();
            runFor(1s);
            EXPECT_TRUE(onScreen("TestAd"));
        }
    }
}

TEST_F(Banners, AdmobTakesOverFromMaxExceptForTheSecondBanner) {
    start(everyBannerOn(1), R"({"max": {"fill": 0}})");
    // Drops what the start itself recorded, so that only the three shows are counted.
    book.clear();
    for (const BannerFormat& format : kBannerFormats) format.show();
    runFor(2s);
    EXPECT_THAT(book.column<std::string>("name", "admob", "paid"),
                ElementsAre("Banner", "MedRect"));
    EXPECT_EQ(book.events("AdFailedToShow").at(0)["AdFailedReason"], "No fill.");
}

TEST_F(Banners, AdmobStandsInForMaxUnlessTheRectangleHasBeenHidden) {
    // The banner, too, gives way to a hide of the rectangle that no show has undone since.
    const struct {
        bool banner;
        bool hiddenBefore;
        bool hiddenAfter;
        bool standsIn;
    } cases[] = {{true, false, false, true},
                 {true, true, false, false},
                 {true, false, true, false},
                 {false, false, false, true},
                 {false, true, false, true}};
    for (const auto& claim : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", claim.banner, claim.hiddenBefore, claim.hiddenAfter));
        start(everyBannerOn(1), R"({"max": {"fill": 0}})");
        // In the second row this hide keeps AdMob from loading the banner. In the last row the
        // rectangle's own show comes after it and lifts it, so one load is expected.
        if (claim.hiddenBefore) quorvex().hideBigBanner();
        claim.banner ? quorvex().showLatestBanner() : quorvex().showLatestBigBanner();
        if (claim.hiddenAfter) quorvex().hideBigBanner();
        runFor(2s);
        EXPECT_EQ(book.count("admob", "load", claim.banner ? "Banner" : "MedRect"),
                  claim.standsIn ? 1 : 0);
    }
}

TEST_F(Banners, AFailedSecondBannerCannotComeBackOnARefresh) {
    start("{}", R"({"admob": {"fill": 0}})");
    quorvex().showSecondBanner({}, {}, {});
    runFor(1s);
    quorvex().hideSecondBanner();
    // Ads become available only after the failed banner was hidden. If anything of it were still
    // refreshing, the next 40 s would bring an ad up.
    servicesSettings().admob.fill = 1;
    runFor(40s);
    EXPECT_FALSE(onScreen("TestAd"));
    EXPECT_EQ(book.count("admob", "destroy", "Banner"), 1);
}

TEST_F(Banners, TheCollapsibleSideFollowsTheRectangleAndAClickPausesOpenAds) {
    start(
        R"({"BannerAds": {"SimpleBanner": {"Enabled": true, "Network": 2}}, "Configs": {"SimpleBanner": {"ExpandableBanner": true}}})");
    quorvex().ShowBanner(Placeholders::Menu, "Top", {}, AdmobScreenPosition::Top, {}, true);
    // The position passed in is the top, and the request still asks for the bottom as the side to
    // collapse to.
    EXPECT_THAT(book.find("admob", "load", "Banner"),
                ElementsAre(IsJson(R"({"collapsible": "bottom"})")));
    press("TestAd");
    EXPECT_THAT(book.events("AdClick"), SizeIs(1));
    EXPECT_TRUE(quorvex().isOpenAdsPaused());
}

TEST_F(Banners, AnEarlySessionGetsNoneAndNoReport) {
    start(R"({"BannerAds": {"MedRect": {"StartFromSession": 2}}})");
    quorvex().showLatestBigBanner();
    EXPECT_EQ(book.count("max", "load", "MedRect"), 0);
    // A banner held back by the session number is not reported as a request either.
    EXPECT_THAT(book.events("ShowAdRequested"), IsEmpty());
}

TEST_F(Banners, RevenueThatIsKeptFromAttributionGoesOutAsACustomEvent) {
    const auto expected = {
        R"({"af_revenue": "0.0040000000", "ad_network": "TestNetwork", "ad_format": "MedRect"})",
        R"({"af_revenue": "0.0030000000", "af_currency": "USD", "ad_network": "AdMob", "ad_format": "MedRect"})"};
    // The entries are in network order, MAX and then AdMob, and the counter moves on inside the
    // call to start. Only the AdMob entry carries a currency.
    for (int network = 1; const char* values : expected) {
        start(everyBannerOn(network++, R"("LogBannerDataToMMP": false)"));
        quorvex().showLatestBigBanner();
        runFor(1s);
        EXPECT_THAT(book.find("attribution", "event", "ad_revenue"), ElementsAre(IsJson(values)));
        EXPECT_THAT(book.events("AdPaid"), IsEmpty());
    }
}

TEST_F(Banners, ANativeAdRunsOnlyIfTheDocumentEnablesIt) {
    for (const bool enabled : {false, true}) {
        // fmt prints a bool as true or false, which is also valid JSON.
        start(fmt::format(R"({{"Configs": {{"Config": {{"EnableNativeAds": {}}}}}}})", enabled));
        SceneObject& canvas = addCanvas("Menu", 0);
        SceneObject& holder = addArea(canvas, "Holder", centred({0, 0}, {400, 300}));
        holder.hide();
        canvas.add<Quorvex_NativeAdsHandler>().nativeAdHolder = holder.add<NativeAdHolder>();
        runFor(1s);
        EXPECT_EQ(onScreen("TestAd"), enabled);
    }
    // The enabled case runs last, so the payment read here is its own.
    const Json paid = book.events("AdPaid").at(0);
    EXPECT_EQ(paid["Placeholder"], "Menu");
    EXPECT_EQ(paid["Currency"], "N.A");
}

} // namespace

} // namespace od
