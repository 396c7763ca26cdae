#include "game/audio/sound_controller.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_manager.h"
#include "platform/storage/prefs.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

using S = SoundController;

class SoundCues : public EngineTest {
protected:
    SoundController& addController(bool withManager = true) {
        if (withManager) {
            createObject("Manager").add<AudioManager>().library = {
                {"ButtonClick"},        {"Win"},
                {"TjhankyouForFileVo"}, {"Cash"},
                {"PrinterRepairing"},   {"WateringPlants"},
                {"Typing", true}};
        }
        auto& sound = createObject("Sound").add<SoundController>();
        for (auto* icon : {&sound.vibrationON, &sound.vibrationOFF, &sound.soundON, &sound.soundOFF,
                           &sound.musicON, &sound.musicOFF}) {
            *icon = createObject("Icon");
        }
        sound.MainMenuMusicAudioSource = createObject("Music").add<AudioSource>();
        runFrames();
        return sound;
    }

    static std::string shown(Handle<SceneObject> on, Handle<SceneObject> off) {
        return std::string(on->isShown() ? "on" : "") + (off->isShown() ? "off" : "");
    }
};

TEST_F(SoundCues, ACuePlaysItsClipAtItsVolume) {
    addController();
    std::vector<std::pair<std::string, float>> heard;
    audio().voiceStarted.add(
        tester, [&](const Voice& voice) { heard.emplace_back(voice.clip->name, voice.gain); });
    for (const Cue cue : {&S::ObjectiveCompleteSound, &S::ThankyouForFileVo, &S::CashSound}) {
        playCue(cue);
    }
    runFrames();
    EXPECT_EQ(heard, (decltype(heard){{"Win", 1}, {"TjhankyouForFileVo", 1}, {"Cash", 0.5f}}));
}

TEST_F(SoundCues, AStopEndsOnlyTheLatestPlayingOfItsCue) {
    addController();
    for (const auto& [start, stop, clip] :
         {std::tuple{&S::TypingSound, &S::StopTypingSound, "Typing"},
          {&S::PrinterRepairing, &S::StopPrinterRepairing, "PrinterRepairing"},
          {&S::WateringPlants, &S::StopWateringPlants, "WateringPlants"}}) {
        for (const int plays : {1, 2}) {
            for (int i = 0; i < plays; ++i) playCue(start);
            playCue(stop);
            runFrames();
            EXPECT_EQ(audio().isPlaying(clip), plays == 2) << clip;
        }
    }
}

TEST_F(SoundCues, WithoutAControllerOrAManagerTheGameIsOnlySilent) {
    playClick();
    SoundController& sound = addController(false);
    sound.TypingSound();
    sound.StopTypingSound();
    sound.setSound();
    EXPECT_FALSE(sound.typingAudioSource);
    EXPECT_EQ(audio().timesPlayed("ButtonClick"), 0);
}

TEST_F(SoundCues, TheClickOfTheSoundSwitchIsHeardOnlyWhenItGoesOn) {
    SoundController& sound = addController();
    sound.setSound();
    EXPECT_EQ(shown(sound.soundON, sound.soundOFF), "off");
    EXPECT_EQ(audio().timesPlayed("ButtonClick"), 0);
    sound.setSound();
    EXPECT_EQ(shown(sound.soundON, sound.soundOFF), "on");
    EXPECT_EQ(audio().timesPlayed("ButtonClick"), 1);
}

TEST_F(SoundCues, MusicAndVibrationAreRememberedButTheSoundSwitchIsNot) {
    relaunchOnDisk();
    SoundController& first = addController();
    EXPECT_EQ(shown(first.musicON, first.musicOFF), "on");
    EXPECT_EQ(shown(first.vibrationON, first.vibrationOFF), "on");
    for (const Cue flip : {&S::setMusic, &S::setVibration, &S::setSound}) playCue(flip);

    relaunchOnDisk();
    SoundController& second = addController();
    EXPECT_EQ(shown(second.musicON, second.musicOFF), "off");
    EXPECT_EQ(shown(second.vibrationON, second.vibrationOFF), "off");
    EXPECT_EQ(shown(second.soundON, second.soundOFF), "on");
    EXPECT_TRUE(second.MainMenuMusicAudioSource->mute);
    second.setMusic();
    EXPECT_FALSE(second.MainMenuMusicAudioSource->mute);
}

TEST_F(SoundCues, AStoredValueOtherThanOneCountsAsOff) {
    prefs().setInt("Vibration", 5);
    SoundController& sound = addController();
    EXPECT_EQ(shown(sound.vibrationON, sound.vibrationOFF), "off");
    sound.setVibration();
    EXPECT_EQ(prefs().getInt("Vibration"), 1);
}

} // namespace
} // namespace od
