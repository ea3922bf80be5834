#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "gui/ZoLayout.h"
#include "render/Zo3DTexture.h"

class ZoImg;

// A layout that draws a picture stretched over its rectangle, upright
// (pictures are stored bottom row first), tinted with its world colour.
// Loading a picture sets the ratio to the picture's and, for a Pixel layout
// still at its default size, the size to the picture's.
class ZoSpriteLayout : public ZoLayout {
public:
    ZoSpriteLayout();
    ~ZoSpriteLayout() override;

    // Builds a texture from the picture and registers it in the cache.
    virtual void LoadFromImg(ZoImg* image);
    // The shared texture of the picture at `path`; logs when there is none
    // and leaves the sprite without texture. Answers whether it loaded.
    virtual bool load(const ZoString& path);
    // Releases the texture.
    virtual void Unload();
    // New texels for the current texture (a picture of the same size).
    virtual void UpdateFromImg(ZoImg* image);

    bool Draw() override;
    void UpdateMesh() override;
    bool WorldColorChanged() override;
    void SetColor(const ZoColor& c) override;

    // Removes the fraction `f` from the top of the picture; the rest is
    // stretched over the rectangle.
    void SetCropTop(float f);
    float CropTop() const { return cropTop; }
    Zo3DTexture* Texture() const { return texture.Get(); }
    const ZoMesh& PictureMesh() const { return pictureMesh; }

private:
    void TakeTexture(const ZoIntrusivePtr<Zo3DTexture>& loaded);
    void ApplyVertexColors();

    ZoMesh pictureMesh;
    ZoIntrusivePtr<Zo3DTexture> texture;
    float cropTop = 0.0f;
};
