#include "render/ZoBlockPicture.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoString.h"
#include "render/ZoDecodedPicture.h"
#include "render/ZoImg.h"

bool ZoBlockPicture::IsColorAlphaPair(const ZoString& formatName) {
    return formatName == "jpeg" || formatName == "jpeg.zlib";
}

namespace {

bool Mergeable(const ZoImg& color, const ZoImg& alpha) {
    return color.format == ZoPixelFormat::RGB8 && alpha.format == ZoPixelFormat::LUMINANCE &&
           alpha.width == color.width && alpha.height == color.height &&
           color.PixelBlockBytes() <= color.dataSize && alpha.PixelBlockBytes() <= alpha.dataSize;
}

void Merge(const ZoImg& color, const ZoImg& alpha, ZoImg& image) {
    ZoDecodedPicture merged;
    if (!merged.Allocate(color.width, color.height, ZoPixelFormat::RGBA8))
        return;
    uint64_t pixels = uint64_t(color.width) * color.height;
    const uint8_t* rgb = color.data;
    const uint8_t* a = alpha.data;
    uint8_t* out = merged.Pixels();
    for (uint64_t i = 0; i < pixels; ++i, rgb += 3, out += 4) {
        out[0] = rgb[0];
        out[1] = rgb[1];
        out[2] = rgb[2];
        out[3] = a[i];
    }
    image.TakePicture(merged);
}

} // namespace

bool ZoBlockPicture::Load(ZoStream& stream, const ZoString& formatName, ZoImg& image) {
    if (!IsColorAlphaPair(formatName))
        return image.LoadFromStream(stream, formatName);
    if (!image.LoadFromStream(stream, formatName))
        return false;
    ZoImg alpha;
    bool alphaRead = alpha.LoadFromStream(stream, formatName);
    if (alphaRead && Mergeable(image, alpha)) {
        Merge(image, alpha, image);
        return true;
    }
    Log("[ZoBlockPicture::Load] Image alpha absente ou de taille différente : image opaque.\n");
    return true;
}
