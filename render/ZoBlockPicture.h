#pragma once

class ZoImg;
struct ZoDecodedPicture;
class ZoStream;
class ZoString;

// The picture of a panorama block. For the format names "jpeg" and
// "jpeg.zlib" (exactly) the block holds two pictures one after the other: a
// colour picture (three components) and an alpha picture (one component of
// the same size), merged into one RGBA8 picture. Any other format name
// holds one picture, read with ZoImg::LoadFromStream.
class ZoBlockPicture {
public:
    static bool IsColorAlphaPair(const ZoString& formatName);
    // Reads the block's picture from the stream's current position into
    // `image`. A pair whose alpha picture is missing, broken or does not
    // match the colour picture leaves the colour picture, opaque, and logs
    // one line.
    static bool Load(ZoStream& stream, const ZoString& formatName, ZoImg& image);
    // The same into a decoded picture, touching no shared state: safe on
    // any thread.
    static bool Decode(ZoStream& stream, const ZoString& formatName, ZoDecodedPicture& picture);
};
