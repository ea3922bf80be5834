#include "media/ZoSoundManager.h"

#include "foundation/ZoLog.h"
#include "media/ZoMusic.h"
#include "media/ZoSFX.h"

#include <AL/al.h>

ZoSoundManager::ZoSoundManager() {
    Create();
}

ZoSoundManager::~ZoSoundManager() {
    for (ZoSFX* effect : oneShots) {
        delete effect;
    }
    oneShots.Clear();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) {
        alcCloseDevice(device);
    }
}

void ZoSoundManager::Create() {
    // A second call would open a second device and lose the first.
    if (device)
        return;
    device = alcOpenDevice(nullptr);
    if (device) {
        context = alcCreateContext(device, nullptr);
        if (context && !alcMakeContextCurrent(context)) {
            alcDestroyContext(context);
            context = nullptr;
        }
    }
    // Without a current context alGetError has nothing to report on.
    ALenum error = context ? alGetError() : alcGetError(device);
    if (error != AL_NO_ERROR) {
        Log("[ZoSoundManager::Create()] error : %d\n", error);
    }
}

void ZoSoundManager::PlaySFX(const ZoString& path) {
    ZoSFX* effect = new ZoSFX;
    effect->Load(path);
    effect->Play();
    oneShots.PushBack(effect);
}

void ZoSoundManager::StopSFX(const ZoString& path) {
    for (ZoSFX* effect : oneShots) {
        if (effect->path == path) {
            effect->Stop();
        }
    }
}

void ZoSoundManager::Update() {
    DeleteEndedOneShots();
    ReportEndedMusics();
}

void ZoSoundManager::DeleteEndedOneShots() {
    for (uint32_t i = 0; i < oneShots.Count();) {
        ZoSFX* effect = oneShots[i];
        if (effect->IsPlaying()) {
            ++i;
            continue;
        }
        oneShots.RemoveAt(i);
        delete effect;
    }
}

// The ended musics leave the list before any handler runs, so a handler
// may play the same or the next music (it is listed again) or destroy a
// music whose end is still to be reported (RemoveMusic drops it here too).
void ZoSoundManager::ReportEndedMusics() {
    for (uint32_t i = 0; i < musics.Count();) {
        ZoMusic* music = musics[i];
        if (music->IsPlaying() || music->Repeat()) {
            ++i;
            continue;
        }
        musics.RemoveAt(i);
        ending.PushBack(music);
    }
    while (ending.Count() > 0) {
        ZoMusic* music = ending[0];
        ending.RemoveAt(0);
        music->onStopped.Call();
    }
}

void ZoSoundManager::AddMusic(ZoMusic* music) {
    if (!musics.Contains(music)) {
        musics.PushBack(music);
    }
}

void ZoSoundManager::RemoveMusic(ZoMusic* music) {
    musics.RemoveValue(music);
    ending.RemoveValue(music);
}

bool ZoSoundManager::HasMusic(const ZoMusic* music) const {
    return musics.Contains(const_cast<ZoMusic*>(music));
}
