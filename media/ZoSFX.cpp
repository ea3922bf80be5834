#include "media/ZoSFX.h"

#include "foundation/ZoLog.h"
#include "media/ZoSoundManager.h"
#include "media/ZoSoundPath.h"

namespace {

// The OpenAL format of 8- or 16-bit mono or stereo samples; 0 for any other.
ALenum EffectFormat(int channels, int bits) {
    if (channels == 1 && bits == 8) {
        return AL_FORMAT_MONO8;
    }
    if (channels == 1 && bits == 16) {
        return AL_FORMAT_MONO16;
    }
    if (channels == 2 && bits == 8) {
        return AL_FORMAT_STEREO8;
    }
    if (channels == 2 && bits == 16) {
        return AL_FORMAT_STEREO16;
    }
    return 0;
}

void LogLoadError(const ZoPath& path, const char* error) {
    Log("[ZoSFX::Load(const ZoString& path)] file name : %s error : %s\n", path.CStr(), error);
}

} // namespace

ZoSFX::ZoSFX() {
    // The device and context come first: the buffer and source belong to them.
    if (ZoSoundManager::Instance()->HasDevice()) {
        alGenBuffers(1, &buffer);
        alGenSources(1, &source);
    }
}

ZoSFX::~ZoSFX() {
    if (source) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    if (buffer) {
        alDeleteBuffers(1, &buffer);
    }
}

bool ZoSFX::Load(const ZoPath& path) {
    Stop();
    ZoPath resolved = LocaliseSoundPath(path);
    this->path = path;
    name = path;
    if (!decoder.open(resolved)) {
        return false;
    }
    // A failed reload keeps what the buffer held.
    bool uploaded = Upload(path);
    loaded = loaded || uploaded;
    decoder.close();
    return uploaded;
}

bool ZoSFX::Upload(const ZoPath& path) {
    ZoISound* sound = decoder.Decoder();
    ALenum format = EffectFormat(sound->channels(), sound->bitsPerSample());
    if (format == 0) {
        LogLoadError(path, "Unsupported format.");
        return false;
    }
    size_t size = 0;
    uint8_t* samples = sound->decodeAll(size);
    if (!samples) {
        LogLoadError(path, "Decoding failed.");
        return false;
    }
    if (size > 0x7FFFFFFFu) {
        LogLoadError(path, "File too large.");
        return false;
    }
    if (!buffer) {
        return false;
    }
    alGetError();
    // A buffer still attached to the source cannot take new samples.
    alSourcei(source, AL_BUFFER, 0);
    alBufferData(buffer, format, samples, static_cast<ALsizei>(size), sound->frequency());
    return alGetError() == AL_NO_ERROR;
}

bool ZoSFX::Play() {
    if (!source || !loaded) {
        return false;
    }
    alGetError();
    // Changing the buffer of a playing source is refused: stop it first,
    // which also makes a second Play restart from the beginning.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
    ALenum error = alGetError();
    if (error != AL_NO_ERROR) {
        Log("[ZoSFX::Play()] file name : %s error : %d\n", name.CStr(), error);
        return false;
    }
    return true;
}

void ZoSFX::Stop() {
    if (source) {
        alSourceStop(source);
    }
}

bool ZoSFX::IsPlaying() {
    if (!source) {
        return false;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
