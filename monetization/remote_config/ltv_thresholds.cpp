/*
 * Turns an LTV text into five floats in the order of `kLtvThresholds`, skipping unknown keys and
 * leaving missing ones at 0.
 */
#include "monetization/remote_config/ltv_thresholds.h"

#include "monetization/core/json_text.h"

namespace od {

std::optional<RootObject> parseLtvText(std::string_view text) {
    const auto document = parseJsonText(text);
    if (!document || !document->contains("ltvjson")) return std::nullopt;
    const nlohmann::json& record = document->at("ltvjson");
    if (!record.is_object()) return std::nullopt;

    RootObject root;
    for (std::size_t i = 0; i < kLtvThresholds.size(); ++i) {
        const auto value = record.find(kLtvThresholds[i].name);
        if (value == record.end()) continue;
        // One value of another kind, such as null or a number in quotes, rejects the whole text.
        if (!value->is_number()) return std::nullopt;
        root.ltvjson[i] = value->get<float>();
    }
    return root;
}

} // namespace od
