// The scenes a player may walk into next, decoded ahead.
#include "foundation/ZoCore.h"
#include "game/GameWarp.h"
#include "warp/ZoWarp.h"

void GameWarp::PrefetchNeighbours() {
    if (!current)
        return;
    // A copy: taking a warp into the cache may not touch the current one's
    // list, but the list belongs to the scene description all the same.
    const ZoArray<ZoPath> neighbours = current->LinkedWarps();
    for (const ZoPath& path : neighbours) {
        // A missing file is reported when the player walks there, as before.
        if (ZoCore::Instance()->FindLocalised(path).IsEmpty())
            continue;
        ZoWarp* warp = TakeWarp(path);
        if (warp != current && warp != previous)
            warp->PrefetchPictures();
    }
}
