#pragma once

#include <cstdint>
#include <string>

#include "platform/services/service.h"

namespace od {

struct Battery {
    /// In 0..1.
    float level = 1;
    bool discharging = false;
};

/// The machine that the game runs on.
class Device : public Service {
public:
    virtual bool isAndroid() const = 0;
    virtual bool isOnline() const = 0;
    virtual Battery battery() const = 0;
    virtual int systemMemoryMb() const = 0;
    virtual std::int64_t heapBytes() const = 0;
    /// Gives the heap's unused pages back to the system.
    virtual void trimHeap() = 0;
    virtual void requestPermission(const std::string& permission) = 0;
};

/// The bridge to the Android activity. A run without one does not provide it. Its readings throw
/// when they cannot be had.
class HostActivity : public Service {
public:
    virtual void showShortToast(const std::string& message) = 0;
    virtual std::int64_t freeMemoryBytes() const = 0;
    virtual int batteryProperty(int id) const = 0;
};

/// Native plugins, reached by the name of their class.
class Plugins : public Service {
public:
    /// Throws if there is no such method.
    virtual void callStatic(const std::string& className, const std::string& method) = 0;
};

} // namespace od
