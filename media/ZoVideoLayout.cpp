#include "media/ZoVideoLayout.h"

#include "media/ZoVideoRegistry.h"

namespace {

ZoVideoRegistry<ZoVideoLayout>& Layouts() {
    static ZoVideoRegistry<ZoVideoLayout>* layouts = new ZoVideoRegistry<ZoVideoLayout>();
    return *layouts;
}

} // namespace

ZoVideoLayout::ZoVideoLayout()
    : playback(*this, "ZoVideo::open"), onEnded(playback.onEnded), onStopped(playback.onStopped) {
    Layouts().Add(this);
}

ZoVideoLayout::~ZoVideoLayout() {
    Layouts().Remove(this);
}

bool ZoVideoLayout::open(const ZoString& path) {
    return playback.Open(path);
}

void ZoVideoLayout::UpdateAllVideos() {
    Layouts().UpdateAll();
}

uint32_t ZoVideoLayout::Count() {
    return Layouts().Count();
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
