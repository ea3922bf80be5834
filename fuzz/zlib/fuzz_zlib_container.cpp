// Feeds arbitrary bytes to the zlib container reader: containers are read
// one after the other until one fails, as a panorama block reads its colour
// and alpha pictures. A container that reads must hand out exactly the bytes
// it announced, and the stream must never be past its end.
#include "foundation/ZoString.h"
#include "render/ZoZlib.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr size_t kMaxInput = 1 << 20;
constexpr int kMaxContainers = 8;

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput)
        return 0;
    ZoString stream;
    stream.Write(data, uint32_t(size));
    stream.Seek(0);
    for (int n = 0; n < kMaxContainers; ++n) {
        ZoByteBlock payload;
        uint32_t payloadSize = 0;
        const char* error = nullptr;
        const bool ok = ZoZlib::ReadContainer(stream, payload, payloadSize, error);
        Check(stream.Tell() <= size);
        if (!ok) {
            Check(!payload && payloadSize == 0 && error != nullptr);
            break;
        }
        Check(payload && payloadSize > 0);
        // The sanitizer sees a payload shorter than announced.
        volatile uint8_t last = payload.get()[payloadSize - 1];
        (void)last;
    }
    return 0;
}
