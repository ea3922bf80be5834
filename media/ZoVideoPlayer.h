#pragma once

#include "foundation/ZoString.h"
#include "gui/Zo3DObject.h"

class ZoSpriteButton;

// The video widget of the XML screens. Until video decoding exists it only
// records what its element asked for and its exit button, and shows
// nothing.
class ZoVideoPlayer : public Zo3DObject {
public:
    ZoVideoPlayer() = default;
    ~ZoVideoPlayer() override = default;

    void SetVideoFile(const ZoString& path) { videoFile = path; }
    void SetAudioFile(const ZoString& path) { audioFile = path; }
    // The button that leaves the video; owned by whoever created it.
    void SetExitButton(ZoSpriteButton* button) { exitButton = button; }
    ZoSpriteButton* ExitButton() const { return exitButton; }

    ZoString videoFile;
    ZoString audioFile;
    ZoSpriteButton* exitButton = nullptr;
};
