/*
 * Pins down when components are called: through scene changes, hiding and showing, updates,
 * destruction, time in the background and slow frames. A Witness logs its lifecycle and focus
 * calls with its object's name, while an update only runs the function that the test has put in
 * whenUpdated. The tests compare the new log lines in order. Since newLines() hands out a line
 * once, what one check has read is out of the way of the next, and a bare call discards the lines
 * of the setup.
 */
#include <map>

#include "platform/core/application.h"
#include "platform/core/main_queue.h"
#include "platform/scene/scene_loader.h"
#include "platform/tween/tween.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Logs each call that it gets.
class Witness : public Component {
public:
    Action whenUpdated;

private:
    void say(std::string_view call) { logInfo("{} {}", object().name, call); }
    void onCreate() override { say("create"); }
    void onEnable() override { say("enable"); }
    void onStart() override { say("start"); }
    void onDisable() override { say("disable"); }
    void onDestroy() override { say("destroy"); }
    void onFocus(bool hasFocus) override { say(hasFocus ? "focus" : "blur"); }
    void onUpdate() override {
        if (whenUpdated) whenUpdated();
    }
};

class Life : public EngineTest {
protected:
    std::vector<std::string> newLines() {
        // exchange() stores the new size and gives back the old one, so the range starts at the
        // first unread line: with 10 lines read and 14 in the log, the last 4 are returned.
        const auto first = logLines().begin() + std::exchange(seen_, std::ssize(logLines()));
        return {first, logLines().end()};
    }

private:
    std::ptrdiff_t seen_ = 0;
};

TEST_F(Life, AScenesCallsComeInOrderAndAChangeClearsTheOldOneFirst) {
    sceneLoader().add("First", [] {
        createObject("a").add<Witness>();
        SceneObject& kept = createObject("kept");
        kept.add<Witness>();
        kept.keepAcrossScenes();
        logInfo("built");
    });
    sceneLoader().add("Second", [] { createObject("b").add<Witness>(); });
    sceneLoader().sceneLoaded.add(tester, [](auto& name) { logInfo("loaded {}", name); });
    sceneLoader().sceneUnloaded.add(tester, [](auto& name) { logInfo("unloaded {}", name); });

    sceneLoader().load(0);
    runFrames();
    // "built" comes ahead of "a create": components added by a scene's builder get their first
    // calls only after the builder has returned.
    EXPECT_THAT(newLines(),
                ElementsAre("built", "a create", "a enable", "kept create", "kept enable",
                            "loaded First", "a start", "kept start", "a focus", "kept focus"));

    const Handle<SceneObject> a = world().find("a");
    const auto pending = sceneLoader().loadHeldBack("Second");
    runFrames(3);
    EXPECT_THAT(newLines(), IsEmpty());

    pending->allowActivation = true;
    runFrames();
    // No line from "kept" is expected, as an object kept across scenes is neither disabled nor
    // started again.
    EXPECT_THAT(newLines(), ElementsAre("a disable", "a destroy", "unloaded First", "b create",
                                        "b enable", "loaded Second", "b start"));
    EXPECT_FALSE(a);
    EXPECT_TRUE(world().find("kept"));
}

TEST_F(Life, AHiddenObjectIsCreatedInsideTheCallThatFirstShowsIt) {
    SceneObject& panel = createObject("panel");
    panel.hide();
    panel.addChild("child").add<Witness>();
    runFrames();
    EXPECT_THAT(newLines(), IsEmpty());

    panel.show();
    // No frame has run since show(), so create and enable must have happened inside that call.
    EXPECT_THAT(newLines(), ElementsAre("child create", "child enable"));
    panel.hide();
    // Shown again before a frame could start it, the child still gets its one start on the next
    // frame, and no second create.
    panel.show();
    runFrames(2);
    EXPECT_THAT(newLines(), ElementsAre("child disable", "child enable", "child start"));
}

