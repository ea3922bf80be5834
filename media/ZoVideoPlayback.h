#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoTimer.h"
#include "media/ZoVideoDecoder.h"

class ZoImg;

// Where a video's pictures are shown: the layout's or the sprite's texture.
class ZoVideoSurface {
public:
    virtual ~ZoVideoSurface() = default;
    // A freshly opened video's picture (`fresh`), or new pixels for it.
    virtual void ShowVideoPicture(ZoImg* picture, bool fresh) = 0;
    virtual void DropVideoPicture() = 0;
};

// The playback shared by ZoVideoLayout and ZoVideo: the decoder, the play
// timer on the engine clock, the playing flag and the two signals.
//
// Opened -> Play -> Playing -> Stop (skip, or the end of the data) ->
// Opened again with the file rewound; playing a stopped video reopens it,
// since the decoder has used its headers. Pause holds the timer, so a
// resumed video goes on where it was.
class ZoVideoPlayback {
public:
    ZoVideoPlayback(ZoVideoSurface& surface, const char* logName);
    ~ZoVideoPlayback();
    ZoVideoPlayback(const ZoVideoPlayback&) = delete;
    ZoVideoPlayback& operator=(const ZoVideoPlayback&) = delete;

    bool Open(const ZoString& path);
    void Close();
    // Starts from the beginning (or goes on after Pause) and decodes what is
    // due at once.
    void Play();
    // Holds the timer; Play goes on from there.
    void Pause();
    // Ends playback: file rewound, timer reset, onStopped fired.
    void Stop();
    // Once per frame while playing. At the end of the data the video stops
    // (onStopped) and then onEnded fires; nothing of this object is touched
    // after the signals, which may open another video or close this one.
    void Update();

    bool IsOpen() const { return decoder.IsOpen(); }
    bool IsPlaying() const { return playing; }
    const ZoString& Path() const { return decoder.Path(); }
    ZoVideoDecoder& Decoder() { return decoder; }
    ZoTimer& Timer() { return timer; }

    ZoCallbackList0 onEnded;
    ZoCallbackList0 onStopped;

private:
    ZoVideoSurface& surface;
    ZoVideoDecoder decoder;
    ZoTimer timer;
    bool playing = false;
    bool paused = false;
    // Set by Stop: the decoder has gone through the stream once.
    bool used = false;
    uint32_t generation = 0; // counts the opened videos
};
