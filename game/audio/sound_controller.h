/*
 * Gives each clip a method without arguments, so that a single pointer type, Cue, can name the
 * sound to play and playCue can run it. A cue passes its clip name and volume to the private
 * play(), which asks the audio manager for a source. Typing, printer repair and plant watering
 * keep that source so that a matching Stop method can end it.
 */
#pragma once

#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"

namespace od {

/// The game's one place for sound, and the owner of the player's three settings. It outlives its
/// scene, so it needs a root of its own.
class SoundController : public Component {
public:
    // Set by the first controller created; a later one leaves it alone, so callers keep reaching
    // the same object.
    static inline Handle<SoundController> instance;

    /// 1 on, 0 off. An icon that is gone is skipped; see `SettingsSwitches`.
    int vibration = 1;
    // The icons come in pairs with one of each shown: with vibration at 1 the ON object is active
    // and the OFF object is not.
    Handle<SceneObject> vibrationOFF;
    Handle<SceneObject> vibrationON;
    Handle<SceneObject> soundOFF;
    Handle<SceneObject> soundON;
    // Holds this default only until onStart loads the saved value.
    int music = 1;
    Handle<SceneObject> musicOFF;
    Handle<SceneObject> musicON;

    // May be empty; UpdateMusicImage tests it before muting.
    Handle<AudioSource> MainMenuMusicAudioSource;
    // Empty until its cue has run. stop() accepts that, so a Stop call without an earlier start
    // does nothing.
    Handle<AudioSource> typingAudioSource;
    Handle<AudioSource> printerRepairingAudioSource;
    Handle<AudioSource> wateringPlantsAudioSource;

    // The cues from here to WrenchTool drop the source that play() returns, so nothing in this
    // class can end them early. A sound that must be cut short needs a field and a Stop method, as
    // typing has.
    void ButtonClickSound() { play("ButtonClick", 1); }
    void CashSound() { play("Cash", 0.5f); }
    void ObjectiveCompleteSound() { play("Win", 1); }
    void CoffeeDrinkingSound() { play("CoffeeDrinking", 0.75f); }
    void CoffeeMachineSound() { play("CoffeeMachine", 0.5f); }
    void CoffeePouringSound() { play("CoffeePouring", 0.5f); }
    void DoorClosingSound() { play("DoorClosing", 1); }
    void DoorOpeningSound() { play("DoorOpening", 1); }
    void EmailSound() { play("Email", 1); }
    void ErrorSound() { play("Error", 1); }
    void FingerprintScanningSound() { play("FingerprintScanning", 0.35f); }
    void PanelOpeningSound() { play("PanelOpening", 0.5f); }
    void PrinterSound() { play("Printer", 0.5f); }
    void ScanSuccessfulSound() { play("ScanSuccessful", 0.5f); }
    void SystemLoginSound() { play("SystemLogin", 1); }
    void CheckYourMail() { play("CheckYourMail", 0.75f); }
    void CoffeeIsGood() { play("CoffeeIsGood", 0.75f); }
    void CollectDocument() { play("CollectDocument", 0.75f); }
    void FillYourName() { play("FillYourName", 0.75f); }
    void Thankyou() { play("Thankyou", 0.75f); }
    void ThankyouForDocument() { play("ThankyouForDocument", 0.75f); }
    void Welcome() { play("Welcome", 0.75f); }
    void WhereIsThePrinter() { play("WhereIsThePrinter", 0.75f); }
    void Workstation() { play("Workstation", 0.75f); }
    void BatteryLow() { play("BatteryLow", 1); }
    void BatteryLowVo() { play("BatteryLowVo", 1); }
    void BreakTimeVo() { play("BreakTimeVo", 1); }
    void CorretFileVo() { play("CorretFileVo", 1); }
    void DeskMessyVo() { play("DeskMessyVo", 1); }
    void FindMeTheFileVo() { play("FindMeTheFileVo", 1); }
    void FixPrinterVo() { play("FixPrinterVo", 1); }
    void MobileCharging() { play("MobileCharging", 1); }
    void MoneySpend() { play("MoneySpend", 1); }
    void PlantsAreDeadVo() { play("PlantsAreDeadVo", 1); }
    void PrinterDamage() { play("PrinterDamage", 1); }
    void Success() { play("Success", 1); }
    void ThankyouForCoffeeVo() { play("ThankyouForCoffeeVo", 1); }
    void ThankyouForLunchVo() { play("ThankyouForLunchVo", 1); }
    void ThankyouForFileVo() { play("TjhankyouForFileVo", 1); }
    void WrenchTool() { play("WrenchTool", 1); }

    // Of these, the latest playing can be stopped.
    void TypingSound() { typingAudioSource = play("Typing", 0.65f); }
    void PrinterRepairing() { printerRepairingAudioSource = play("PrinterRepairing", 1); }
    void WateringPlants() { wateringPlantsAudioSource = play("WateringPlants", 1); }
    void StopTypingSound() { stop(typingAudioSource); }
    void StopPrinterRepairing() { stop(printerRepairingAudioSource); }
    void StopWateringPlants() { stop(wateringPlantsAudioSource); }

    // These three take no value: each flips the present state, so calling one twice restores it.
    void setVibration();
    void setSound();
    void setMusic();
    // Call this after replacing icon handles, since new icons do not show the state until it is
    // pushed to them.
    void UpdateSettingPanelImages();
    void UpdateVibrationImage();
    void UpdateSoundImage();
    void UpdateMusicImage();

private:
    void onCreate() override;
    void onStart() override;
    // Returns an empty handle when there is no audio manager.
    static Handle<AudioSource> play(std::string_view clip, float volume);
    static void stop(Handle<AudioSource> source);
};

using Cue = void (SoundController::*)();

/// Without a controller the game is silent, and otherwise the same.
void playCue(Cue cue);
void playClick();
/// The click, and the sound of a panel opening.
void playPanelOpening();

} // namespace od
