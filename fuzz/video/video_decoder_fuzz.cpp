// Feeds arbitrary bytes to the Theora decoder: open the file, then play it
// on a clock that the first byte paces (from several frames per update to
// many updates per frame), to the end or to a bound on the updates.
#include "media/ZoVideoDecoder.h"
#include "render/ZoImg.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string InputPath() {
    return "/tmp/zo-fuzz-video-" + std::to_string(getpid()) + ".ogv";
}

bool WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Broken files log a line each: keep the fuzzer's output quiet.
    std::freopen("/dev/null", "w", stdout);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint64_t step = 5000ull << (data[0] & 7); // 5 ms to 640 ms
    const std::string path = InputPath();
    if (!WriteInput(path, data + 1, size - 1))
        return 0;
    ZoVideoDecoder video("ZoVideo::open");
    if (video.Open(ZoString(path.c_str()))) {
        video.Begin();
        uint64_t now = 0;
        for (int update = 0; update < 2000; ++update, now += step) {
            ZoVideoDecoder::Step result = video.DecodeUntil(now);
            if (result.newPicture) {
                // Touch the first and last byte of the picture.
                ZoImg* picture = video.Picture();
                volatile uint8_t edge = picture->data[0] ^ picture->data[picture->dataSize - 1];
                (void)edge;
            }
            if (result.ended)
                break;
        }
    }
    video.Close();
    std::remove(path.c_str());
    return 0;
}
