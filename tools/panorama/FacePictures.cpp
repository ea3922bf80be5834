/*
 * Implements the two sources of face pictures. RayCastPictures renders stills and frame regions
 * directly with SceneRenderer. RenderedPictures loads JPEG files rendered beforehand from a
 * folder, under the names StillFaceName and FrameName build, and checks that each picture has the
 * expected size. A still is a whole face rendered with an empty entry name at frame 0; a frame is
 * only the requested region.
 */
#include "tools/panorama/FacePictures.h"
#include "tools/panorama/PictureLoader.h"
#include <cstdio>

namespace zotools {

bool RayCastPictures::Still(int face, Canvas& canvas, std::string&) {
    const int n = scene.FaceSize();
    SceneRenderer(scene, "", 0).RenderFace(face, n, {0, 0, n, n}, canvas);
    return true;
}

bool RayCastPictures::Frame(const std::string& entry, int frame, int face, const PixelRect& region,
                            Canvas& canvas, std::string&) {
    SceneRenderer(scene, entry, frame).RenderFace(face, scene.FaceSize(), region, canvas);
    return true;
}

bool RenderedPictures::Still(int face, Canvas& canvas, std::string& error) {
    return Load(StillFaceName(face), scene.FaceSize(), scene.FaceSize(), canvas, error);
}

bool RenderedPictures::Frame(const std::string& entry, int frame, int face, const PixelRect& region,
                             Canvas& canvas, std::string& error) {
    // The frame file holds just the region, so the size it must have is region.w x region.h.
    return Load(FrameName(entry, frame, face), region.w, region.h, canvas, error);
}

bool RenderedPictures::Load(const std::string& name, int width, int height, Canvas& canvas,
                            std::string& error) const {
    const std::string path = folder + "/" + name;
    if (!LoadPicture(path, canvas)) {
        error = path + ": cannot read the picture";
        return false;
    }
    // A picture of the wrong size is refused with both sizes in the message, which suggests
    // rendering the scene again.
    if (canvas.Width() != width || canvas.Height() != height) {
        error = path + ": " + std::to_string(canvas.Width()) + "x" +
                std::to_string(canvas.Height()) + " instead of " + std::to_string(width) + "x" +
                std::to_string(height) + " (render the scene again)";
        return false;
    }
    return true;
}

std::string StillFaceName(int face) {
    return "face" + std::to_string(face) + ".jpg";
}

std::string FrameName(const std::string& entry, int frame, int face) {
    char name[64];
    // The frame number is zero-padded to two digits: entry "door", frame 3, face 1 gives
    // "door_03_1.jpg". Longer names are cut to 63 characters.
    std::snprintf(name, sizeof(name), "%s_%02d_%d.jpg", entry.c_str(), frame, face);
    return name;
}

} // namespace zotools
