/*
 * Keeps the current placement document and answers look-ups into it. A local or remote text is
 * parsed, stored in _root and walked by TraverseRoot, which derives the network flags; the local
 * path then also copies the settings out. Look-ups return pointers into _root and, when the AdMob
 * override is on, may rewrite the networks stored there, so they are not pure reads.
 */
#include "monetization/placements/placeholder_reader.h"

#include <algorithm>
#include <initializer_list>

#include "monetization/core/quorvex.h"
#include "monetization/placements/settings_copy.h"
#include "platform/core/assets.h"

namespace od {
namespace {

// In bytes. A shorter remote text is dropped before parsing, and the current document stays
// without a fallback to the local one.
constexpr std::size_t kShortestRemoteText = 50;
constexpr auto kBannerRecords = {&Placeholder::SimpleBanner, &Placeholder::MedRect,
                                 &Placeholder::DoubleBanners};

// True if a record that is present names this network. Enabled plays no part here.
bool uses(const Placeholder& group, std::initializer_list<Record> records, int network) {
    return std::ranges::any_of(
        records, [&](Record which) { return group.*which && (group.*which)->Network == network; });
}

/// Moves the records to AdMob, for the rest of the run, if this player is to get only its ads.
Placeholder* overridden(std::optional<Placeholder>& group, std::initializer_list<Record> records) {
    if (!group) return nullptr;
    if (quorvex().getAdmobAdsForGoogleAdsUsers()) {
        for (const Record which : records) {
            // The change is made in the stored document, so later look-ups see it too. A missing
            // record stays missing.
            if (auto& record = *group.*which) record->Network = kAdmobNetwork;
        }
    }
    return &*group;
}

} // namespace

std::string PlaceholderReader::localText() try {
    return readAsset(fmt::format("{}.json", jsonFileName));
} catch (const AssetError&) {
    // A missing asset becomes an empty string, so callers need no handler for it.
    return {};
}

Routine PlaceholderReader::getfromFileAsync() {
    // Tests valid rather than root: the text "null" is accepted and clears the current document,
    // while text that fails to parse leaves it in place.
    if (ParsedDocument document = parsePlacementDocument(localText()); document.valid) {
        _root = std::move(document.root);
        TraverseRoot(_root ? &*_root : nullptr);
        // Must follow the assignment to _root, because the copy reads its records back through the
        // look-ups.
        copyLocalSettings();
    }
    co_await nextFrame();
}

void PlaceholderReader::setRemoteJson(std::string_view text) {
    if (text.size() < kShortestRemoteText)
        return Quorvex::log("Failed to Read Placeholder Json from Remote");
    // The old document is replaced only once the new one has parsed, so a bad remote text cannot
    // leave half a document behind.
    if (ParsedDocument document = parsePlacementDocument(text); document.root) {
        _root = std::move(document.root);
        TraverseRoot(&*_root);
        return Quorvex::log("Placeholder Json Read from Remote Successfully");
    }
    Quorvex::log("Unable to Read Remote Json for Placeholders. Trying Local Now.");
    quorvex().startRoutine(getfromFileAsync());
}

void PlaceholderReader::TraverseRoot(const Root* root) {
    if (!root) return Quorvex::log("Root is null");
    // noteNetworks only ever raises flags, so without this reset those of the previous document
    // would survive. With a null root the flags keep their values.
    isMaxEnabled = areInterMax = areRewardedMax = areBannerMax = false;
    isAdmobEnabled = areInterAdmob = areRewardedAdmob = areBannerAdmob = false;

    // Without a Configs group or its Config record the defaults of AdType apply, which leave both
    // the override and the failover off.
    const AdType settings = root->Configs.value_or(Placeholder()).Config.value_or(AdType());
    // Once on, the switch is not turned off by a later document that has it false.
    quorvex().AdmobAdsForGoogleAdsUsers |= settings.AdmobAdsForGoogleAdsUsers;
    Quorvex::log(settings.AdmobAdsForGoogleAdsUsers ? "Admob Override Enabled."
                                                    : "Admob Override Disabled.");

    for (const auto& group : root->placements) {
        if (group) noteNetworks(*group, settings.ShowAdmobOnMaxFailOver);
    }
    for (const auto* group : {&root->BannerAds, &root->OpenAds, &root->RVInters, &root->Configs}) {
        if (*group) noteNetworks(**group, settings.ShowAdmobOnMaxFailOver);
    }

    // Comes after the groups have been noted, since it replaces their result: every AdMob flag is
    // set, even for a format with no record.
    if (quorvex().getAdmobAdsForGoogleAdsUsers()) {
        isMaxEnabled = areInterMax = areRewardedMax = areBannerMax = false;
        isAdmobEnabled = areInterAdmob = areRewardedAdmob = areBannerAdmob = true;
        Quorvex::log("OVERRIDNG ALL ADS TO ADMOB");
    }
}

// Adds one group's networks to the flags. The general flags take in banners and full-screen
// records; RVInter counts for AdMob alone.
void PlaceholderReader::noteNetworks(const Placeholder& group, bool failOver) {
    const auto fullScreen = {&Placeholder::OpenAd, &Placeholder::Inter, &Placeholder::RV};
    const bool bannerOnMax = uses(group, kBannerRecords, kMaxNetwork);
    const bool bannerOnAdmob = uses(group, kBannerRecords, kAdmobNetwork);
    isMaxEnabled |= bannerOnMax || uses(group, fullScreen, kMaxNetwork);
    isAdmobEnabled |= bannerOnAdmob || uses(group, fullScreen, kAdmobNetwork) ||
                      uses(group, {&Placeholder::RVInter}, kAdmobNetwork);
    areBannerMax |= bannerOnMax;
    // Max wins within a group. With SimpleBanner on network 1 and MedRect on 2, areBannerMax and
    // isAdmobEnabled rise but areBannerAdmob does not; another group with banners on 2 only can
    // still raise it.
    areBannerAdmob |= bannerOnAdmob && !bannerOnMax;

    const auto note = [&](const AdType& record, bool& onMax, bool& onAdmob) {
        // With failover on, a record on network 1 also counts as AdMob, since AdMob must be ready
        // to step in. Banners get no such treatment.
        const bool fallsBack = record.Network == kMaxNetwork && failOver;
        onMax |= record.Network == kMaxNetwork;
        onAdmob |= record.isOnAdmob() || fallsBack;
        isAdmobEnabled |= fallsBack;
    };
    if (group.Inter) note(*group.Inter, areInterMax, areInterAdmob);
    // A disabled RV raises neither rewarded flag, whereas Inter is noted whatever its Enabled
    // says.
    if (group.RV && group.RV->Enabled) note(*group.RV, areRewardedMax, areRewardedAdmob);
}

Placeholder* PlaceholderReader::getPlceHolderObj(Placeholders placement) {
    if (!_root) return nullptr;
    // at() throws std::out_of_range for a value beyond the last enumerator.
    auto& group = _root->placements.at(static_cast<std::size_t>(placement));
    if (group && group->Inter) return overridden(group, {&Placeholder::Inter, &Placeholder::RV});

    Quorvex::log(
        "There is an issue with yout Ads JSON please verify it if it contains all the "
        "placeholders. Meanwhile returning Default Placeholder: Exception is {} has no {}",
        placement, group ? "Inter record" : "group");
    // The first entry is the "Default" group, as Placeholders starts with it. The result is still
    // null if the document lacks that group.
    return overridden(_root->placements.front(), {});
}

Placeholder* PlaceholderReader::getPlceHolderObj(std::string_view key) {
    if (!_root) return nullptr;
    // The three banner formats share one group; the caller picks the format by the record it then
    // reads. A key that matches none of those below gives null.
    if (key == SimpleBannerPlaceHolder || key == MrectPlaceHolder ||
        key == DoubleBannerPlaceholder) {
        return overridden(_root->BannerAds, kBannerRecords);
    }
    if (key == OpenAdPlaceHolder) return overridden(_root->OpenAds, {&Placeholder::OpenAd});
    if (key == RVInterPlaceholder) return overridden(_root->RVInters, {&Placeholder::RVInter});
    return key == ConfigName ? overridden(_root->Configs, {}) : nullptr;
}

const AdType* PlaceholderReader::recordOf(std::string_view key, Record which) {
    const Placeholder* group = getPlceHolderObj(key);
    // Null for a missing group and for a missing record alike, so callers need a single test.
    return group && group->*which ? &*(group->*which) : nullptr;
}

} // namespace od
