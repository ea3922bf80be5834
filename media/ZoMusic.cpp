#include "media/ZoMusic.h"

#include "foundation/ZoLog.h"
#include "media/ZoSoundManager.h"
#include "media/ZoSoundPath.h"

#include <chrono>
#include <thread>

ZoMusic::ZoMusic() {
    // The device and context must exist before any source is made.
    ZoSoundManager::Instance();
}

ZoMusic::~ZoMusic() {
    Stop();
    if (ZoSoundManager::HasInstance()) {
        ZoSoundManager::Instance()->RemoveMusic(this);
    }
}

bool ZoMusic::Load(const ZoPath& path) {
    if (path == name) {
        return true;
    }
    Stop();
    ZoPath localised = LocaliseSoundPath(path);
    ZoMutexLock hold(lock);
    this->path = path;
    name = path;
    file = localised;
    return true;
}

bool ZoMusic::Play() {
    if (ResumeIfPaused()) {
        return true;
    }
    // From the ended state (or after a failed Play) the previous thread,
    // source, buffers and decoder go first, so replays never pile them up.
    Release();
    if (!OpenDecoder()) {
        return false;
    }
    ZoSoundManager* manager = ZoSoundManager::Instance();
    manager->AddMusic(this);
    if (!CreateSource()) {
        // Nothing can be heard: the music counts as ended at the next
        // Update, so whoever waits for its end is not kept waiting.
        ZoMutexLock hold(lock);
        decoder.close();
        return true;
    }
    Volume(volume);
    {
        ZoMutexLock hold(lock);
        nextBuffer = 0;
        queued = 0;
        paused = false;
        playing = true;
        stopRequested = false;
    }
    Start();
    threadStarted = true;
    if (!IsRunning()) {
        ZoMutexLock hold(lock);
        playing = false;
    }
    return true;
}

// No thread runs at this point; the lock is taken all the same, as for
// every field the thread shares.
bool ZoMusic::OpenDecoder() {
    ZoMutexLock hold(lock);
    if (!decoder.open(file)) {
        return false;
    }
    if (!ChooseFormat()) {
        decoder.close();
        return false;
    }
    return true;
}

bool ZoMusic::ResumeIfPaused() {
    ZoMutexLock hold(lock);
    if (!playing) {
        return false;
    }
    if (paused) {
        paused = false;
        ResumeSource();
    }
    return true;
}

// A source the thread has not started yet (or that ran dry) is started by
// the thread's next turn; only a paused source is played again here.
void ZoMusic::ResumeSource() {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) {
        alSourcePlay(source);
    }
}

// 16-bit samples in 1, 2, 4 or 6 channels; anything else has no OpenAL
// format and is refused before it reaches OpenAL.
bool ZoMusic::ChooseFormat() {
    ZoISound* sound = decoder.Decoder();
    ALenum chosen = 0;
    if (sound->bitsPerSample() == 16) {
        switch (sound->channels()) {
        case 1:
            chosen = AL_FORMAT_MONO16;
            break;
        case 2:
            chosen = AL_FORMAT_STEREO16;
            break;
        case 4:
            chosen = alGetEnumValue("AL_FORMAT_QUAD16");
            break;
        case 6:
            chosen = alGetEnumValue("AL_FORMAT_51CHN16");
            break;
        default:
            break;
        }
    }
    if (chosen == 0 || chosen == -1) {
        Log("[ZoMusic::Play()] file name : %s error : %s\n", file.CStr(), "Unsupported format.");
        return false;
    }
    ZoMutexLock hold(lock);
    format = chosen;
    return true;
}

bool ZoMusic::CreateSource() {
    if (!ZoSoundManager::Instance()->HasDevice()) {
        return false;
    }
    ZoMutexLock hold(lock);
    alGetError();
    alGenBuffers(kBufferCount, buffers);
    if (alGetError() != AL_NO_ERROR) {
        Log("[ZoMusic::Play()] file name : %s error : %s\n", file.CStr(), "No OpenAL buffer left.");
        return false;
    }
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log("[ZoMusic::Play()] file name : %s error : %s\n", file.CStr(), "No OpenAL source left.");
        source = 0;
        alDeleteBuffers(kBufferCount, buffers);
        return false;
    }
    return true;
}

