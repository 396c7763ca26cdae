#pragma once

#include "scenes/gameplay/managers.h"
#include "scenes/style/widgets.h"

// The laptop's apps, and what their windows are made of.
namespace od {

inline constexpr float kTopBarHeight = 92;

struct App {
    const char* name;
    char32_t symbol;
    Color color;
};

namespace apps {
inline constexpr App kMail{"Mail", icon::kMail, palette::kCoral};
inline constexpr App kFiles{"Files", icon::kFolder, palette::kWood};
inline constexpr App kCalendar{"Calendar", icon::kCalendar, palette::kTeal};
inline constexpr App kTasks{"Tasks", icon::kTasks, palette::kLeaf};
inline constexpr App kShop{"Shop", icon::kShop, darker(palette::kMustard, 0.12f)};
inline constexpr App kSettings{"Settings", icon::kSettings, palette::kSlate};
} // namespace apps

struct AppWindow {
    /// Hidden, ready to pop in.
    SceneObject& root;
    /// Below the title, 1500 by 520.
    SceneObject& body;
    Button& close;
};
AppWindow addAppWindow(SceneObject& desktop, const App& app);

/// A list down the left of a window, whose chosen row's page fills the rest. The first row is
/// chosen whenever the window opens, and the list is cut short at the bottom of the window.
class PageList : public Component {
public:
    struct Entry {
        SceneObject& row;
        SceneObject& page;
    };

    explicit PageList(float listWidth) : listWidth_(listWidth) {}

    /// Each time that the window opens, an entry is listed only if it is `wanted`.
    Entry addEntry(
        std::string name, std::function<bool()> wanted = [] { return true; });

private:
    struct Choice {
        Handle<Image> row;
        Handle<SceneObject> page;
        std::function<bool()> wanted;
    };

    Place rowPlace(float top) const;
    void onEnable() override;
    void choose(std::size_t index);

    float listWidth_;
    std::vector<Choice> choices_;
};

/// Keeps `object` shown while `condition` holds, and hidden otherwise.
void showWhile(SceneObject& object, std::function<bool()> condition);

/// A green chip with a tick, that says that something has been done.
SceneObject& addDoneChip(SceneObject& parent, const Place& place, std::string text);

void addTopBar(SceneObject& desktop, Managers& managers);
void addLogin(SceneObject& desktop, Managers& managers);
void addLaunchers(SceneObject& desktop, Managers& managers);
void addMailWindow(SceneObject& desktop, Managers& managers);
void addFilesWindow(SceneObject& desktop, DesktopController& laptop);
void addCalendarWindow(SceneObject& desktop, DesktopController& laptop);
void addTasksWindow(SceneObject& desktop, Managers& managers);
void addShopWindow(SceneObject& desktop, Managers& managers);

} // namespace od
