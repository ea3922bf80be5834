#pragma once

#include "foundation/ZoArray.h"

#include <cstdint>

// The live videos of one class, in order of creation, for the frame update.
// A video's signal may create or destroy videos during the pass: the pass
// runs over the list as it was and skips those no longer listed.
template <typename Video> class ZoVideoRegistry {
public:
    void Add(Video* video) { videos.PushBack(video); }
    void Remove(Video* video) { videos.RemoveValue(video); }
    uint32_t Count() const { return videos.Count(); }

    void UpdateAll() {
        ZoArray<Video*> pass = videos;
        for (uint32_t i = 0; i < pass.Count(); ++i)
            if (Listed(pass[i]))
                pass[i]->Update();
    }

private:
    bool Listed(Video* video) const {
        for (uint32_t i = 0; i < videos.Count(); ++i)
            if (videos[i] == video)
                return true;
        return false;
    }

    ZoArray<Video*> videos;
};
