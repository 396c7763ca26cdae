#include "platform/engine/engine.h"

#include <malloc.h>

#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_manager.h"
#include "platform/core/application.h"
#include "platform/core/main_queue.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/camera_director.h"
#include "platform/render/environment.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/text/font.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace od {
namespace {

/// Blocks from this size up are mapped apart from the heap, and go back to the system when freed.
constexpr int kLargeBlock = 1 << 20;

void drawFrame() {
    Renderer* renderer = Run::find<Renderer>();
    if (renderer && renderer->drawsEveryFrame) renderer->draw();
}

} // namespace

Engine::Engine(const EngineSettings& settings) {
#if defined(__GLIBC__)
    // By default the bar rises to the largest block freed so far, which after the first decoded
    // picture leaves every later texture, model and file in a heap that never shrinks.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
    Run::provide<Application>().productName = settings.productName;
    Run::provide<Screen>().size = settings.screenSize;
    Run::provide<Clocks>(settings.launchTime, settings.utcOffset);
    Run::provide<Random>(settings.seed);
    Run::provide<MainQueue>();
    Run::provide<Prefs>(settings.dataFolder);

    Run::provide<World>();
    Run::provide<Scheduler>();
    Run::provide<SceneLoader>();
    Run::provide<Tweens>();
    Run::provide<ClipPlayers>();
    Run::provide<Physics>();
    Run::provide<Audio>();
    Run::provide<Input>();
    Run::provide<Ui>();

    application().focusChanged.add(*this, [this](bool hasFocus) { onFocusChanged(hasFocus); });
    sceneLoader().sceneUnloaded.add(*this, [](const std::string& /*name*/) {
        fog() = {};
        lighting() = {};
    });
    sceneLoader().sceneLoaded.add(*this, [this](const std::string& /*name*/) { onSceneLoaded(); });
}

Engine::~Engine() {
    // Components say goodbye while every system still stands.
    world().destroyAll();
}

void Engine::frame(double elapsed) {
    clocks().advanceWall(elapsed);
    mainQueue().serve();
    if (application().hasFocus()) {
        playFrame(elapsed);
    } else {
        holdFrame();
    }
    world().destroyDoomed();
}

void Engine::playFrame(double elapsed) {
    clocks().advanceFrame(elapsed);
    sceneLoader().applyChange();
    world().start();
    if (!std::exchange(focusAnnounced_, true)) world().notifyFocus(true);

    physics().beginSteps();
    while (clocks().nextPhysicsStep()) {
        world().physicsStep();
        physics().step();
        scheduler().resume(RoutinePhase::PhysicsStep);
    }
    physics().endSteps();

    ui().handleInput();
    world().update();
    scheduler().resume(RoutinePhase::Frame);
    scheduler().makeDueCalls();
    tweens().advance();
    clipPlayers().advance();

    world().lateUpdate();
    CameraDirector::directAll();

    audio().advance();

    drawFrame();

    scheduler().resume(RoutinePhase::EndOfFrame);
}

/// In the background the game stands still; only the outside services' views answer.
void Engine::holdFrame() {
    ui().handleInput();

    drawFrame();
}

// The first scene comes up at once, with nothing to cover it. What it holds that it does not show
// or play is prepared with the next scene, behind that scene's loading screen.
void Engine::onSceneLoaded() {
    if (!std::exchange(sceneLoadedBefore_, true)) return;
    if (Renderer* renderer = Run::find<Renderer>()) {
        perRun<Fonts>().prepare();
        renderer->prepare();
    }
    if (const Handle<AudioManager> sounds = AudioManager::instance) sounds->preload();
}

void Engine::onFocusChanged(bool hasFocus) {
    ui().releaseEverything();
    if (focusAnnounced_) world().notifyFocus(hasFocus);
}

} // namespace od
