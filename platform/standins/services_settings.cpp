/*
 * Turns the JSON text of the services file into ServicesSettings. The settings start with their
 * defaults, and each read overwrites one only if its key is present. A Section remembers the keys
 * that were asked for, and after all reads the whole tree is searched for keys that nobody asked
 * for. Failures leave as ServicesFileError, to which readServicesFile() adds the file's name.
 */
#include "platform/standins/services_settings.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <list>
#include <numeric>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace od {
namespace {

using Document = nlohmann::json;

constexpr int kDeepestDocument = 64;
constexpr double kNoLimit = 1e9;

/// The number of letters to change, add or drop to make one word of the other.
std::size_t editDistance(std::string_view from, std::string_view to) {
    // One row of the edit-distance table is kept: `row[j]` is the cost of turning the letters of
    // `from` read so far into the first j letters of `to`. At the start nothing is read, so it
    // costs j additions.
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (const char letter : from) {
        // The value up and to the left, saved before it is overwritten. From "ab" to "b", the row
        // goes from 0 1 to 1 1 after the "a", then to 2 1 after the "b": the distance is 1, for
        // the dropped "a".
        std::size_t diagonal = std::exchange(row[0], row[0] + 1);
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t replaced = diagonal + (letter == to[j - 1] ? 0 : 1);
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, replaced}));
        }
    }
    return row.back();
}

/// One object of the file. Each read leaves its target alone if the key is missing, and makes the
/// key a known one.
class Section {
public:
    // Keeps a reference to `object`, which must outlive the section. `path` is empty for the whole
    // file and otherwise ends in a dot, such as "remote.values.", so that a key can be appended to
    // it.
    Section(const Document& object, std::string path) : object_(object), path_(std::move(path)) {}

    const Section& section(const std::string& key) const {
        // Stands in for a missing section, so that its reads still run and leave the defaults
        // alone. It is static because the child keeps a reference to it.
        static const Document kEmpty = Document::object();
        const Document* found = find(key);
        if (found && !found->is_object()) reject(key, "an object");
        // Each call adds a child, with its own record of known keys. Ask for a section once and
        // keep the reference: a second child would refuse the keys that only the first has read.
        return children_.emplace_back(found ? *found : kEmpty, path_ + key + '.');
    }

    /// Throws for the first key, here or in a section below, that no read has asked for.
    void refuseUnknownKeys() const {
        // Call this after the last read, since a key that is read later would still count as
        // unknown.
        for (const auto& entry : object_.items()) {
            if (known_.contains(entry.key())) continue;
            // The minimum of an empty range is undefined, so a section with entries must have had
            // at least one read. On a tie the alphabetically first key wins. For "dealy" in the
            // consent section, "delay" is 2 replacements away and is the one suggested.
            const auto nearest = std::ranges::min(known_, {}, [&](const std::string& known) {
                return editDistance(entry.key(), known);
            });
            throw ServicesFileError(
                fmt::format("\"{}{}\" is not a known key: did you mean \"{}{}\"?", path_,
                            entry.key(), path_, nearest));
        }
        for (const Section& child : children_) child.refuseUnknownKeys();
    }

    void read(const std::string& key, bool& target) const {
        if (const Document* value = find(key)) {
            if (!value->is_boolean()) reject(key, "true or false");
            target = value->get<bool>();
        }
    }

    void read(const std::string& key, std::string& target) const {
        if (const Document* value = find(key)) {
            if (!value->is_string()) reject(key, "a text");
            target = value->get<std::string>();
        }
    }

    // A bool is arithmetic too, but the plain overload above is preferred for it. A fraction read
    // into an integer loses its decimals: 2.7 becomes 2. The default limit of 1e9 fits a 32-bit
    // int, so the conversion cannot overflow there.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void read(const std::string& key, Number& target, double most = kNoLimit) const {
        if (const Document* value = find(key)) {
            if (!value->is_number() || *value < 0 || *value > most) {
                reject(key, fmt::format("a number from 0 to {}", most));
            }
            target = value->get<Number>();
        }
    }

    template <class T, class... Limit>
    void read(const std::string& key, std::optional<T>& target, Limit... most) const {
        if (const Document* value = find(key)) {
            // A null clears the target, which differs from a missing key: `"delay": null` means
            // that no answer comes, while no "delay" at all keeps the default.
            value->is_null() ? target.reset() : read(key, target.emplace(), most...);
        }
    }

    void read(const std::string& key, ConsentStatus& target) const {
        // The index is cast to the enum, so these names must stand in the order of ConsentStatus,
        // counted from 0: "Required" is index 2.
        static constexpr std::array kNames{"Unknown", "NotRequired", "Required", "Obtained"};
        if (const Document* value = find(key)) {
            // A JSON value that is not a text equals none of the names, so it is rejected without
            // a type check of its own.
            const auto name =
                std::ranges::find_if(kNames, [&](const char* n) { return *value == n; });
            if (name == kNames.end()) reject(key, "Unknown, NotRequired, Required or Obtained");
            target = static_cast<ConsentStatus>(name - kNames.begin());
        }
    }

    void read(const std::string& key, std::vector<std::pair<double, double>>& target) const {
        const Document* value = find(key);
        if (!value) return;
        if (!value->is_array()) reject(key, "a list of [from, to] spans of seconds");
        // Every span is checked before the conversion below, so that the message can name the one
        // at fault. In [[5, 10], [20, 15]] the second fails, since 15 is not above 20, and is
        // reported as "offline[1]".
        for (std::size_t i = 0; i < value->size(); ++i) {
            const Document& span = (*value)[i];
            const bool isSpan = span.is_array() && span.size() == 2 && span[0].is_number() &&
                                span[1].is_number() && span[0].get<double>() >= 0 &&
                                span[1].get<double>() > span[0].get<double>();
            if (!isSpan) {
                reject(fmt::format("{}[{}]", key, i),
                       "[from, to]: two seconds from 0 up, the second after the first");
            }
        }
        // Replaces the whole list; spans are not added to those already there.
        value->get_to(target);
    }

    /// A text as it stands, and anything else as its JSON.
    void readAsText(const std::string& key, std::string& target) const {
        if (const Document* value = find(key)) {
            // The text "3" and the number 3 both give 3, without quotes; an object gives its JSON.
            target = value->is_string() ? value->get<std::string>() : value->dump();
        }
    }

    void readAllAsText(std::map<std::string, std::string>& target) const {
        // The keys here are free: each one present becomes known as it is read, so none is refused
        // later.
        for (const auto& entry : object_.items()) readAsText(entry.key(), target[entry.key()]);
    }

