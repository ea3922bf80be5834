#pragma once

#include "foundation/ZoCallbackList.h"
#include "media/ZoVideoPlayback.h"
#include "media/ZoVideoRegistry.h"

#include <cstdint>

// What the video layout and the video sprite share: the playback, its
// signals, the loop flag and the global list of the live videos of `Kind`
// (one list per kind) that the application's frame updates. The class that
// derives shows the pictures (ZoVideoSurface).
template <typename Kind> class ZoVideoBase : protected ZoVideoSurface {
    ZoVideoPlayback playback; // first: the signals below refer into it

public:
    explicit ZoVideoBase(const char* logName)
        : playback(*this, logName), onEnded(playback.onEnded), onStopped(playback.onStopped) {
        Live().Add(this);
    }
    ~ZoVideoBase() override { Live().Remove(this); }

    void Play() { playback.Play(); }
    void Stop() { playback.Stop(); }
    void Update() { playback.Update(); }
    void Close() { playback.Close(); }
    bool IsPlaying() const { return playback.IsPlaying(); }
    const ZoString& VideoPath() const { return playback.Path(); }
    ZoVideoPlayback& Playback() { return playback; }

    // Update of every live video of this kind; videos made or destroyed by
    // a video's signal during the pass are handled safely.
    static void UpdateAllVideos() { Live().UpdateAll(); }
    static uint32_t Count() { return Live().Count(); }

    // Always false: a video stops at its end.
    bool loop = false;
    ZoCallbackList0& onEnded;
    ZoCallbackList0& onStopped;

private:
    // Never destroyed, so that videos in static objects can leave it at exit.
    static ZoVideoRegistry<ZoVideoBase>& Live() {
        static ZoVideoRegistry<ZoVideoBase>* live = new ZoVideoRegistry<ZoVideoBase>();
        return *live;
    }
};
