/*
 * Shows the playback's pictures as the sprite's texture: a fresh picture, or the first one, gets a
 * new texture, later ones update it in place, and dropping the picture unloads the sprite.
 */
#include "media/ZoVideo.h"

#include "media/ZoLanguageFirstPath.h"

ZoVideo::ZoVideo() : ZoVideoBase("ZoVideo::Open") {}

ZoVideo::~ZoVideo() = default;

bool ZoVideo::Open(const ZoString& path) {
    return Playback().Open(LanguageFirstPath(path));
}

void ZoVideo::ShowVideoPicture(ZoImg* picture, bool fresh) {
    if (fresh || !texture) {
        ZoIntrusivePtr<Zo3DTexture> made(new Zo3DTexture());
        made->LoadFromImg(picture);
        SetTexture(made);
    } else {
        texture->UpdateFromImg(picture);
    }
}

void ZoVideo::DropVideoPicture() {
    Unload();
}
