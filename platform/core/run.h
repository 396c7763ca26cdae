#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace od {

/// Owns everything that lives for one run of the program, one object of each type, and destroys
/// it in reverse order of creation. One run exists at a time. Main thread only.
class Run {
public:
    Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    /// Null when this run has no `T`.
    template <class T>
    static T* find() {
        const auto& byType = current().byType_;
        const std::size_t index = indexOf<T>();
        return index < byType.size() ? static_cast<T*>(byType[index]) : nullptr;
    }

    /// Makes an `Implementation` the run's `T`. Throws if the run has one already.
    template <class T, class Implementation = T, class... Args>
    static Implementation& provide(Args&&... arguments) {
        auto made = std::make_shared<Implementation>(std::forward<Args>(arguments)...);
        current().adopt(indexOf<T>(), std::shared_ptr<T>(made), typeid(T));
        return *made;
    }

    /// The `T` that was provided. Throws if there is none.
    template <class T>
    static T& get() {
        T* found = find<T>();
        if (!found) throwMissing(typeid(T));
        return *found;
    }

private:
    template <class T>
    static std::size_t indexOf() {
        static const std::size_t index = typeCount_++;
        return index;
    }
    static Run& current() {
        if (!current_) throwMissing(typeid(Run));
        return *current_;
    }
    [[noreturn]] static void throwMissing(const std::type_info& type);
    void adopt(std::size_t index, std::shared_ptr<void> object, const std::type_info& type);

    static inline Run* current_ = nullptr;
    static inline std::atomic<std::size_t> typeCount_ = 0;

    std::vector<void*> byType_;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> byAge_;
};

/// The run's one `T`, made on first use. This is where a static variable's state belongs.
template <class T>
T& perRun() {
    T* found = Run::find<T>();
    return found ? *found : Run::provide<T>();
}

} // namespace od
