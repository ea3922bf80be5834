// Writes the seeds of fuzz_zlib_container into <folder>/fuzz_zlib_container/:
// well-formed containers (one, two in a row, a stored and a highly
// compressed payload) and a few that are wrong in one field each.
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Writes the lowest byte first; 4096, for example, becomes the bytes 00 10 00 00.
void PutU32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(char(value >> shift));
}

// Lays out a container as the compressed length, then the payload length shifted by sizeChange
// (both as 32-bit values), then the compressed bytes; compress2 shrinks size from the
// compressBound estimate to the length it actually wrote.
std::string Container(const std::string& payload, int level, int64_t sizeChange = 0) {
    uLongf size = compressBound(payload.size());
    std::vector<Bytef> compressed(size);
    compress2(compressed.data(), &size, reinterpret_cast<const Bytef*>(payload.data()),
              payload.size(), level);
    std::string out;
    PutU32(out, uint32_t(size));
    // A sizeChange of +1 or -1 announces a payload one byte longer or shorter than the one
    // compressed.
    PutU32(out, uint32_t(int64_t(payload.size()) + sizeChange));
    return out + std::string(reinterpret_cast<const char*>(compressed.data()), size);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::filesystem::path out = std::filesystem::path(argv[1]) / "fuzz_zlib_container";
    std::filesystem::create_directories(out);
    const std::string text = "colour block \x01\x02\x03 and alpha block";
    const std::string zeros(4096, '\0');
    // In order: one container; a stored container followed by a highly compressed one; announced
    // sizes one too large and one too small; a container cut after 20 bytes; and a header
    // announcing 8 compressed bytes and a payload of 0xffffffff bytes, followed by eight 'x'.
    const std::string files[] = {
        Container(text, 6),
        Container(text, 0) + Container(zeros, 9),
        Container(zeros, 9, +1),
        Container(text, 6, -1),
        Container(text, 6).substr(0, 20),
        std::string("\x08\x00\x00\x00\xff\xff\xff\xff", 8) + "xxxxxxxx",
    };
    int n = 0;
    for (const std::string& bytes : files)
        std::ofstream(out / ("container" + std::to_string(n++) + ".bin"), std::ios::binary)
            << bytes;
    return 0;
}
