#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoMutex.h"
#include "foundation/ZoPath.h"
#include "foundation/ZoThread.h"
#include "media/ZoSoundStreamed.h"
#include "render/ZoResource.h"

#include <AL/al.h>

// A long sound streamed by a worker thread of its own through four OpenAL
// buffers queued on one source; about one second of audio is queued at a
// time, refilled every 50 ms.
//
// States: stopped (no thread, no source), streaming (Play succeeded, the
// thread runs) and ended (the stream ran out and the queue ran dry; the
// source remains until Stop). A repeating music reopens its file when it
// ends and queues the new start right behind the old end, without a gap.
// The first ZoSoundManager::Update after a non-repeating music has ended
// fires onStopped, once.
class ZoMusic : public ZoResource, public ZoThread {
public:
    static constexpr int kBufferCount = 4;
    static constexpr int kRefillPeriodMs = 50;

    ZoMusic();
    ~ZoMusic() override;

    // Selects the file. The path already selected changes nothing (a playing
    // music goes on); another path stops the music first.
    bool Load(const ZoPath& path) override;
    // Starts streaming from the beginning of the file, or resumes a paused
    // music; true at once for a music that is streaming. False when the file
    // cannot be opened or has no OpenAL format.
    bool Play();
    // Ends streaming and releases the OpenAL objects.
    void Stop();
    // Pauses a playing music, resumes a paused one. A pause holds until the
    // next Pause or Play.
    void Pause();
    // The source gain, 1.0 full volume; kept for the next Play.
    void Volume(float pourcent);
    float GetVolume();
    bool IsPlaying();
    bool IsPaused();
    bool Repeat();
    void SetRepeat(bool value);

    // The normalised path last given to Load, and the file actually opened.
    const ZoPath& Name() const { return name; }
    const ZoPath& File() const { return file; }

    ZoCallbackList0 onStopped;

protected:
    void Run() override;
    // The thread body: refills the queue until stopped or ended.
    void Entry();

private:
    bool ResumeIfPaused();
    bool OpenDecoder();
    void ResumeSource();
    bool ChooseFormat();
    bool CreateSource();
    void Release();
    bool StreamTurn();
    void Unqueue();
    void Refill();
    bool NextChunk(uint8_t** data, size_t& size);
    bool KeepSourcePlaying();

    ZoPath name;
    ZoPath file;
    bool repeat = true;
    ZoSoundStreamed decoder;
    // Guards every field below and every OpenAL call on the source.
    ZoMutex lock;
    ALuint buffers[kBufferCount] = {};
    ALuint source = 0;
    ALenum format = 0;
    bool stopRequested = false;
    int nextBuffer = 0;
    int queued = 0;
    bool playing = false;
    bool paused = false; // between Pause and the Pause or Play that resumes
    float volume = 1.0f;
    bool threadStarted = false; // touched by the main thread only
};
