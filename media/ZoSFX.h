#pragma once

#include "foundation/ZoString.h"
#include "media/ZoSound.h"
#include "render/ZoResource.h"

#include <AL/al.h>

// A short sound decoded whole into one OpenAL buffer and played on a source
// of its own. Loaded once, played any number of times.
class ZoSFX : public ZoResource {
public:
    ZoSFX();
    ~ZoSFX() override;

    bool Load(const ZoPath& path) override;
    // Plays from the start (restarting an effect that is playing).
    bool Play();
    void Stop();
    // True only while the source plays: paused or stopped is not playing.
    bool IsPlaying();

    // The path as given to Load.
    const ZoString& Name() const { return name; }
    // True once samples were uploaded to the buffer.
    bool IsLoaded() const { return loaded; }

private:
    bool Upload(const ZoPath& path);

    ZoString name;
    ZoSound decoder;
    ALuint buffer = 0;
    ALuint source = 0;
    bool loaded = false;
};
