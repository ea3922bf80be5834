#pragma once

#include "gui/ZoSprite.h"
#include "media/ZoVideoPlayback.h"

// A sprite of the 480 x 320 interface space showing a Theora video, decoded
// like ZoVideoLayout's. Every video sprite is in a global list for the
// application's frame update.
class ZoVideo : public ZoSprite, private ZoVideoSurface {
    ZoVideoPlayback playback; // first: the signals below refer into it

public:
    ZoVideo();
    ~ZoVideo() override;

    // Opens the language's file beside `path` when there is one, else `path`.
    bool Open(const ZoString& path);
    void Play() override { playback.Play(); }
    void Pause() { playback.Pause(); }
    void Stop() { playback.Stop(); }
    void Update() { playback.Update(); }
    void Close() { playback.Close(); }
    bool IsPlaying() const { return playback.IsPlaying(); }
    ZoVideoPlayback& Playback() { return playback; }
    uint32_t VideoWidth() { return playback.Decoder().Width(); }
    uint32_t VideoHeight() { return playback.Decoder().Height(); }

    static void UpdateAllVideos();
    static uint32_t Count();

    bool loop = false;
    ZoCallbackList0& onEnded;
    ZoCallbackList0& onStopped;

private:
    void ShowVideoPicture(ZoImg* picture, bool fresh) override;
    void DropVideoPicture() override;
};
