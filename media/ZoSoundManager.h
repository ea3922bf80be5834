#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoSingleton.h"
#include "foundation/ZoString.h"

#include <AL/alc.h>

class ZoMusic;
class ZoSFX;

// Owns the OpenAL device and context, keeps fire-and-forget effects alive
// until they end, and reports, once per frame, the end of the streamed
// musics that do not repeat. Created on first use; without an output device
// the game runs silently.
class ZoSoundManager : public ZoSingleton<ZoSoundManager> {
public:
    ZoSoundManager();
    virtual ~ZoSoundManager();
    ZoSoundManager(const ZoSoundManager&) = delete;
    ZoSoundManager& operator=(const ZoSoundManager&) = delete;

    // Opens the default device, creates a context and makes it current.
    // The constructor does it; later calls change nothing.
    void Create();
    // Loads and plays a one-shot effect; the manager deletes it once ended.
    void PlaySFX(const ZoString& path);
    // Stops every one-shot whose resource path equals `path` exactly.
    void StopSFX(const ZoString& path);
    // Once per frame: deletes the ended one-shots, then takes the ended
    // non-repeating musics out of the list and fires their onStopped.
    void Update();

    // True when sound can be heard: a device and a current context exist.
    bool HasDevice() const { return context != nullptr; }

    // The musics list: a music is in it at most once.
    void AddMusic(ZoMusic* music);
    // Forgets a music being destroyed, also when its end is being reported.
    void RemoveMusic(ZoMusic* music);
    bool HasMusic(const ZoMusic* music) const;
    uint32_t OneShotCount() const { return oneShots.Count(); }

private:
    void DeleteEndedOneShots();
    void ReportEndedMusics();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ZoArray<ZoSFX*> oneShots;
    ZoArray<ZoMusic*> musics;
    // Ended musics whose onStopped is being fired by Update.
    ZoArray<ZoMusic*> ending;
};
