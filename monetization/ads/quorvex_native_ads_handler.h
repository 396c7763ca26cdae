#pragma once

#include "monetization/core/layer_log.h"
#include "platform/scene/component.h"
#include "platform/services/native_ads.h"

namespace od {

/// Switches a native ad's holder on or off, as the document says, and reports for it.
class Quorvex_NativeAdsHandler : public Component {
public:
    /// On an object of its own that starts hidden, since a shown holder loads by itself.
    Handle<NativeAdHolder> nativeAdHolder;

private:
    static constexpr LayerLog log{};

    void onStart() override;
    void onValuePaid(const AdmobValue& impression);
};

} // namespace od
