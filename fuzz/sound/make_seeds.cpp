// Writes the seeds of fuzz_sound_decoders into <folder>/fuzz_sound_decoders/:
// short WAV files of each sample size and channel count, one with an extra
// chunk, and short Ogg Vorbis streams (mono and stereo), each behind the
// byte that picks its reader (even: WAV, odd: Ogg) and buffer duration.
#include "tools/sounds/Synth.h"
#include "tools/sounds/VorbisWriter.h"
#include "tools/sounds/WavWriter.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

void Seed(const std::filesystem::path& out, const std::string& name, char reader,
          const std::string& bytes) {
    std::ofstream(out / name, std::ios::binary) << reader << bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::filesystem::path out = std::filesystem::path(argv[1]) / "fuzz_sound_decoders";
    std::filesystem::create_directories(out);
    const zotools::SoundBuffer mono = zotools::MakeTone(8000, 1, 0.05, 440.0, 0.5f);
    const zotools::SoundBuffer stereo = zotools::MakeTone(11025, 2, 0.05, 330.0, 0.5f);
    int n = 0;
    for (int bits : {8, 16, 24, 32}) {
        zotools::WavOptions options;
        options.bits = bits;
        // Buffer durations of 1, 17, 33 and 49 ms.
        Seed(out, "wav" + std::to_string(n) + ".bin", char(4 * n),
             zotools::WavBytes(bits == 16 ? stereo : mono, options));
        ++n;
    }
    zotools::WavOptions listed;
    listed.extraChunks.push_back({"LIST", std::string("INFOISFT\x04\0\0\0zo\0\0", 16)});
    Seed(out, "wav_list.bin", 20, zotools::WavBytes(mono, listed));
    Seed(out, "ogg_mono.bin", 1, zotools::EncodeVorbis(mono));
    Seed(out, "ogg_stereo.bin", 41, zotools::EncodeVorbis(stereo));
    return 0;
}
