#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
#include "gui/Zo3DObject.h"
#include "gui/ZoButton.h"
#include "media/ZoMusic.h"
#include "media/ZoVideo.h"

class ZoSpriteButton;

// The video widget of the XML screens: a video sprite with its own sound
// and an invisible button over the picture that plays and pauses both. The
// first frame shows as soon as the video is set. A pause holds the video's
// clock; playing after the end starts the video again.
class ZoVideoPlayer : public Zo3DObject {
public:
    ZoVideoPlayer();
    ~ZoVideoPlayer() override;

    // Opens the video (ZoVideo::Open), fits the button to it and shows the
    // first frame; logs and shows nothing when the video cannot be opened.
    void SetVideoFile(const ZoString& path);
    // The sound; it keeps its default repeat.
    void SetAudioFile(const ZoString& path);
    // The button that leaves the video; owned by whoever created it.
    void SetExitButton(ZoSpriteButton* button) { exitButton = button; }
    ZoSpriteButton* ExitButton() const { return exitButton; }

    // The play/pause button's action.
    void TogglePlay();
    bool IsPlaying() const { return video.IsPlaying(); }

    void SetScreen(ZoScreen* s) override;
    void SetParent(ZoI3DObject* p) override;
    void SetPosition(const ZoVector3f32& v) override;
    void SetSize(const ZoVector3f32& v) override;

    ZoString videoFile;
    ZoString audioFile;
    ZoVideo video;
    ZoMusic music;
    ZoButton button;
    ZoSpriteButton* exitButton = nullptr;
    // Fired by the toggle.
    ZoCallbackList0 onPlay;
    ZoCallbackList0 onPause;

private:
    bool OnButtonClicked();
};
