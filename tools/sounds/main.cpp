// zo_soundgen: writes test and demo sounds as WAV or Ogg Vorbis.
//
//   zo_soundgen tone|chord|noise|silence|channel-tones [options] -o out.wav|out.ogg
//   zo_soundgen piece <name> [--rate N] [--quality Q] -o out.ogg
//   zo_soundgen encode <in.wav> [--amp A] [--quality Q] -o out.ogg|out.wav
//
// Options: --rate N (44100), --channels N (1), --bits N (16, WAV only),
// --seconds S (1), --freq F (440), --freqs F1,F2,... (chord and
// channel-tones), --amp A (0.5), --seed N (noise), --quality Q (0.4, Ogg).
#include "tools/sounds/Pieces.h"
#include "tools/sounds/Synth.h"
#include "tools/sounds/VorbisWriter.h"
#include "tools/sounds/WavReader.h"
#include "tools/sounds/WavWriter.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

using namespace zotools;

namespace {

// The parsed command line. The option names are stored without their leading "--".
struct Arguments {
    std::string kind;
    std::string piece; // the piece to render, or the file to encode
    std::string output;
    std::map<std::string, std::string> options;

    // Values go through atof, so text that is not a number reads as 0 rather than as the fallback.
    double Number(const std::string& name, double fallback) const {
        auto found = options.find(name);
        return found == options.end() ? fallback : std::atof(found->second.c_str());
    }
    // Splits a comma list, e.g. "220,330,440" gives {220, 330, 440}. A missing option gives an
    // empty list.
    std::vector<double> List(const std::string& name) const {
        std::vector<double> values;
        auto found = options.find(name);
        if (found != options.end()) {
            std::stringstream in(found->second);
            std::string item;
            while (std::getline(in, item, ',')) {
                values.push_back(std::atof(item.c_str()));
            }
        }
        return values;
    }
};

// Prints the usage text and the piece names. It returns exit code 2, which main passes on for any
// usage or generation error.
int Usage() {
    std::fprintf(stderr, "usage: zo_soundgen tone|chord|noise|silence|channel-tones [--rate N] "
                         "[--channels N] [--bits N] [--seconds S] [--freq F] [--freqs F1,F2] "
                         "[--amp A] [--seed N] [--quality Q] -o out.wav|out.ogg\n"
                         "       zo_soundgen piece <name> [--rate N] [--quality Q] -o out.ogg\n"
                         "       zo_soundgen encode <in.wav> [--amp A] [--quality Q] -o out.ogg\n"
                         "pieces:");
    for (const std::string& name : PieceNames()) {
        std::fprintf(stderr, " %s", name.c_str());
    }
    std::fprintf(stderr, "\n");
    return 2;
}

// Expected shape: kind, then a positional name for "piece" and "encode" only, then flag/value
// pairs. A later repeat of an option overwrites the earlier one.
bool Parse(int argc, char** argv, Arguments& args) {
    if (argc < 2) {
        return false;
    }
    args.kind = argv[1];
    int i = 2;
    if (args.kind == "piece" || args.kind == "encode") {
        if (argc < 3) {
            return false;
        }
        args.piece = argv[i++];
    }
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        // Every flag takes a value, so a flag in last place makes the whole command line invalid.
        if (i + 1 >= argc) {
            return false;
        }
        if (arg == "-o") {
            args.output = argv[++i];
        } else if (arg.compare(0, 2, "--") == 0) {
            args.options[arg.substr(2)] = argv[++i];
        } else {
            return false;
        }
    }
    // Parsing fails without -o, even when everything else parsed.
    return !args.output.empty();
}

// A recorded or synthesised sound, its level scaled by `gain`.
bool Encode(const std::string& input, double gain, SoundBuffer& out) {
    if (!ReadWav(input, out)) {
        std::fprintf(stderr, "zo_soundgen: %s is not a PCM WAV file\n", input.c_str());
        return false;
    }
    // The gain is applied without clipping, so levels above 1 are passed on as they are.
    for (float& sample : out.samples) {
        sample = static_cast<float>(sample * gain);
    }
    return true;
}

bool Generate(const Arguments& a, SoundBuffer& out) {
    int rate = static_cast<int>(a.Number("rate", 44100));
    int channels = static_cast<int>(a.Number("channels", 1));
    double seconds = a.Number("seconds", 1.0);
    float amp = static_cast<float>(a.Number("amp", 0.5));
    // These checks run for every kind, including "piece" and "encode", which do not use channels
    // or seconds.
    if (rate <= 0 || channels <= 0 || seconds < 0) {
        return false;
    }
    if (a.kind == "piece") {
        return MakePiece(a.piece, rate, out);
    } else if (a.kind == "encode") {
        // Here --amp is a plain gain with default 1.0, unlike the 0.5 level the synthesised kinds
        // use.
        return Encode(a.piece, a.Number("amp", 1.0), out);
    } else if (a.kind == "tone") {
        out = MakeTone(rate, channels, seconds, a.Number("freq", 440.0), amp);
    } else if (a.kind == "chord") {
        out = MakeChord(rate, channels, seconds, a.List("freqs"), amp);
    } else if (a.kind == "channel-tones") {
        out = MakeChannelTones(rate, seconds, a.List("freqs"), amp);
    } else if (a.kind == "noise") {
        out = MakeNoiseBurst(rate, channels, seconds, amp,
                             static_cast<uint32_t>(a.Number("seed", 1)));
    } else if (a.kind == "silence") {
        out = MakeSilence(rate, channels, seconds);
    } else {
        return false;
    }
    // A buffer with no channels counts as a failed generation.
    return out.channels > 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        return Usage();
    }
    SoundBuffer sound;
    if (!Generate(args, sound)) {
        std::fprintf(stderr, "zo_soundgen: cannot make '%s'\n", args.kind.c_str());
        return Usage();
    }
    bool written = false;
    // The output format is chosen only by the ".ogg" suffix; any other name is written as WAV.
    if (EndsWith(args.output, ".ogg")) {
        VorbisOptions options;
        options.quality = static_cast<float>(args.Number("quality", options.quality));
        written = WriteVorbis(args.output, sound, options);
    } else {
        WavOptions options;
        options.bits = static_cast<int>(args.Number("bits", 16));
        // The bit depth is checked here, before WriteWav runs, so an unsupported width never
        // reaches AppendSample.
        written =
            (options.bits == 8 || options.bits == 16 || options.bits == 24 || options.bits == 32) &&
            WriteWav(args.output, sound, options);
    }
    // Exit code 1 means the sound was made but could not be written; 2 comes from Usage.
    if (!written) {
        std::fprintf(stderr, "zo_soundgen: cannot write %s\n", args.output.c_str());
        return 1;
    }
    return 0;
}