private:
    const Document* find(const std::string& key) const {
        // Recorded even if the key is missing, so that it can be suggested for a misspelt one.
        known_.insert(key);
        const auto found = object_.find(key);
        return found == object_.end() ? nullptr : &*found;
    }

    [[noreturn]] void reject(const std::string& key, std::string_view wanted) const {
        throw ServicesFileError(fmt::format("\"{}{}\" must be {}", path_, key, wanted));
    }

    const Document& object_;
    std::string path_;
    // Mutable, with the children, because reading is const but has to note what was asked for.
    mutable std::set<std::string> known_;
    // A list, because its elements stay where they are as it grows; section() returns references
    // to them, which a growing vector would invalidate.
    mutable std::list<Section> children_;
};

Document parseObject(std::string_view text) try {
    // Called while parsing, so a document that is too deep is given up before the rest of it is
    // built. The ServicesFileError is no JSON exception, so it passes the handler below unchanged.
    Document document = Document::parse(text, [](int depth, auto /*event*/, const Document&) {
        if (depth > kDeepestDocument) throw ServicesFileError("it is nested too deeply");
        return true;
    });
    if (!document.is_object()) throw ServicesFileError("it must hold one JSON object");
    return document;
} catch (const Document::exception& error) {
    throw ServicesFileError(fmt::format("it is not valid JSON: {}", error.what()));
}

void readNetwork(const Section& section, AdNetworkSettings& network) {
    section.read("initDelay", network.initDelay);
    section.read("loadDelay", network.loadDelay);
    // The limit of 1 is for probabilities; the delays, revenue and expiry take the general limit.
    section.read("fill", network.fill, 1);
    section.read("showFailure", network.showFailure, 1);
    section.read("click", network.click, 1);
    section.read("revenue", network.revenue);
    section.read("expiry", network.expiry);
    section.read("initFailure", network.initFailure);
}

void readStartUp(const Section& file, ServicesSettings& settings) {
    const Section& consent = file.section("consent");
    consent.read("delay", settings.consent.delay);
    consent.read("status", settings.consent.status);
    consent.read("formRequired", settings.consent.formRequired);
    consent.read("canRequestAds", settings.consent.canRequestAds);
    consent.read("error", settings.consent.error);
    consent.read("formError", settings.consent.formError);

    const Section& remote = file.section("remote");
    remote.read("delay", settings.remote.delay);
    remote.read("available", settings.remote.available);
    remote.section("values").readAllAsText(settings.remote.values);

    const Section& attribution = file.section("attribution");
    attribution.read("delay", settings.attribution.delay);
    attribution.readAsText("conversion", settings.attribution.conversion);
    attribution.read("error", settings.attribution.error);

    file.section("secondAnalytics").read("initDelay", settings.secondAnalytics.initDelay);
}

void readStore(const Section& file, ServicesSettings& settings) {
    const Section& review = file.section("review");
    review.read("delay", settings.review.delay);
    review.read("loadError", settings.review.loadError);
    review.read("showError", settings.review.showError);

    const Section& update = file.section("update");
    update.read("delay", settings.update.delay);
    update.read("checkError", settings.update.checkError);
    update.read("completeError", settings.update.completeError);
}

} // namespace

ServicesSettings parseServicesSettings(std::string_view json) {
    const Document document = parseObject(json);
    // Refers to `document`, which is declared first and so is destroyed after it.
    const Section file(document, "");
    ServicesSettings settings;
    file.read("online", settings.online);
    file.read("offline", settings.offline);
    readStartUp(file, settings);
    readNetwork(file.section("max"), settings.max);
    readNetwork(file.section("admob"), settings.admob);
    readStore(file, settings);

    const Section& device = file.section("device");
    device.read("freeMemoryMb", settings.device.freeMemoryMb);
    device.read("battery", settings.device.battery, 1);
    device.read("discharging", settings.device.discharging);
    // Must stay behind every read and section() call above: a new setting that is read below this
    // line, or not at all, would be refused as unknown.
    file.refuseUnknownKeys();
    return settings;
}

ServicesSettings readServicesFile(const std::filesystem::path& file) try {
    std::ifstream stream(file, std::ios::binary);
    // On some systems a directory opens as a stream without an error, and would then be reported
    // as bad JSON.
    if (!stream || std::filesystem::is_directory(file))
        throw ServicesFileError("it cannot be opened");
    return parseServicesSettings(std::string(std::istreambuf_iterator<char>(stream), {}));
} catch (const std::runtime_error& error) {
    // ServicesFileError is itself a runtime_error, so parsing errors arrive here too and gain the
    // file's name, as in: cannot read the services file a.json: "max.fill" must be a number from 0
    // to 1.
    throw ServicesFileError(
        fmt::format("cannot read the services file {}: {}", file.string(), error.what()));
}

} // namespace od
