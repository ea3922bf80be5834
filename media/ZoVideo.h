#pragma once

#include "gui/ZoSprite.h"
#include "media/ZoVideoBase.h"

// A sprite of the 480 x 320 interface space showing a Theora video, decoded
// like ZoVideoLayout's.
class ZoVideo : public ZoSprite, public ZoVideoBase<ZoVideo> {
public:
    ZoVideo();
    ~ZoVideo() override;

    // Opens the language's file beside `path` when there is one, else `path`.
    bool Open(const ZoString& path);
    void Play() override { ZoVideoBase::Play(); }
    void Pause() { Playback().Pause(); }
    uint32_t VideoWidth() { return Playback().Decoder().Width(); }
    uint32_t VideoHeight() { return Playback().Decoder().Height(); }

private:
    void ShowVideoPicture(ZoImg* picture, bool fresh) override;
    void DropVideoPicture() override;
};
