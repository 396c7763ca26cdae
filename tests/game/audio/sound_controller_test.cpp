/*
 * Plays the sound controller's cues and checks which voices start, how loud they are, and which
 * icons its switches show. One table pairs the cues with their clips and volumes and is used
 * twice: the fixture fills the audio manager's library from it, and the first test walks through
 * it. The other tests cover the stop cues, a game that has no controller or no manager, and the
 * switches for sound, music and vibration. Stored preferences decide what two of the switches show
 * at the start, so a test that needs a certain value stores it before it adds the controller.
 */
#include "game/audio/sound_controller.h"

#include <array>

#include "platform/audio/audio.h"
#include "platform/audio/audio_manager.h"
#include "platform/storage/prefs.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

using ::testing::SizeIs;
using S = SoundController;

// One expected cue. The clip name goes into the library and is also what the started voice must
// carry, so it has to match the name the controller asks for letter for letter.
struct CueRow {
    Cue play;
    const char* clip;
    // Compared with the voice's gain for exact equality. A cue of 0.5 sent through a channel at
    // 0.3 would come out near 0.15 and fail.
    float volume;
};

/// Every cue, with the clip it plays and how loud.
constexpr std::array kCues{
    CueRow{&S::ButtonClickSound, "ButtonClick", 1},
    CueRow{&S::CashSound, "Cash", 0.5f},
    CueRow{&S::ObjectiveCompleteSound, "Win", 1},
    CueRow{&S::CoffeeDrinkingSound, "CoffeeDrinking", 0.75f},
    CueRow{&S::CoffeeMachineSound, "CoffeeMachine", 0.5f},
    CueRow{&S::CoffeePouringSound, "CoffeePouring", 0.5f},
    CueRow{&S::DoorClosingSound, "DoorClosing", 1},
    CueRow{&S::DoorOpeningSound, "DoorOpening", 1},
    CueRow{&S::EmailSound, "Email", 1},
    CueRow{&S::ErrorSound, "Error", 1},
    CueRow{&S::FingerprintScanningSound, "FingerprintScanning", 0.35f},
    CueRow{&S::PanelOpeningSound, "PanelOpening", 0.5f},
    CueRow{&S::PrinterSound, "Printer", 0.5f},
    CueRow{&S::ScanSuccessfulSound, "ScanSuccessful", 0.5f},
    CueRow{&S::SystemLoginSound, "SystemLogin", 1},
    CueRow{&S::TypingSound, "Typing", 0.65f},
    CueRow{&S::CheckYourMail, "CheckYourMail", 0.75f},
    CueRow{&S::CoffeeIsGood, "CoffeeIsGood", 0.75f},
    CueRow{&S::CollectDocument, "CollectDocument", 0.75f},
    CueRow{&S::FillYourName, "FillYourName", 0.75f},
    CueRow{&S::Thankyou, "Thankyou", 0.75f},
    CueRow{&S::ThankyouForDocument, "ThankyouForDocument", 0.75f},
    CueRow{&S::Welcome, "Welcome", 0.75f},
    CueRow{&S::WhereIsThePrinter, "WhereIsThePrinter", 0.75f},
    CueRow{&S::Workstation, "Workstation", 0.75f},
    CueRow{&S::BatteryLow, "BatteryLow", 1},
    CueRow{&S::BatteryLowVo, "BatteryLowVo", 1},
    CueRow{&S::BreakTimeVo, "BreakTimeVo", 1},
    CueRow{&S::CorretFileVo, "CorretFileVo", 1},
    CueRow{&S::DeskMessyVo, "DeskMessyVo", 1},
    CueRow{&S::FindMeTheFileVo, "FindMeTheFileVo", 1},
    CueRow{&S::FixPrinterVo, "FixPrinterVo", 1},
    CueRow{&S::MobileCharging, "MobileCharging", 1},
    CueRow{&S::MoneySpend, "MoneySpend", 1},
    CueRow{&S::PlantsAreDeadVo, "PlantsAreDeadVo", 1},
    CueRow{&S::PrinterDamage, "PrinterDamage", 1},
    CueRow{&S::PrinterRepairing, "PrinterRepairing", 1},
    CueRow{&S::Success, "Success", 1},
    CueRow{&S::ThankyouForCoffeeVo, "ThankyouForCoffeeVo", 1},
    CueRow{&S::ThankyouForLunchVo, "ThankyouForLunchVo", 1},
    CueRow{&S::ThankyouForFileVo, "TjhankyouForFileVo", 1},
    CueRow{&S::WateringPlants, "WateringPlants", 1},
    CueRow{&S::WrenchTool, "WrenchTool", 1},
};

