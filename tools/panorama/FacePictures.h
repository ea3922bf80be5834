#pragma once
#include "tools/panorama/SceneRenderer.h"
#include <string>

namespace zotools {

// Where the pictures of a scene's faces come from: the still faces and the
// regions of the animation frames (at the scene's face size).
class FacePictures {
public:
    virtual ~FacePictures() = default;
    virtual bool Still(int face, Canvas& canvas, std::string& error) = 0;
    // `region` of face `face` with `entry` shown at `frame`.
    virtual bool Frame(const std::string& entry, int frame, int face, const PixelRect& region,
                       Canvas& canvas, std::string& error) = 0;
};

// Renders the faces with the scene's own ray caster.
class RayCastPictures : public FacePictures {
public:
    explicit RayCastPictures(const Scene& scene) : scene(scene) {}
    bool Still(int face, Canvas& canvas, std::string& error) override;
    bool Frame(const std::string& entry, int frame, int face, const PixelRect& region,
               Canvas& canvas, std::string& error) override;

private:
    const Scene& scene;
};

// Reads faces rendered beforehand from `folder` (the scene's look folder):
// "face<F>.jpg" for the still faces, "<entry>_<frame>_<F>.jpg" for the
// frames (only the region, see StillFaceName and FrameName).
class RenderedPictures : public FacePictures {
public:
    RenderedPictures(const Scene& scene, const std::string& folder)
        : scene(scene), folder(folder) {}
    bool Still(int face, Canvas& canvas, std::string& error) override;
    bool Frame(const std::string& entry, int frame, int face, const PixelRect& region,
               Canvas& canvas, std::string& error) override;

private:
    bool Load(const std::string& name, int width, int height, Canvas& canvas,
              std::string& error) const;
    const Scene& scene;
    std::string folder;
};

std::string StillFaceName(int face);
std::string FrameName(const std::string& entry, int frame, int face);

} // namespace zotools
