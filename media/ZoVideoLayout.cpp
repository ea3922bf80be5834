/*
 * Lets the shared playback draw into a sprite layout: a freshly opened picture goes through
 * LoadFromImg, later frames through UpdateFromImg, and dropping unloads.
 */
#include "media/ZoVideoLayout.h"

ZoVideoLayout::ZoVideoLayout() : ZoVideoBase("ZoVideo::open") {}

ZoVideoLayout::~ZoVideoLayout() = default;

bool ZoVideoLayout::open(const ZoString& path) {
    return Playback().Open(path);
}

void ZoVideoLayout::ShowVideoPicture(ZoImg* picture, bool fresh) {
    if (fresh)
        LoadFromImg(picture);
    else
        UpdateFromImg(picture);
}

void ZoVideoLayout::DropVideoPicture() {
    Unload();
}
