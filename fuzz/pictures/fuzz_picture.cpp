// libFuzzer target of one picture reader family. ZO_FUZZ_FORMAT names the
// format as ZoImg::LoadFromStream takes it; with ZO_FUZZ_BLOCK set the input
// is read as a panorama block (a colour picture and an alpha picture for
// "jpeg" and "jpeg.zlib").
//
// With ZO_FUZZ_WRAP (the zlib containers) the first byte chooses: even, the
// rest is read as it is, container headers and all; odd, the rest is a
// payload that the target wraps in correct containers (one per JPEG start
// marker for blocks), so that mutations reach the decoders behind the
// compression.
#include "foundation/ZoString.h"
#include "render/Zo3DTexture.h"
#include "render/ZoBlockPicture.h"
#include "render/ZoImg.h"
#include "render/ZoTexels.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

constexpr size_t kMaxInput = 1 << 22;
constexpr uint32_t kMaxPreparedSide = 512;

void Check(bool condition) {
    if (!condition)
        abort();
}

// A picture that reports success must own all the bytes its size promises;
// touching the last one lets the sanitizer see a short block.
void CheckPicture(const ZoImg& image, bool ok) {
    if (!ok) {
        Check(image.format == ZoPixelFormat::NONE && image.data == nullptr);
        return;
    }
    Check(image.format != ZoPixelFormat::NONE && image.data != nullptr);
    uint64_t needed = uint64_t(image.width) * image.height * ZoFormatStorageBits(image.format) / 8;
    Check(needed <= image.dataSize);
    volatile uint8_t last = image.dataSize ? image.data[image.dataSize - 1] : 0;
    (void)last;
    if (image.format == ZoPixelFormat::INDEXED8)
        Check(image.PaletteRaw() != nullptr && image.PaletteRaw()->HasEntries());
    uint32_t glFormat = 0, texelBytes = 0;
    if (image.width <= kMaxPreparedSide && image.height <= kMaxPreparedSide &&
        ZoTexels::UploadFormat(image, glFormat, texelBytes)) {
        ZoTexels texels = ZoTexels::Prepare(image, Zo3DTexture::TextureSide(image.width),
                                            Zo3DTexture::TextureSide(image.height));
        Check(texels.Data() != nullptr);
    }
}

void PutLittleEndian32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(char(value >> shift));
}

std::string Wrap(const std::string& payload) {
    uLongf size = compressBound(payload.size());
    std::vector<Bytef> compressed(size);
    compress2(compressed.data(), &size, reinterpret_cast<const Bytef*>(payload.data()),
              payload.size(), 1);
    std::string out;
    PutLittleEndian32(out, uint32_t(size));
    PutLittleEndian32(out, uint32_t(payload.size()));
    return out + std::string(reinterpret_cast<const char*>(compressed.data()), size);
}

std::string Input(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    if (!ZO_FUZZ_WRAP || input.empty())
        return input;
    bool wrap = input[0] & 1;
    input.erase(0, 1);
    if (!wrap)
        return input;
    size_t second = ZO_FUZZ_BLOCK ? input.find("\xFF\xD8\xFF", 1) : std::string::npos;
    if (second == std::string::npos)
        return Wrap(input);
    return Wrap(input.substr(0, second)) + Wrap(input.substr(second));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every broken picture writes a log line; the fuzzer's own report goes to
    // standard error.
    if (!freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput)
        return 0;
    std::string input = Input(data, size);
    ZoString stream;
    stream.Write(input.data(), uint32_t(input.size()));
    stream.Seek(0);
    ZoImg image;
    bool ok = ZO_FUZZ_BLOCK ? ZoBlockPicture::Load(stream, ZO_FUZZ_FORMAT, image)
                            : image.LoadFromStream(stream, ZO_FUZZ_FORMAT);
    Check(stream.Tell() <= input.size());
    CheckPicture(image, ok);
    return 0;
}
