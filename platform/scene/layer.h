#pragma once

#include <cstdint>
#include <initializer_list>

namespace od {

/// Sorts objects for cameras and for physics queries.
enum class Layer : std::uint8_t {
    Default,
    IgnoreRaycast, ///< "Ignore Raycast": rays pass through unless their mask names it.
    Ground,
    ViewModel, ///< What a first-person camera carries, drawn over the world.
    Body,      ///< The player's own body.
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits_ |= bit(layer);
    }

    static constexpr LayerMask allBut(std::initializer_list<Layer> layers) {
        LayerMask mask(layers);
        mask.bits_ = ~mask.bits_;
        return mask;
    }
    static constexpr LayerMask all() { return allBut({}); }

    constexpr bool contains(Layer layer) const { return (bits_ & bit(layer)) != 0; }
    bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t bit(Layer layer) { return 1U << static_cast<unsigned>(layer); }

    std::uint32_t bits_ = 0;
};

} // namespace od
