/*
 * Flips and shows the player's switches, and starts clips through the audio manager. Vibration and
 * music are held here as 1 or 0 and saved as soon as they change, while the sound switch is the
 * audio manager's own canPlay flag. Each setter changes the state before it redraws, because the
 * icons are drawn from that state.
 */
#include "game/audio/sound_controller.h"

#include "platform/audio/audio_manager.h"
#include "platform/storage/prefs.h"

namespace od {
namespace {

constexpr const char* kVibrationKey = "Vibration";
constexpr const char* kMusicKey = "Music";

void showSwitch(bool isOn, Handle<SceneObject> onIcon, Handle<SceneObject> offIcon) {
    if (onIcon) onIcon->setActive(isOn);
    if (offIcon) offIcon->setActive(!isOn);
}

} // namespace

void SoundController::onCreate() {
    if (!instance) instance = *this;
    object().keepAcrossScenes();
}

void SoundController::onStart() {
    // With nothing saved, both settings start as on.
    vibration = prefs().getInt(kVibrationKey, 1);
    music = prefs().getInt(kMusicKey, 1);
    UpdateSettingPanelImages();
}

void SoundController::setVibration() {
    // Anything other than 1 counts as off, so a stray stored value becomes 1 on the next flip.
    vibration = vibration == 1 ? 0 : 1;
    UpdateVibrationImage();
    prefs().setInt(kVibrationKey, vibration);
    ButtonClickSound();
}

void SoundController::setSound() {
    if (const auto manager = AudioManager::instance) manager->canPlay = !manager->canPlay;
    UpdateSoundImage();
    ButtonClickSound();
}

void SoundController::setMusic() {
    music = music == 1 ? 0 : 1;
    UpdateMusicImage();
    prefs().setInt(kMusicKey, music);
    ButtonClickSound();
}

void SoundController::UpdateSettingPanelImages() {
    UpdateVibrationImage();
    UpdateSoundImage();
    UpdateMusicImage();
}

void SoundController::UpdateVibrationImage() {
    showSwitch(vibration == 1, vibrationON, vibrationOFF);
}

void SoundController::UpdateSoundImage() {
    showSwitch(AudioManager::instance && AudioManager::instance->canPlay, soundON, soundOFF);
}

void SoundController::UpdateMusicImage() {
    // The mute is applied here, so a plain icon refresh also brings the menu music in line with
    // the setting.
    if (MainMenuMusicAudioSource) MainMenuMusicAudioSource->mute = music != 1;
    showSwitch(music == 1, musicON, musicOFF);
}

Handle<AudioSource> SoundController::play(std::string_view clip, float volume) {
    return AudioManager::instance ? AudioManager::instance->play(clip, 0, volume, 1) : nullptr;
}

void SoundController::stop(Handle<AudioSource> source) {
    if (source) source->stop();
}

void playCue(Cue cue) {
    // The parentheses are required, since a call binds tighter than the pointer-to-member
    // operator.
    if (SoundController::instance) (*SoundController::instance.*cue)();
}

void playClick() {
    playCue(&SoundController::ButtonClickSound);
}

void playPanelOpening() {
    playClick();
    playCue(&SoundController::PanelOpeningSound);
}

} // namespace od
