#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace od {

/// A value through time: keys in time order, held flat before the first and after the last.
template <class Value>
class Keyframes {
public:
    struct Key {
        float time;
        Value value;
        /// How the value arrives from the key before. The default leaves and arrives flat.
        Ease ease = Ease::InOutSine;
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : keys_(keys) {}

    /// 0 when there are no keys.
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    Value at(float time) const {
        if (keys_.empty()) return Value{};
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
        if (next == keys_.begin()) return next->value;
        const Key& last = *std::prev(next);
        if (next == keys_.end()) return last.value;
        const float progress = (time - last.time) / (next->time - last.time);
        return extrapolate(last.value, next->value, eased(next->ease, progress));
    }

private:
    std::vector<Key> keys_;
};

using Curve = Keyframes<float>;

} // namespace od
