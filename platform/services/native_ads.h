#pragma once

#include "platform/core/event.h"
#include "platform/core/run.h"
#include "platform/scene/component.h"
#include "platform/services/admob_ads.h"

namespace od {

class NativeAdHolder;

class NativeAds : public Service {
public:
    /// Loads an ad and draws it in the holder's rectangle.
    virtual void fill(NativeAdHolder& holder) = 0;
};

/// A UI rectangle that gets itself an ad when it is first shown.
class NativeAdHolder : public Component {
public:
    Event<const AdmobValue&> valuePaid;
    Event<> fillNotReceived;
    Event<> loaded;
    Event<> clicked;

private:
    void onStart() override { Run::get<NativeAds>().fill(*this); }
};

} // namespace od
