#pragma once

#include "gui/ZoSpriteLayout.h"
#include "media/ZoVideoPlayback.h"

// A sprite layout whose picture is a playing Theora video. Every video
// layout is in a global list for the application's frame update.
class ZoVideoLayout : public ZoSpriteLayout, private ZoVideoSurface {
    ZoVideoPlayback playback; // first: the signals below refer into it

public:
    ZoVideoLayout();
    ~ZoVideoLayout() override;

    // Closes any open video, then opens `path` and reads its headers.
    bool open(const ZoString& path);
    void Play() { playback.Play(); }
    void Stop() { playback.Stop(); }
    void Update() { playback.Update(); }
    void Close() { playback.Close(); }
    bool IsPlaying() const { return playback.IsPlaying(); }
    const ZoString& VideoPath() const { return playback.Path(); }
    ZoVideoPlayback& Playback() { return playback; }

    // Update of every video layout; layouts made or destroyed by a video's
    // signal during the pass are handled safely.
    static void UpdateAllVideos();
    static uint32_t Count();

    // Always false: a video stops at its end.
    bool loop = false;
    ZoCallbackList0& onEnded;
    ZoCallbackList0& onStopped;

private:
    void ShowVideoPicture(ZoImg* picture, bool fresh) override;
    void DropVideoPicture() override;
};
