#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "monetization/core/layer_log.h"
#include "monetization/placements/placement_document.h"
#include "platform/core/run.h"
#include "platform/scene/routine.h"

namespace od {

/// Holds the placement document, local or remote. What its look-ups return may be null, and lasts
/// only until the next document is read.
class PlaceholderReader {
public:
    static constexpr std::string_view jsonFileName = "AdsConfig";
    static constexpr std::string_view SimpleBannerPlaceHolder = "BannerAds";
    static constexpr std::string_view MrectPlaceHolder = "Mrect";
    static constexpr std::string_view DoubleBannerPlaceholder = "DoubleBanners";
    static constexpr std::string_view OpenAdPlaceHolder = "OpenAds";
    static constexpr std::string_view RVInterPlaceholder = "RVInters";
    static constexpr std::string_view ConfigName = "Configs";

    /// Silent: the reader's messages go through the facade's log.
    static constexpr LayerLog log{.write = [](std::string_view /*line*/) {}};

    bool isMaxEnabled = false;
    bool isAdmobEnabled = false;
    bool areRewardedAdmob = false;
    bool areRewardedMax = false;
    bool areInterAdmob = false;
    bool areInterMax = false;
    bool areBannerAdmob = false;
    bool areBannerMax = false;

    static PlaceholderReader& Instance() { return perRun<PlaceholderReader>(); }
    /// The shipped document; empty if there is none.
    static std::string localText();

    /// Does all its work in its first step.
    Routine getfromFileAsync();
    /// Falls back to the local document if `text` does not parse.
    void setRemoteJson(std::string_view text);
    /// Derives the eight flags.
    void TraverseRoot(const Root* root);

    /// The "Default" group stands in for one that is missing or has no `Inter` record.
    Placeholder* getPlceHolderObj(Placeholders placement);
    Placeholder* getPlceHolderObj(std::string_view key);

    /// Single records. Where one is null, its format is off.
    const AdType* banner(Record which) { return recordOf(SimpleBannerPlaceHolder, which); }
    const AdType* openAd() { return recordOf(OpenAdPlaceHolder, &Placeholder::OpenAd); }
    const AdType* rvInter() { return recordOf(RVInterPlaceholder, &Placeholder::RVInter); }
    const AdType* config() { return recordOf(ConfigName, &Placeholder::Config); }
    const AdType* recordOf(std::string_view key, Record which);

private:
    void noteNetworks(const Placeholder& group, bool failOver);

    std::optional<Root> _root;
};

inline PlaceholderReader& placements() {
    return PlaceholderReader::Instance();
}

} // namespace od