class SoundCues : public EngineTest {
protected:
    // Wires everything up before the first frame runs: the manager and its library, then the
    // controller, then its icons and music source. The icons already show the stored state when
    // this returns, so handles filled in after the frames would come too late.
    SoundController& addController(bool withManager = true) {
        if (withManager) {
            auto& manager = createObject("Manager").add<AudioManager>();
            for (const CueRow& cue : kCues)
                manager.library.push_back({cue.clip, std::string_view(cue.clip) == "Typing"});
            // A cue on any channel but the first would be heard quieter.
            manager.channelVolumes = {1, 0.3f, 0.3f, 0.3f};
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

    // Reads both icons at once, so that a single comparison also catches a bad pair: "onoff" if
    // both are shown, and an empty string if neither is.
    static std::string shown(Handle<SceneObject> on, Handle<SceneObject> off) {
        return std::string(on->isShown() ? "on" : "") + (off->isShown() ? "off" : "");
    }
};

TEST_F(SoundCues, EachCuePlaysItsOwnClipOnceAtItsVolume) {
    addController();
    std::vector<Voice> heard;
    audio().voiceStarted.add(tester, [&](const Voice& voice) { heard.push_back(voice); });
    for (const CueRow& cue : kCues) {
        SCOPED_TRACE(cue.clip);
        // The listener stays attached for the whole test, so what the previous cue started has to
        // be dropped before the next one is counted.
        heard.clear();
        playCue(cue.play);
        runFrames();
        ASSERT_THAT(heard, SizeIs(1));
        EXPECT_EQ(heard[0].clip->name, cue.clip);
        EXPECT_EQ(heard[0].gain, cue.volume);
        EXPECT_EQ(heard[0].pitch, 1);
        // Rules out a clip that was found by name but holds next to no sound.
        EXPECT_GT(heard[0].clip->length, 0.05f);
    }
}

// With one playing, the stop leaves silence. With two, it ends the second and the first sounds on,
// so the clip still counts as playing.
TEST_F(SoundCues, AStopEndsOnlyTheLatestPlayingOfItsCue) {
    addController();
    for (const auto& [start, stop, clip] :
         {std::tuple{&S::TypingSound, &S::StopTypingSound, "Typing"},
          {&S::PrinterRepairing, &S::StopPrinterRepairing, "PrinterRepairing"},
          {&S::WateringPlants, &S::StopWateringPlants, "WateringPlants"}}) {
        // One playing has to be tried before two, because the round with two leaves a voice
        // sounding that would make the round with one look unstopped.
        for (const int plays : {1, 2}) {
            for (int i = 0; i < plays; ++i) playCue(start);
            playCue(stop);
            runFrames();
            EXPECT_EQ(audio().isPlaying(clip), plays == 2) << clip;
        }
    }
}

// The first click comes before any controller exists, and the later calls reach a controller that
// has no manager. None of them may crash, and no audio source is kept for the typing.
TEST_F(SoundCues, WithoutAControllerOrAManagerTheGameIsOnlySilent) {
    playClick();
    SoundController& sound = addController(false);
    sound.TypingSound();
    sound.StopTypingSound();
    sound.setSound();
    EXPECT_FALSE(sound.typingAudioSource);
    EXPECT_EQ(audio().timesPlayed("ButtonClick"), 0);
}

// The sound starts switched on. The first flip turns it off and adds no click, and the second
// turns it on and brings the running count to one.
TEST_F(SoundCues, TheClickOfTheSoundSwitchIsHeardOnlyWhenItGoesOn) {
    SoundController& sound = addController();
    sound.setSound();
    EXPECT_EQ(shown(sound.soundON, sound.soundOFF), "off");
    EXPECT_EQ(audio().timesPlayed("ButtonClick"), 0);
    sound.setSound();
    EXPECT_EQ(shown(sound.soundON, sound.soundOFF), "on");
    EXPECT_EQ(audio().timesPlayed("ButtonClick"), 1);
}

// Two launches share one store on disk. All three switches are flipped in the first, yet in the
// second only music and vibration come up off.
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
    // The stored music setting has to reach the audio source as well as the icon, and a further
    // flip has to lift the mute again.
    EXPECT_TRUE(second.MainMenuMusicAudioSource->mute);
    second.setMusic();
    EXPECT_FALSE(second.MainMenuMusicAudioSource->mute);
}

// Only 1 reads as on, so a stored 5 shows the off icon. Flipping from there turns vibration on and
// stores 1.
TEST_F(SoundCues, AStoredValueOtherThanOneCountsAsOff) {
    prefs().setInt("Vibration", 5);
    SoundController& sound = addController();
    EXPECT_EQ(shown(sound.vibrationON, sound.vibrationOFF), "off");
    sound.setVibration();
    EXPECT_EQ(prefs().getInt("Vibration"), 1);
}

} // namespace
} // namespace od
