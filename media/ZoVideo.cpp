#include "media/ZoVideo.h"

#include "media/ZoLanguageFirstPath.h"
#include "media/ZoVideoRegistry.h"
#include "render/ZoImg.h"

namespace {

ZoVideoRegistry<ZoVideo>& Videos() {
    static ZoVideoRegistry<ZoVideo>* videos = new ZoVideoRegistry<ZoVideo>();
    return *videos;
}

} // namespace

ZoVideo::ZoVideo()
    : playback(*this, "ZoVideo::Open"), onEnded(playback.onEnded), onStopped(playback.onStopped) {
    Videos().Add(this);
}

ZoVideo::~ZoVideo() {
    Videos().Remove(this);
}

bool ZoVideo::Open(const ZoString& path) {
    return playback.Open(LanguageFirstPath(path));
}

void ZoVideo::UpdateAllVideos() {
    Videos().UpdateAll();
}

uint32_t ZoVideo::Count() {
    return Videos().Count();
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
