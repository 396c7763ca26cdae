#pragma once

#include <functional>
#include <string>

#include "platform/standins/ad_network.h"
#include "platform/standins/views.h"

namespace od {

/// A banner or a rectangle of either network. It is drawn while it is both loaded and shown, pays
/// once for each load that is seen, and refreshes only while shown.
class BannerSlot : Tracked {
public:
    /// Every one must be set.
    struct Listener {
        Action loaded;
        std::function<void(const std::string&)> failed;
        Action paid;
        Action clicked;
    };

    BannerSlot(const AdNetwork& network, AdKind kind, Vec2 anchor, Listener listener);

    /// Does nothing while a load is under way.
    void load(Json params = Json::object());
    void show();
    void hide();
    void moveTo(Vec2 anchor);
    /// Takes it off the screen for good, and cancels every callback to come.
    void destroy();

private:
    void finishLoad();
    void scheduleRefresh();
    void redraw();

    AdNetwork network_;
    AdKind kind_;
    Vec2 anchor_;
    Listener listener_;
    Handle<SceneObject> view_;
    bool shown_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    bool owesPayment_ = false;
    bool destroyed_ = false;
};

} // namespace od
