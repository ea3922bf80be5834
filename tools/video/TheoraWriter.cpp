/*
 * Encodes frames drawn by a callback into an Ogg Theora byte stream, optionally muxed with a
 * Vorbis tone track. Encoder owns the libtheora and libogg state. EncodeTheora first gets the
 * header pages from it, then for each frame resets the frame, paints it and feeds it in, appending
 * pages to a string as they fill. With vorbis set, Mux splits the video and a matching tone into
 * pages and interleaves them, keeping both beginning pages at the front.
 */
#include "tools/video/TheoraWriter.h"

#include "tools/sounds/Synth.h"
#include "tools/sounds/VorbisWriter.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <cstring>
#include <fstream>

namespace zotools {

VideoSpec VideoSpec::Sized(int width, int height, int x, int y, int fps, int frames) {
    VideoSpec spec;
    spec.width = width;
    spec.height = height;
    spec.offsetX = x;
    spec.offsetY = y;
    spec.fpsNumerator = fps;
    spec.frames = frames;
    return spec;
}

void YCbCrFrame::Resize(int frameWidth, int frameHeight) {
    width = frameWidth;
    height = frameHeight;
    // Each frame starts as luma 16 and chroma 128 (black with no colour), so anything the painter
    // leaves untouched stays black.
    y.assign(size_t(width) * height, 16);
    cb.assign(size_t(width / 2) * (height / 2), 128);
    cr.assign(size_t(width / 2) * (height / 2), 128);
}

void YCbCrFrame::Set(int x, int row, uint8_t luma, uint8_t blue, uint8_t red) {
    if (x < 0 || row < 0 || x >= width || row >= height)
        return;
    y[size_t(row) * width + x] = luma;
    // Four luma samples share one chroma sample, and the last write to the block wins. For
    // example, x=5, row=3, width 64 gives chroma index 1*32+2 = 34.
    size_t chroma = size_t(row / 2) * (width / 2) + x / 2;
    cb[chroma] = blue;
    cr[chroma] = red;
}

namespace {

void AppendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

// The libtheoraenc and libogg encoder state, released in one place.
class Encoder {
public:
    explicit Encoder(const VideoSpec& spec) {
        th_info_init(&info);
        // The coded frame is the picture plus its offset, rounded up to multiples of 16. The
        // chroma planes can therefore be exactly half the size.
        info.frame_width = uint32_t(spec.FrameWidth());
        info.frame_height = uint32_t(spec.FrameHeight());
        info.pic_width = uint32_t(spec.width);
        info.pic_height = uint32_t(spec.height);
        info.pic_x = uint32_t(spec.offsetX);
        info.pic_y = uint32_t(spec.offsetY);
        info.fps_numerator = uint32_t(spec.fpsNumerator);
        info.fps_denominator = uint32_t(spec.fpsDenominator);
        info.aspect_numerator = info.aspect_denominator = 1;
        info.colorspace = TH_CS_UNSPECIFIED;
        info.pixel_fmt = TH_PF_420;
        info.quality = spec.quality;
        // A zero bitrate leaves the encoder driven by the quality value alone.
        info.target_bitrate = 0;
        // Six bits of each granule position count the frames since the last keyframe.
        info.keyframe_granule_shift = 6;
        // This is null when libtheora rejects the settings; Ready reports that and EncodeTheora
        // then returns empty.
        encoder = th_encode_alloc(&info);
        ogg_stream_init(&stream, spec.serial);
        th_comment_init(&comment);
        th_comment_add_tag(&comment, const_cast<char*>("ENCODER"),
                           const_cast<char*>("zo_videogen"));
    }
    ~Encoder() {
        // The other three structures are always initialised in the constructor, so they are always
        // cleared; the encoder only when it was allocated.
        if (encoder)
            th_encode_free(encoder);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&stream);
    }
    bool Ready() const { return encoder != nullptr; }

    // The first header alone on the first page, then the other two.
    void Headers(std::string& first, std::string& rest) {
        ogg_packet packet;
        bool firstDone = false;
        // flushheader returns a positive value once per header packet and 0 when all have been
        // produced.
        while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
            if (!firstDone) {
                // The page is flushed right after the first packet, so that packet ends up on its
                // own beginning page, which Mux places ahead of the sound's.
                Flush(first);
                firstDone = true;
            }
        }
        Flush(rest);
    }

