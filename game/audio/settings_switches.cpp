/*
 * Points the sound controller at this panel's six icons on each enable, and redraws only after all
 * of them are assigned, so the panel shows the current settings.
 */
#include "game/audio/settings_switches.h"

#include "game/audio/sound_controller.h"

namespace od {

void SettingsSwitches::onEnable() {
    if (!SoundController::instance) return;
    SoundController& controller = *SoundController::instance;
    controller.vibrationON = vibration.on;
    controller.vibrationOFF = vibration.off;
    controller.soundON = sound.on;
    controller.soundOFF = sound.off;
    controller.musicON = music.on;
    controller.musicOFF = music.off;
    controller.UpdateSettingPanelImages();
}

} // namespace od
