#pragma once

#include "gui/ZoSpriteLayout.h"
#include "media/ZoVideoBase.h"

// A sprite layout whose picture is a playing Theora video.
class ZoVideoLayout : public ZoSpriteLayout, public ZoVideoBase<ZoVideoLayout> {
public:
    ZoVideoLayout();
    ~ZoVideoLayout() override;

    // Closes any open video, then opens `path` and reads its headers.
    bool open(const ZoString& path);

private:
    void ShowVideoPicture(ZoImg* picture, bool fresh) override;
    void DropVideoPicture() override;
};
