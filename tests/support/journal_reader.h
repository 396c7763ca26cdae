#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/standins/journal.h"

namespace od {

/// The stand-ins' journal, as a test reads it.
class JournalReader : Tracked {
public:
    /// Forgets what it has, and follows the present run's journal.
    void follow() {
        clear();
        journal().recorded.add(*this, [this](const Json& entry) { entries_.push_back(entry); });
    }

    void clear() { entries_.clear(); }
    const std::vector<Json>& entries() const { return entries_; }

    /// The parameters of each matching entry. An empty `name` matches any.
    std::vector<Json> find(std::string_view service, std::string_view call,
                           std::string_view name = {}) const {
        std::vector<Json> found;
        for (const Json& entry : entries_) {
            if (entry["service"] == service && entry["call"] == call &&
                (name.empty() || entry.value("name", "") == name))
                found.push_back(entry["params"]);
        }
        return found;
    }

    int count(std::string_view service, std::string_view call, std::string_view name = {}) const {
        return static_cast<int>(find(service, call, name).size());
    }

    std::vector<Json> events(std::string_view name) const {
        return find("analytics", "event", name);
    }

    /// One field of every entry of a service's call, in order.
    template <class T>
    std::vector<T> column(const char* field, std::string_view service,
                          std::string_view call) const {
        std::vector<T> values;
        for (const Json& entry : entries_) {
            if (entry["service"] == service && entry["call"] == call)
                values.push_back(entry[field].get<T>());
        }
        return values;
    }

private:
    std::vector<Json> entries_;
};

/// Matches JSON with the same keys in the same order, and the same values of the same types.
MATCHER_P(IsJson, text, std::string(text)) {
    return arg.dump() == Json::parse(text).dump();
}

} // namespace od
