/*
 * Checks sound twice over: by the state the sources report when there is no device, and by the
 * samples that a loopback device hands back. The first group follows the clock, the missing-file
 * reports and the manager's handling of its sources. The second measures loudness at both ears
 * while frames run, so audio time and game time advance together.
 */
#include "platform/audio/audio.h"

#include <fstream>

#include "platform/audio/audio_manager.h"
#include "platform/audio/openal_device.h"
#include "platform/core/application.h"
#include "platform/core/assets.h"
#include "platform/scene/scene_loader.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

AudioSource& addSource(std::string_view clipName) {
    AudioSource& source = createObject("speaker").add<AudioSource>();
    source.clip = loadSound(clipName);
    return source;
}

AudioManager& addManager() {
    AudioManager& manager = createObject("audio").add<AudioManager>();
    // The `true` makes Typing a loop, which the scene change test depends on.
    manager.library = {{"Printer"}, {"Typing", true}};
    return manager;
}

using Sounds = EngineTest;

TEST_F(Sounds, AClipLastsItsLengthOnTheUnscaledClockWithoutADevice) {
    AudioSource& source = addSource("FingerprintScanning");
    ASSERT_NEAR(source.clip->length, 2, 0.01f);
    // On the scaled clock the clip would last ten times as long, and the last check would fail.
    clocks().setTimeScale(0.1f);
    // Double pitch plays the 2 second clip in 1 second. It gets 0.9 s now and 0.15 s at the end,
    // 1.05 in all. The two stretches of 5 seconds, paused and covered, must not count.
    source.pitch = 2;
    source.play();
    runFor(0.9s);

    audio().listener.paused = true;
    runFor(5s);
    audio().listener.paused = false;
    application().setCovered(true);
    runFor(5s);
    application().setCovered(false);
    EXPECT_TRUE(source.isPlaying());
    runFor(0.15s);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sounds, ASourceRestartsItsClipKeepsItsOneShotsAndFallsSilentWhenHidden) {
    AudioSource& source = addSource("Cash");
    source.loop = source.playAtStart = true;
    // Lasts about 2 seconds and is not cut by the restart on the next line: it is heard after 1
    // second and gone after 3, while the loop goes on.
    source.playOneShot(loadSound("FingerprintScanning"));
    source.play();
    runFor(1s);
    EXPECT_TRUE(audio().isPlaying("FingerprintScanning"));
    runFor(2s);
    EXPECT_FALSE(audio().isPlaying("FingerprintScanning"));
    EXPECT_TRUE(audio().isPlaying("Cash"));

    source.object().hide();
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.object().show();
    EXPECT_EQ(audio().timesPlayed("Cash"), 2);
}

TEST_F(Sounds, AMissingOrDamagedFileIsNamedOnceAndPlaysNothing) {
    // Must be read before the asset folder is switched to the temporary one, which does not hold
    // this file.
    const std::string whole = readAsset("sounds/Printer.ogg");
    perRun<Assets>().folder = folder.path();
    std::filesystem::create_directory(folder.path() / "sounds");
    // The stream is a temporary that closes at the end of the statement, so the 500 bytes are on
    // disk before the first load.
    std::ofstream(folder.path() / "sounds/Torn.ogg") << whole.substr(0, 500);

    for (const char* name : {"Gone", "Torn", "Torn", "Torn"}) {
        AudioSource& source = addSource(name);
        source.play();
        EXPECT_FALSE(source.isPlaying());
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Gone.ogg"), HasSubstr("Torn.ogg")));
    // Ending the run writes out how often a repeated error occurred. Torn.ogg gets its count of 3,
    // while Gone.ogg, met once, keeps its single line.
    relaunch();
    EXPECT_EQ(logged("Torn.ogg: it is not an Ogg Vorbis sound (3 times in this run)"), 1);
    EXPECT_EQ(logged("Gone.ogg"), 1);
}

TEST_F(Sounds, TheManagerGivesEachPlayingASourceOfItsOwn) {
    AudioManager& manager = addManager();
    const Handle<AudioSource> first = manager.play("Printer");
    const Handle<AudioSource> second = manager.play("Printer");
    // Stopping one playing frees its source by the next frame and leaves the other untouched,
    // although both play the same clip.
    second->stop();
    runFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first->isPlaying());
    runFor(4s);
    EXPECT_FALSE(first);

    // The name is not in the library, so each call returns an empty handle, but the error is
    // reported once.
    for (int cue = 0; cue < 5; ++cue) EXPECT_FALSE(manager.play("Cash"));
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(HasSubstr("\"Cash\""), HasSubstr("sounds/Cash.ogg"))));
    manager.canPlay = false;
    EXPECT_FALSE(manager.play("Printer"));
    relaunch();
    EXPECT_EQ(logged("sounds/Cash.ogg (5 times in this run)"), 1);
}

