/*
 * Turns a SoundBuffer into Ogg Vorbis bytes. EncodeVorbis starts an Encoder, which sets up
 * libvorbisenc in VBR mode and writes the three header packets. It then feeds the frames in blocks
 * of 4096, followed by an empty write that ends the stream. Every Ogg page produced is appended to
 * the Encoder's byte string, which EncodeVorbis returns and WriteVorbis saves to a file.
 * WavChannelForVorbis picks, for each Vorbis channel, the WAV channel to copy from.
 */
#include "tools/sounds/VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace zotools {

int WavChannelForVorbis(int channels, int vorbisIndex) {
    static const int three[] = {0, 2, 1};
    static const int five[] = {0, 2, 1, 3, 4};
    // For six channels, Vorbis channel 1 takes WAV channel 2 (centre) and Vorbis channel 5 takes
    // WAV channel 3 (low-frequency).
    static const int six[] = {0, 2, 1, 4, 5, 3};
    switch (channels) {
    case 3:
        return three[vorbisIndex];
    case 5:
        return five[vorbisIndex];
    case 6:
        return six[vorbisIndex];
    default:
        // Other channel counts keep the same order. vorbisIndex is expected to be below
        // `channels`.
        return vorbisIndex;
    }
}

namespace {

// The libvorbis and libogg encoder state, released in one place.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        // The dsp, block and stream states are set up only once Start gets past
        // vorbis_encode_init_vbr, so they are cleared only in that case.
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    bool Start(const SoundBuffer& sound, const VorbisOptions& options) {
        if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, options.quality) != 0) {
            return false;
        }
        vorbis_comment_add_tag(&comment, "ENCODER", "zo_soundgen");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, options.serial);
        started = true;
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentHeader);
        ogg_stream_packetin(&stream, &codeHeader);
        ogg_page page;
        // Flushing puts the headers on pages of their own, so the audio data starts on a fresh
        // page.
        while (ogg_stream_flush(&stream, &page) != 0) {
            AppendPage(page);
        }
        return true;
    }

    // Hands `frames` frames from `first` on to the encoder; 0 frames ends the stream.
    void Write(const SoundBuffer& sound, size_t first, size_t frames) {
        if (frames > 0) {
            // libvorbis hands out one float array per channel, so the interleaved input is split
            // into separate channels while it is copied.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(frames));
            for (int v = 0; v < sound.channels; ++v) {
                int from = WavChannelForVorbis(sound.channels, v);
                for (size_t i = 0; i < frames; ++i) {
                    buffer[v][i] = sound.At(first + i, from);
                }
            }
        }
        // A count of zero tells libvorbis the input has ended, so it finishes its last blocks and
        // marks the stream's end.
        vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
        Drain();
    }

    std::string bytes;

private:
    void AppendPage(const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    void Drain() {
        // Encodes every block the analyser has ready and passes each finished packet to the Ogg
        // stream. pageout returns only pages libogg considers complete; the final, partial page
        // comes out once the end-of-stream packet arrives.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(page);
                }
            }
        }
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool started = false;
};

} // namespace

std::string EncodeVorbis(const SoundBuffer& sound, const VorbisOptions& options) {
    Encoder encoder;
    // Zero channels is refused before libvorbisenc is called.
    if (sound.channels < 1 || !encoder.Start(sound, options)) {
        return std::string();
    }
    const size_t step = 4096;
    size_t frames = sound.Frames();
    for (size_t first = 0; first < frames; first += step) {
        // The last block may be shorter than the step; for 10000 frames the blocks are 4096, 4096
        // and 1808 frames.
        encoder.Write(sound, first, std::min(step, frames - first));
    }
    // The empty write must come after all the audio, because it closes the stream.
    encoder.Write(sound, frames, 0);
    return encoder.bytes;
}

bool WriteVorbis(const std::string& path, const SoundBuffer& sound, const VorbisOptions& options) {
    std::string bytes = EncodeVorbis(sound, options);
    // An empty result means libvorbisenc refused the format, so no file is written.
    if (bytes.empty()) {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Returns true only if the file opened and the whole write succeeded.
    return static_cast<bool>(out);
}

} // namespace zotools
