#pragma once

#include <functional>
#include <string>

#include "monetization/core/quorvex.h"
#include "platform/standins/services_settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/journal_reader.h"

namespace od {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// A document patch that moves the app-open ads to MAX.
inline constexpr const char* kOpenAdOnMax = R"({"OpenAds": {"OpenAd": {"Network": 1}}})";

/// The whole layer on the stand-ins, between an empty splash scene and an empty main menu.
class LayerTest : public EngineTest {
protected:
    /// Starts a run. The remote document is the shipped one with `patch` merged into it, unless
    /// `services` has one of its own.
    void launch(std::string_view patch = "{}", std::string_view services = "{}");
    /// The same, and runs on until the menu is up and the first ads have loaded.
    void start(std::string_view patch = "{}", std::string_view services = "{}");
    bool onMenu() const;

    bool onScreen(std::string_view name) const;
    /// Waits for the button to appear, presses it, and runs the frame after.
    void press(std::string_view button);
    /// Switches to another app for a while, and comes back.
    void leaveFor(Duration duration);

    /// Changes the facade's settings before the run starts.
    std::function<void(Quorvex&)> configure;
    int session = 1;
    JournalReader book;
};

} // namespace od
