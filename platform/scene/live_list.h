#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace od {

/// The members that are live now, each at its place in a fixed order, so that a frame visits
/// only those and reaches each without a search. A member must leave before it is deleted.
template <class Member>
class LiveList {
public:
    /// `order` is the member's place for as long as it lives; a later one comes after.
    void add(std::uint64_t order, Member& member) {
        entries_.insert(std::ranges::upper_bound(entries_, order, {}, &Entry::order),
                        {order, &member});
        ++changes_;
    }

    void remove(std::uint64_t order, const Member& member) {
        const auto found = std::ranges::lower_bound(entries_, order, {}, &Entry::order);
        if (found == entries_.end() || found->member != &member) return;
        entries_.erase(found);
        ++changes_;
    }

    /// Visits the members in order. One that a visit adds after the one visited is visited too,
    /// and one that it removes is not, just as if each were asked in turn whether it is live.
    template <class Visit>
    void visit(Visit visit) {
        for (std::size_t i = 0; i < entries_.size();) {
            const Entry entry = entries_[i];
            const std::uint64_t changesBefore = changes_;
            visit(*entry.member);
            i = changes_ == changesBefore
                    ? i + 1
                    : std::size_t(
                          std::ranges::upper_bound(entries_, entry.order, {}, &Entry::order) -
                          entries_.begin());
        }
    }

private:
    struct Entry {
        std::uint64_t order;
        Member* member;
    };

    std::vector<Entry> entries_;
    std::uint64_t changes_ = 0;
};

} // namespace od
