/*
 * Gives each tracked object a slot and a generation number, which together tell it from earlier
 * users of that slot. Construction takes a free slot or adds one, and retire empties it for reuse.
 */
#include "platform/core/handle.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

namespace od {
namespace {

std::string readableName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Falls back to the raw type name when demangling fails. Below, od::AudioSource is cut to
    // AudioSource.
    const std::string qualified = name ? name.get() : type.name();
    const auto colon = qualified.rfind(':');
    return colon == std::string::npos ? qualified : qualified.substr(colon + 1);
}

} // namespace

Tracked::Tracked() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();

    Slot& slot = slots_[index];
    slot.occupant = this;
    // The generation rises with each use of the slot, so an id kept from an earlier occupant no
    // longer matches.
    id_ = {index, ++slot.generation};
}

std::string Tracked::describe() const {
    return readableName(typeid(*this));
}

void Tracked::retire() {
    // Makes a second call harmless; freeing a slot twice would hand it to two objects.
    if (id_ == Id{}) return;
    slots_[id_.slot].occupant = nullptr;
    freeSlots_.push_back(id_.slot);
    id_ = {};
}

void Tracked::throwEmpty(const std::type_info& type) {
    throw std::logic_error("followed an empty handle to " + readableName(type));
}

} // namespace od
