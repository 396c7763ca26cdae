/*
 * Interface to a consent SDK: two asynchronous steps, each ending in a callback that carries an
 * optional error text, and two queries that return at once.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/service.h"

namespace od {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class Consent : public Service {
public:
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    virtual void update(bool underAge, Callback done) = 0;
    virtual void loadAndShowFormIfRequired(Callback done) = 0;
    virtual bool canRequestAds() const = 0;
    virtual ConsentStatus status() const = 0;
};

} // namespace od
