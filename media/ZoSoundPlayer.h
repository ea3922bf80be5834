#pragma once

#include "gui/Zo3DObject.h"
#include "gui/ZoSpriteButton.h"
#include "media/ZoMusic.h"

// A sound widget of the XML screens: a music that plays once, a play button
// and a stop button at the player's position. Play shows the stop button;
// stop, or the music reaching its end, shows the play button again.
class ZoSoundPlayer : public Zo3DObject {
public:
    ZoSoundPlayer();
    ~ZoSoundPlayer() override;

    // Repeat off, then Load.
    void SetAudioFile(const ZoString& path);
    void Start();
    void Finish();

    void SetScreen(ZoScreen* s) override;
    void SetParent(ZoI3DObject* p) override;
    void SetPosition(const ZoVector3f32& v) override;
    void SetScale(const ZoVector3f32& v) override;
    void SetAnchor(const ZoVector3f32& v) override;
    void SetRotationAngle(float degrees) override;
    void SetOpacity(float a) override;

    ZoMusic music;
    ZoSpriteButton playButton;
    ZoSpriteButton stopButton;

private:
    bool OnPlayClicked();
    bool OnStopClicked();
    bool OnMusicStopped();
    template <typename F> void ForBothButtons(F apply) {
        apply(playButton);
        apply(stopButton);
    }
};
