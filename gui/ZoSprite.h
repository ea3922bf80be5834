#pragma once

#include "foundation/ZoCallback.h"
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoIntrusivePtr.h"
#include "foundation/ZoTimer.h"
#include "gui/Zo3DObject.h"
#include "render/Zo3DTexture.h"

#include <cstdint>

class ZoCamera;

// A picture of the 480 x 320 interface space (origin bottom left, y
// upwards, one unit a pixel), drawn through the main window's overlay list
// from its first SetPosition on. This holds the picture, the placement and
// the drawing; the frame-sheet animation fields are kept for the widgets
// that play them.
class ZoSprite : public Zo3DObject {
public:
    explicit ZoSprite(ZoScreen* screen = nullptr);
    ~ZoSprite() override;

    // The picture at `path` and its texture (shared through the cache);
    // logs and keeps no picture when there is none.
    virtual bool Load(const ZoString& path);
    // Releases the texture; the size becomes 0.
    virtual void Unload();
    void SetScreen(ZoScreen* s) override;
    // Stores the position and re-enters the overlay list with priority -z
    // of the new world position.
    void SetPosition(const ZoVector3f32& v) override;
    // The overlay callback: draws the picture while visible and textured.
    virtual bool Draw();
    virtual void SetVisible(bool on) { visible = on; }
    virtual bool Visible() const { return visible; }
    // Adopts a texture made elsewhere; the size follows its picture.
    void SetTexture(const ZoIntrusivePtr<Zo3DTexture>& made);

    // Frame-sheet animation (ZoSpriteAnimation.cpp). The picture is cut into
    // frames of frameWidth x frameHeight running down a column, then on to
    // the next column; the sprite takes the frame's size. A sprite without
    // picture, or a picture smaller than one frame, logs once and does not
    // animate.
    virtual void SetAnimation(int32_t width, int32_t height, float framesPerSecond, int32_t loops,
                              bool backwards);
    // A picture that is a column of 8 equal frames, played backwards.
    virtual void SetEightFrameStrip(float framesPerSecond);
    // Plays every frame; the timer goes on from its current time.
    virtual void Play();
    // Plays up to frame `last`; a last frame before the first or beyond the
    // sheet logs and plays nothing.
    virtual void PlayUpTo(int32_t last);
    // Stops on the first frame (the last when playing backwards) and resets
    // the timer and the loop count.
    virtual void StopAnimation();
    // The frame at `microseconds` of the animation timer; at the loop limit
    // onAnimationFinished fires and the animation stops on its last frame.
    void AdvanceTo(uint64_t microseconds);
    // The frame drawn now (counted from the sheet's end when reverse).
    int32_t DrawnFrame() const { return reverse ? frameCount - currentFrame - 1 : currentFrame; }

    // A camera to draw through instead of the interface camera (GuiCamera),
    // for views of their own; null by default.
    static ZoCamera* guiCamera;

    ZoIntrusivePtr<Zo3DTexture> texture;
    bool visible = true;
    bool animated = false;
    bool playing = false;
    int32_t currentFrame = 0, firstFrame = 0, lastFrame = 0, frameCount = 0;
    int32_t frameWidth = 0, frameHeight = 0;
    uint32_t framesPerColumn = 0;
    float fps = 0;
    int32_t loopLimit = 0, loopsDone = 0;
    bool reverse = false;
    ZoTimer animationTimer;
    ZoCallbackList0 onAnimationFinished;
    // The top-left pixel of the picture region drawn when not animated.
    struct {
        int32_t x = 0, y = 0;
    } sourceOrigin;
    uint8_t color[4] = {255, 255, 255, 255};

protected:
    void ApplyPlacement();
    ZoCallback0Param<ZoSprite> drawCallback;
    bool listed = false;
};
