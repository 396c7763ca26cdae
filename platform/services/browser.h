#pragma once

#include "platform/services/service.h"

namespace od {

/// The system's web browser.
class Browser : public Service {
public:
    virtual void open(const std::string& url) = 0;
};

} // namespace od
