#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace od {

/// Anything that a `Handle` can point at. Main thread only.
class Tracked {
public:
    Tracked();
    /// A copy is a thing of its own: handles to the original do not reach it.
    Tracked(const Tracked& /*original*/) : Tracked() {}
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { retire(); }

    /// How an error message names this.
    virtual std::string describe() const;

protected:
    /// Empties every handle to this, ahead of its deletion.
    void retire();

private:
    template <class>
    friend class Handle;

    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool operator==(const Id&) const = default;
    };
    struct Slot {
        Tracked* occupant = nullptr;
        std::uint32_t generation = 0;
    };

    static Tracked* resolve(Id id) {
        if (id.generation == 0) return nullptr;
        const Slot& slot = slots_[id.slot];
        return slot.generation == id.generation ? slot.occupant : nullptr;
    }
    [[noreturn]] static void throwEmpty(const std::type_info& type);

    // Shared by all runs in a process, so that a handle left over from one is empty in the next.
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> freeSlots_;

    Id id_;
};

/// A weak reference that reads as empty once its target is destroyed. Following an empty one
/// throws. `T` may be incomplete where a handle is only declared, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : id_(static_cast<const Tracked&>(target).id_) {}
    Handle(T* target) : id_(target ? static_cast<const Tracked*>(target)->id_ : Tracked::Id{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
        Handle(Handle<Derived> other)
        : id_(other.id_) {}

    /// Null when empty.
    T* get() const { return static_cast<T*>(Tracked::resolve(id_)); }
    T& operator*() const {
        T* target = get();
        if (!target) Tracked::throwEmpty(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Tracked::resolve(id_) != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.sameTarget(b); }

private:
    template <class>
    friend class Handle;

    bool sameTarget(const Handle& other) const {
        return Tracked::resolve(id_) == Tracked::resolve(other.id_);
    }

    Tracked::Id id_;
};

} // namespace od
