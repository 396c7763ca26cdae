#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"

namespace od {

class Zelko_PlayerMovement;

/// Sounds the player's steps on its audio source. A subclass chooses the clips by the ground.
class Footsteps : public Component {
public:
    std::vector<Sound> defaultFootstepSounds;
    Sound defaultLandingSound;

    /// Gives the movement the landing sound of the ground below.
    void SetLandingSound();
    /// Where no clip can be chosen, the one that the source last held is played.
    void PlayFootStepSound();

protected:
    void onStart() override;

    /// These two log `complaint` as an error when there is nothing to use.
    void useLanding(const Sound& sound, std::string_view complaint);
    void useStepOf(const std::vector<Sound>& sounds, std::string_view complaint);

    Handle<Zelko_PlayerMovement> player_;
    Handle<AudioSource> source_;

private:
    virtual bool isSwimming() const = 0;
    virtual float volume() const = 0;
    virtual void chooseLanding(const SceneObject& ground) = 0;
    virtual void chooseStep(const SceneObject& ground) = 0;

    bool isSilenced() const;
    /// Null when there is nothing below.
    const SceneObject* ground() const;
};

} // namespace od
