/*
 * Checks how placement records are read from JSON text and what the layer derives from them:
 * settings on the facade, the networks that are needed, and the network that serves each format.
 * Text gets in by two ways, through the patch and services given at launch, or straight into the
 * running reader, where a new text takes the place of the one before.
 */
#include "monetization/placements/placeholder_reader.h"

#include "monetization/remote_config/firebase_manager.h"
#include "tests/monetization/layer_test.h"

namespace od {
namespace {

using Placements = LayerTest;

// JSON ignores trailing white space, so the padding changes the length of a text and not its
// meaning.
std::string padded(std::string text) {
    return text.append(60, ' ');
}

TEST_F(Placements, RemoteTextThatDoesNotParseFallsBackToTheShippedDocument) {
    start(R"({"Configs": {"Config": {"SDKAdBreakTimer": 5}}})");
    ASSERT_EQ(quorvex().AdBreakTimer, 5);
    // The texts are, in order: cut off in a word, a number for a boolean, a number of 2^32 + 1
    // that would pass for 1 if cut to 32 bits, an array for an object, bytes that are not UTF-8, a
    // bare null, and arrays nested 200,000 deep, which could exhaust the stack of a recursive
    // parser.
    for (const std::string& text : {
             padded(R"({"GamePlay": {"Inter": {"Enabled": tr)"),
             padded(R"({"GamePlay": {"Inter": {"Enabled": 1}}})"),
             padded(R"({"GamePlay": {"Inter": {"Network": 4294967297}}})"),
             padded(R"({"GamePlay": [1]})"),
             padded("{\"GamePlay\": {\"Name\": \"\xFF\xFE\"}}"),
             padded("null"),
             "{\"Other\":" + std::string(200'000, '[') + std::string(200'000, ']') + '}',
         }) {
        SCOPED_TRACE(text.substr(0, 50));
        // Set anew each round, because the fallback leaves 180 behind and would hide a text that
        // changed nothing.
        quorvex().AdBreakTimer = 5;
        placements().setRemoteJson(text);
        EXPECT_EQ(quorvex().AdBreakTimer, 180);
        EXPECT_TRUE(placements().getPlceHolderObj(Placeholders::GamePlay)->Inter->Enabled);
    }
}

TEST_F(Placements, TheNetworksThatAreNeededFollowFromTheRecords) {
    launch();
    PlaceholderReader& reader = placements();
    reader.setRemoteJson(padded(R"({"Shop": {"Inter": {"Network": 1}, "RV": {"Network": 1}}})"));
    EXPECT_TRUE(reader.isMaxEnabled && reader.areInterMax);
    EXPECT_FALSE(reader.isAdmobEnabled || reader.areInterAdmob || reader.areRewardedMax);
    EXPECT_EQ(reader.getPlceHolderObj(Placeholders::Menu), nullptr);
    // The text does hold a record of this name, yet the lookup by it finds nothing.
    EXPECT_EQ(reader.getPlceHolderObj("Shop"), nullptr);

    // No record names AdMob here; the fail-over setting alone makes it needed, beside MAX.
    reader.setRemoteJson(
        R"({"Shop": {"Inter": {"Network": 1}}, "Configs": {"Config": {"ShowAdmobOnMaxFailOver": true}}})");
    EXPECT_TRUE(reader.isAdmobEnabled && reader.areInterAdmob && reader.areInterMax);
}

TEST_F(Placements, AnInstallFromGoogleMovesEveryFormatToAdmob) {
    start(
        R"({"Configs": {"Config": {"AdmobAdsForGoogleAdsUsers": true}}})",
        R"({"attribution": {"delay": 0.1, "conversion": {"af_status": "Non-organic", "media_source": "GoogleAds_int"}}})");
    EXPECT_EQ(book.count("max", "initialize"), 0);
    EXPECT_TRUE(placements().banner(&Placeholder::MedRect)->isOnAdmob());
    EXPECT_TRUE(quorvex().ShowInterestitial(Placeholders::GamePlay, "Spot"));
    EXPECT_EQ(book.count("admob", "show", "Interestitial"), 1);
}

TEST_F(Placements, BadLtvAndConversionTextsChangeNothing) {
    start(
        "{}",
        R"({"remote": {"values": {"LTVjson_Android": {"ltvjson": {"AdLTV_OneDay_Top10Percent": "x"}}}},
                    "attribution": {"conversion": "{\"af_status\": \"Non-org"}})");
    // The comparison is exact, so the expected value is the float widened to double; 0.035132
    // written as a double differs in its last digits.
    EXPECT_EQ(firebase().LtvDay1Top10, double{0.035132f});
    // The conversion text lacks its closing brace, yet attribution still completes, as an install
    // that is not from Google.
    EXPECT_TRUE(quorvex().isAttributionReady());
    EXPECT_FALSE(quorvex().isMediaSourceGoogle);
}

} // namespace

} // namespace od