TEST_F(Sounds, TheFirstManagerAndItsClipsOutliveTheSceneButALoopDoesNot) {
    sceneLoader().add("Scene", [] { addManager(); });
    sceneLoader().load(0);
    runFrames();
    const Handle<AudioManager> first = AudioManager::instance;
    first->play("Printer");
    first->play("Typing");
    // Loading the scene again builds a second manager, which must not take the place of the first.
    sceneLoader().load(0);
    runFrames(2);
    EXPECT_EQ(AudioManager::instance.get(), &*first);
    EXPECT_TRUE(audio().isPlaying("Printer"));
    EXPECT_FALSE(audio().isPlaying("Typing"));
}

class Hearing : public EngineTest {
protected:
    /// The loudness (root mean square) at the left and the right ear.
    Vec2 listenFor(Duration duration) {
        // Each frame draws as many samples as its own time is worth. The duration must round to at
        // least one frame, since the mean below divides by the number of samples.
        const int frames = roundToInt(duration.count() * framesPerSecond);
        const int samplesPerFrame = roundToInt(OpenAlDevice::kLoopbackRate / framesPerSecond);
        Vec2 energy(0);
        for (int frame = 0; frame < frames; ++frame) {
            runFrames();
            for (const Vec2& sample : device.listen(samplesPerFrame)) energy += sample * sample;
        }
        return glm::sqrt(energy / float(frames * samplesPerFrame));
    }

    /// Whether there is silence, once a change has had time to fade.
    bool fallsSilent() {
        // This first stretch is thrown away, so that the tail of a fade does not count as sound.
        listenFor(0.05s);
        return glm::length(listenFor(0.3s)) < 1e-5f;
    }

    // Installed while the fixture is built, so the device is there before a test makes its first
    // source.
    OpenAlDevice& device = Run::provide<AudioDevice, OpenAlDevice>(OpenAlDevice::Output::Loopback);
};

TEST_F(Hearing, AClipIsHeardToItsEndAtItsVolume) {
    AudioManager& manager = addManager();
    const auto hear = [&](float volume) {
        manager.play("Printer", 0, volume);
        const float early = listenFor(2s).x;
        // The clip must still sound between 2 and 3.55 seconds and be silent right after, so one
        // cut short fails here and one that runs on fails on the next line.
        EXPECT_GT(listenFor(1.55s).x, early / 10);
        EXPECT_TRUE(fallsSilent());
        return early;
    };
    const float full = hear(1);
    EXPECT_GT(full, 0.01f);
    // Loudness as a root mean square grows in proportion to the volume, so half the volume gives
    // half the figure.
    EXPECT_NEAR(hear(0.5f) / full, 0.5f, 0.01f);
}

TEST_F(Hearing, EverySwitchSilencesALoopAndBringsItBack) {
    AudioManager& manager = addManager();
    AudioSource& source = addSource("Cash");
    source.loop = true;
    source.channel = 0;
    source.play();

    // Each switch has to undo itself fully when called with false, because the next one starts
    // from an audible loop.
    const std::vector<std::function<void(bool)>> switches{
        [&](bool off) { source.mute = off; },
        [&](bool off) { manager.canPlay = !off; },
        [&](bool off) { off ? source.stop() : source.play(); },
        [](bool off) { audio().listener.paused = off; },
        [](bool off) { audio().listener.volume = off ? 0 : 1; },
        [](bool off) { application().setWindowFocused(!off); },
    };
    for (std::size_t i = 0; i < switches.size(); ++i) {
        switches[i](true);
        EXPECT_TRUE(fallsSilent()) << "switch " << i;
        switches[i](false);
        EXPECT_FALSE(fallsSilent()) << "switch " << i;
    }
}

TEST_F(Hearing, MusicGoesOnAfterAStall) {
    addSource("MenuMusic").play();
    runFrames();
    // Takes a whole second of sound without running a frame, as when the game hangs and nothing
    // refills the stream.
    device.listen(OpenAlDevice::kLoopbackRate);
    EXPECT_FALSE(fallsSilent());
}

TEST_F(Hearing, AClipAtAPositionComesFromItsSide) {
    SceneObject& head = createObject("head");
    head.add<AudioListener>();
    // Turned by 90 degrees the head faces +x, so its right is -z and the sound lies one metre to
    // its right. Unturned, it would be straight behind.
    head.setPose({{10, 0, 0}, fromEuler({0, 90, 0})});
    audio().playAt(loadSound("Cash"), {10, 0, -1});
    const Vec2 loudness = listenFor(0.2s);
    EXPECT_GT(loudness.y, 2 * loudness.x);
}

} // namespace
} // namespace od
