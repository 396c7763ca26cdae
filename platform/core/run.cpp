/*
 * Keeps the current run's objects twice: by type index for quick lookup, and by age for ownership
 * and for destroying the newest first.
 */
#include "platform/core/run.h"

#include <stdexcept>

#include <fmt/core.h>

namespace od {

Run::Run() {
    if (current_) throw std::logic_error("a run is already under way");
    current_ = this;
}

Run::~Run() {
    while (!byAge_.empty()) {
        auto [index, object] = std::move(byAge_.back());
        byAge_.pop_back();
        // The object is off the list but the run is still current, so its destructor can reach
        // older objects; one that it adds is destroyed next.
        object.reset();
        byType_[index] = nullptr;
    }
    current_ = nullptr;
}

void Run::adopt(std::size_t index, std::shared_ptr<void> object, const std::type_info& type) {
    if (index >= byType_.size()) byType_.resize(index + 1);
    if (byType_[index]) throw std::logic_error(fmt::format("{} was provided twice", type.name()));
    byType_[index] = object.get();
    byAge_.emplace_back(index, std::move(object));
}

void Run::throwMissing(const std::type_info& type) {
    throw std::logic_error(fmt::format("no {} has been provided", type.name()));
}

} // namespace od
