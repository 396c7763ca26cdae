#pragma once

#include <unordered_map>

#include "platform/core/handle.h"

namespace od {

/// A `Value` for each of some tracked things, kept no longer than the thing itself.
template <class Value>
class WeakCache {
public:
    /// Made by default on first use.
    Value& operator[](const Tracked& key) {
        const auto found = entries_.find(&key);
        if (found != entries_.end() && found->second.owner) return found->second.value;
        entries_.erase(&key);
        return entries_.try_emplace(&key, key).first->second.value;
    }

    void dropOrphans() {
        std::erase_if(entries_, [](const auto& entry) { return !entry.second.owner; });
    }

private:
    struct Entry {
        explicit Entry(const Tracked& key) : owner(key) {}

        Handle<const Tracked> owner;
        Value value;
    };

    std::unordered_map<const Tracked*, Entry> entries_;
};

} // namespace od
