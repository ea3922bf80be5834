/*
 * Decodes a panorama block's picture. For the two colour-and-alpha format names, a second picture
 * is read from the same stream right after the first and merged in as its alpha channel. Decode
 * fills only a ZoDecodedPicture; Load clears the target image and hands it the result.
 */
#include "render/ZoBlockPicture.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoString.h"
#include "render/ZoDecodedPicture.h"
#include "render/ZoImg.h"

// Exact string equality, so "JPEG" or any other spelling is read as a single picture.
bool ZoBlockPicture::IsColorAlphaPair(const ZoString& formatName) {
    return formatName == "jpeg" || formatName == "jpeg.zlib";
}

namespace {

// The buffer must hold at least `height` full rows before Merge reads it.
bool Complete(const ZoDecodedPicture& picture) {
    return picture.pixels && picture.RowBytes() * picture.height <= picture.pixelBytes;
}

// Only a three-component colour picture and a one-component alpha picture of equal size are
// merged; anything else leaves the colour picture as it is.
bool Mergeable(const ZoDecodedPicture& color, const ZoDecodedPicture& alpha) {
    return color.format == ZoPixelFormat::RGB8 && alpha.format == ZoPixelFormat::LUMINANCE &&
           alpha.width == color.width && alpha.height == color.height && Complete(color) &&
           Complete(alpha);
}

// Replaces `color` by the RGBA picture of its pixels and `alpha`'s.
void Merge(ZoDecodedPicture& color, const ZoDecodedPicture& alpha) {
    // If allocation fails, `color` is left untouched and stays opaque RGB.
    ZoDecodedPicture merged;
    if (!merged.Allocate(color.width, color.height, ZoPixelFormat::RGBA8))
        return;
    // Counted in 64 bits so that width × height cannot wrap; 70000 × 70000 already exceeds 32
    // bits.
    uint64_t pixels = uint64_t(color.width) * color.height;
    const uint8_t* rgb = color.pixels.get();
    const uint8_t* a = alpha.pixels.get();
    uint8_t* out = merged.Pixels();
    for (uint64_t i = 0; i < pixels; ++i, rgb += 3, out += 4) {
        out[0] = rgb[0];
        out[1] = rgb[1];
        out[2] = rgb[2];
        out[3] = a[i];
    }
    color.width = merged.width;
    color.height = merged.height;
    color.format = merged.format;
    color.pixelBytes = merged.pixelBytes;
    color.pixels = std::move(merged.pixels);
}

} // namespace

bool ZoBlockPicture::Decode(ZoStream& stream, const ZoString& formatName,
                            ZoDecodedPicture& picture) {
    if (!ZoImg::DecodeStream(stream, formatName, picture))
        return false;
    if (!IsColorAlphaPair(formatName))
        return true;
    ZoDecodedPicture alpha;
    // The alpha picture is decoded from wherever the colour picture's decoding left the stream.
    bool alphaRead = ZoImg::DecodeStream(stream, formatName, alpha);
    if (alphaRead && Mergeable(picture, alpha)) {
        Merge(picture, alpha);
        return true;
    }
    // Reached both when the alpha read failed and when it did not match; in either case the call
    // still succeeds with the opaque colour picture.
    Log("[ZoBlockPicture::Load] Image alpha absente ou de taille différente : image opaque.\n");
    return true;
}

bool ZoBlockPicture::Load(ZoStream& stream, const ZoString& formatName, ZoImg& image) {
    // Cleared first so a failed decode leaves an empty image.
    image.Clear();
    ZoDecodedPicture picture;
    if (!Decode(stream, formatName, picture))
        return false;
    image.TakeDecoded(picture);
    return true;
}