    bool Frame(const YCbCrFrame& frame, bool flush, bool last, std::string& out) {
        th_ycbcr_buffer planes;
        // The stride equals the width because YCbCrFrame stores rows without padding.
        planes[0] = {frame.width, frame.height, frame.width, const_cast<uint8_t*>(frame.y.data())};
        planes[1] = {frame.width / 2, frame.height / 2, frame.width / 2,
                     const_cast<uint8_t*>(frame.cb.data())};
        planes[2] = {frame.width / 2, frame.height / 2, frame.width / 2,
                     const_cast<uint8_t*>(frame.cr.data())};
        if (th_encode_ycbcr_in(encoder, planes) != 0)
            return false;
        ogg_packet packet;
        // Passing 1 on the last frame marks the final packet as the end of the stream.
        while (th_encode_packetout(encoder, last ? 1 : 0, &packet) > 0)
            ogg_stream_packetin(&stream, &packet);
        ogg_page page;
        // pageout only emits full pages and keeps the rest buffered for later frames. Flushing
        // after every frame (pagePerFrame) or at the end forces a page boundary, so nothing stays
        // in the stream.
        while ((flush || last ? ogg_stream_flush(&stream, &page)
                              : ogg_stream_pageout(&stream, &page)) > 0)
            AppendPage(out, page);
        return true;
    }

private:
    void Flush(std::string& out) {
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) > 0)
            AppendPage(out, page);
    }

    th_info info;
    th_comment comment;
    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream;
};

// Splits an Ogg byte stream into its pages.
std::vector<std::string> Pages(const std::string& bytes) {
    std::vector<std::string> pages;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole stream is copied into the sync buffer at once. Each complete page is then copied
    // out, and any trailing partial page is dropped.
    char* buffer = ogg_sync_buffer(&sync, long(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, long(bytes.size()));
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) > 0) {
        std::string one;
        AppendPage(one, page);
        pages.push_back(one);
    }
    ogg_sync_clear(&sync);
    return pages;
}

std::string ToneTrack(const VideoSpec& spec) {
    // The tone lasts as long as the video: 25 frames at 25/1 fps give 1 second.
    double seconds = double(spec.frames) * spec.fpsDenominator / spec.fpsNumerator;
    SoundBuffer tone = MakeTone(22050, 1, seconds, 330.0, 0.3f);
    VorbisOptions options;
    // A different serial keeps the two logical streams apart within one Ogg file.
    options.serial = spec.serial + 1;
    return EncodeVorbis(tone, options);
}

// Both beginning pages first (video, then sound), then the other pages
// alternating.
std::string Mux(const std::string& videoFirst, const std::string& videoRest,
                const std::string& sound) {
    std::vector<std::string> soundPages = Pages(sound);
    std::vector<std::string> videoPages = Pages(videoRest);
    std::string out = videoFirst;
    if (!soundPages.empty())
        out += soundPages[0];
    // Counting starts at 1 because the sound's first page has already been placed. When one list
    // runs out, the other simply continues.
    size_t v = 0, s = 1;
    while (v < videoPages.size() || s < soundPages.size()) {
        if (v < videoPages.size())
            out += videoPages[v++];
        if (s < soundPages.size())
            out += soundPages[s++];
    }
    return out;
}

} // namespace

std::string EncodeTheora(const VideoSpec& spec, const FramePainter& paint) {
    Encoder encoder(spec);
    // A refused encoder or a frame count of 0 or less gives an empty result, and WriteVideo treats
    // that as failure.
    if (!encoder.Ready() || spec.frames <= 0)
        return std::string();
    std::string first, rest;
    encoder.Headers(first, rest);
    YCbCrFrame frame;
    for (int i = 0; i < spec.frames; ++i) {
        // The frame is reset before every paint, so painters never see the previous frame.
        frame.Resize(spec.FrameWidth(), spec.FrameHeight());
        paint(i, spec, frame);
        if (!encoder.Frame(frame, spec.pagePerFrame, i + 1 == spec.frames, rest))
            return std::string();
    }
    if (spec.vorbis)
        return Mux(first, rest, ToneTrack(spec));
    return first + rest;
}

bool WriteVideo(const std::string& path, const VideoSpec& spec, const FramePainter& paint) {
    std::string bytes = EncodeTheora(spec, paint);
    if (bytes.empty())
        return false;
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace zotools