TEST_F(Life, UpdatesKeepTheOrderOfStartingAndSeeWhatEarlierOnesShowAndHide) {
    std::map<std::string, Handle<SceneObject>> objects;
    for (const std::string name : {"a", "b", "c", "d"}) {
        SceneObject& object = createObject(name);
        object.add<Witness>().whenUpdated = [&, name] { logInfo("{} update", name); };
        objects[name] = object;
    }
    runFrames();
    objects["b"]->hide();
    newLines();

    // Hiding itself does not cut a's function short. Of the later ones, b is shown in time to
    // update in this same frame, and c is hidden before its turn and skipped.
    objects["a"]->get<Witness>()->whenUpdated = [&] {
        logInfo("a update");
        objects["a"]->hide();
        objects["b"]->show();
        objects["c"]->hide();
    };
    // The turns of a and c are over when d runs, so they are enabled at once but update only in
    // the next frame.
    objects["d"]->get<Witness>()->whenUpdated = [&] {
        logInfo("d update");
        objects["a"]->show();
        objects["c"]->show();
    };
    runFrames();
    EXPECT_THAT(newLines(), ElementsAre("a update", "a disable", "b enable", "c disable",
                                        "b update", "d update", "a enable", "c enable"));

    for (const std::string name : {"a", "d"}) {
        // These functions hide and show nothing, so the next frame gives the order alone: still a,
        // b, c, d, although a and c were enabled last.
        objects[name]->get<Witness>()->whenUpdated = [name] { logInfo("{} update", name); };
    }
    runFrames();
    EXPECT_THAT(newLines(), ElementsAre("a update", "b update", "c update", "d update"));
}

TEST_F(Life, AnEmptyHandleIsLoggedAndStopsNothingElse) {
    const Handle<SceneObject> gone = createObject("gone");
    gone->destroy();
    runFrames();
    // A newcomer must not be reached through the old handle, which has to stay empty even if its
    // place is used again.
    createObject("takes the freed slot");

    int updates = 0;
    createObject("faulty").add<Witness>().whenUpdated = [gone] { gone->show(); };
    createObject("sound").add<Witness>().whenUpdated = [&] { ++updates; };
    runFrames();

    EXPECT_EQ(updates, 1);
    EXPECT_THAT(takeErrors(),
                ElementsAre(R"(Witness on "faulty": followed an empty handle to SceneObject)"));
}

TEST_F(Life, CallbacksThatOutliveTheirOwnerDoNothing) {
    auto& owner = createObject("owner").add<Witness>();
    int calls = 0;
    Event<> event;
    event.add(owner, [&] { ++calls; });
    delayedCall(owner, 0.1f, [&] { ++calls; });
    owner.callAfter("Count", 0.1f, [&] { ++calls; });
    mainQueue().postAfter(0.1, ownedBy(owner, [&] { ++calls; }));

    // The owner goes first, then a second passes to cover the 0.1 s delays, and the event comes
    // last; none of the four callbacks may count.
    owner.object().destroy();
    runFor(1s);
    event.emit();
    EXPECT_EQ(calls, 0);
}

TEST_F(Life, InTheBackgroundOnlyTheWallClockAndTheServicesRun) {
    int updates = 0;
    createObject("a").add<Witness>().whenUpdated = [&] { ++updates; };
    runFrames();
    newLines();

    application().setCovered(true);
    // The main queue has to run while the application is covered, or nothing would lift the cover
    // here.
    mainQueue().postAfter(2, [] { application().setCovered(false); });
    runFor(2s);

    EXPECT_THAT(newLines(), ElementsAre("a blur", "a focus"));
    // One frame of 1/60 s ran before the cover and one after it, which makes two updates and 2/60
    // s of unscaled time. The wall clock also counts the 2 s between.
    EXPECT_EQ(updates, 2);
    EXPECT_NEAR(clocks().unscaledTime(), 2 / 60.0, 1e-6);
    EXPECT_NEAR(clocks().secondsSince(settings.launchTime), 2 + 1 / 60.0, 1e-6);
}

TEST_F(Life, ASlowFrameIsCappedButTheWallClockIsNot) {
    // Half a frame per second makes a frame of 2 s, of which deltaTime() passes on only 0.1 s.
    framesPerSecond = 0.5;
    runFrames();
    EXPECT_FLOAT_EQ(deltaTime(), 0.1f);
    EXPECT_DOUBLE_EQ(clocks().wallTime(), 2);
}

} // namespace
} // namespace od