void ZoMusic::Stop() {
    {
        ZoMutexLock hold(lock);
        stopRequested = true;
    }
    Release();
}

// Joins the thread (which must already be told to stop, or have ended),
// then deletes the source before its buffers, and the decoder.
void ZoMusic::Release() {
    if (threadStarted) {
        {
            ZoMutexLock hold(lock);
            stopRequested = true;
        }
        Join();
        threadStarted = false;
    }
    ZoMutexLock hold(lock);
    if (source) {
        alSourceStop(source);
        alDeleteSources(1, &source);
        source = 0;
        alDeleteBuffers(kBufferCount, buffers);
    }
    queued = 0;
    nextBuffer = 0;
    decoder.close();
}

// The pause is a flag of the music, not only the source's state: a music
// paused before its thread first started the source, or while the queue
// ran dry, stays paused too.
void ZoMusic::Pause() {
    ZoMutexLock hold(lock);
    if (!playing) {
        return;
    }
    paused = !paused;
    if (paused) {
        alSourcePause(source);
    } else {
        ResumeSource();
    }
}

void ZoMusic::Volume(float pourcent) {
    ZoMutexLock hold(lock);
    volume = pourcent;
    if (source) {
        alSourcef(source, AL_GAIN, volume);
    }
}

float ZoMusic::GetVolume() {
    ZoMutexLock hold(lock);
    return volume;
}

bool ZoMusic::IsPlaying() {
    ZoMutexLock hold(lock);
    return playing;
}

bool ZoMusic::IsPaused() {
    ZoMutexLock hold(lock);
    return playing && paused;
}

bool ZoMusic::Repeat() {
    ZoMutexLock hold(lock);
    return repeat;
}

void ZoMusic::SetRepeat(bool value) {
    ZoMutexLock hold(lock);
    repeat = value;
}

void ZoMusic::Run() {
    Entry();
}

void ZoMusic::Entry() {
    while (StreamTurn()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kRefillPeriodMs));
    }
    ZoMutexLock hold(lock);
    playing = false;
}

// One turn of the streaming thread, under the lock: unqueue what was
// played, refill the queue, keep the source going. False when the thread
// is to end.
bool ZoMusic::StreamTurn() {
    ZoMutexLock hold(lock);
    if (stopRequested) {
        return false;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state != AL_PAUSED && file.IsEmpty()) {
        return false;
    }
    Unqueue();
    Refill();
    if (!KeepSourcePlaying()) {
        return false;
    }
    return !stopRequested;
}

void ZoMusic::Unqueue() {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed && queued > 0; ++i) {
        ALuint done = 0;
        alSourceUnqueueBuffers(source, 1, &done);
        --queued;
    }
}

void ZoMusic::Refill() {
    while (queued != kBufferCount && decoder.IsOpen()) {
        uint8_t* data = nullptr;
        size_t size = 0;
        if (!NextChunk(&data, size)) {
            return;
        }
        ZoISound* sound = decoder.Decoder();
        alBufferData(buffers[nextBuffer], format, data, static_cast<ALsizei>(size),
                     sound->frequency());
        alSourceQueueBuffers(source, 1, &buffers[nextBuffer]);
        ++queued;
        nextBuffer = (nextBuffer + 1) % kBufferCount;
    }
}

// The next chunk of the stream; at the end of the file a repeating music
// goes on with the reopened file's first chunk.
bool ZoMusic::NextChunk(uint8_t** data, size_t& size) {
    if (decoder.Decoder()->decode(data, size)) {
        return true;
    }
    decoder.close();
    if (!repeat) {
        return false;
    }
    if (decoder.open(file) && decoder.Decoder()->decode(data, size)) {
        return true;
    }
    decoder.close();
    return false;
}

// OpenAL stops a source whose queue ran dry: start it again while buffers
// are queued. A paused music stays paused; a source that ran dry with
// nothing left, or that cannot start, ends the stream.
bool ZoMusic::KeepSourcePlaying() {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || paused) {
        return true;
    }
    if (queued < 1) {
        return false;
    }
    alGetError();
    alSourcePlay(source);
    if (alGetError() != AL_NO_ERROR) {
        return false;
    }
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
