#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "foundation/ZoString.h"
#include "media/ZoYCbCrToRgb.h"
#include "platform/ZoBufferedFile.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cstdint>

class ZoImg;

// The Theora decoder shared by the video layout and the video sprite: reads
// an Ogg file through a ZoBufferedFile 4096 bytes at a time, keeps the first
// Theora stream it meets (other streams, such as a Vorbis track, are
// skipped), decodes the frames that are due at a given time and converts
// only the newest of them into an RGB8 picture, bottom row first.
class ZoVideoDecoder {
public:
    static const uint32_t kReadSize = 4096;
    // Pictures beyond this many pixels are refused before any allocation.
    static const uint64_t kMaxPixels = 4096ull * 4096ull;

    // `logName` heads the log lines ("ZoVideo::open", "ZoVideo::Open").
    explicit ZoVideoDecoder(const char* logName);
    ~ZoVideoDecoder();
    ZoVideoDecoder(const ZoVideoDecoder&) = delete;
    ZoVideoDecoder& operator=(const ZoVideoDecoder&) = delete;

    // Closes any open video, opens `path` and reads the three Theora
    // headers; logs and answers false when that fails.
    bool Open(const ZoString& path);
    // Releases the decoder, closes the file and drops the picture.
    void Close();
    bool IsOpen() const { return opened; }

    // Playback starts: the file may be read again to its end.
    void Begin() { moreData = true; }
    // Seeks the file back to its start. The decoder is not rewound: playing
    // again needs Open.
    void Rewind();

    struct Step {
        bool newPicture = false; // a converted picture waits in Picture()
        bool ended = false;      // the data ran out and no frame was left
    };
    // Decodes every frame due at `microseconds` since the start of playback.
    Step DecodeUntil(uint64_t microseconds);

    // The frame picture, pic_width x pic_height RGB8; empty until opened.
    ZoImg* Picture() const { return picture.Get(); }
    const ZoString& Path() const { return path; }
    double Fps() const { return fps; }
    uint32_t Width() const { return pictureWidth; }
    uint32_t Height() const { return pictureHeight; }
    uint32_t FramesDecoded() const { return framesDecoded; }
    // Pictures converted since opening (late frames are decoded, not converted).
    uint32_t PicturesConverted() const { return picturesConverted; }
    bool MoreData() const { return moreData; }

private:
    bool ReadHeaders();
    bool HeaderPackets(int& headers);
    void HandleBeginningPage(ogg_page& page, int& headers);
    bool SizesAcceptable() const;
    bool AllocateDecoder();
    uint32_t ReadChunk();
    // Files up to `most` complete pages into the video stream.
    uint32_t FilePages(uint32_t most);
    // Feeds the next packet; answers false when the stream had none.
    bool DecodePacket(bool& newFrame, bool& duplicate);
    void ConvertPicture();
    void FreeStates();

    const char* logName;
    ZoString path;
    ZoBufferedFile file;
    ZoIntrusivePtr<ZoImg> picture;
    ZoYCbCrToRgb converter;

    ogg_sync_state sync;
    ogg_stream_state stream;
    ogg_page page;
    ogg_packet packet;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool streamKnown = false;
    bool statesLive = false;

    bool opened = false;
    bool moreData = false;
    uint32_t startOffset = 0;
    uint32_t framesDecoded = 0;
    uint32_t picturesConverted = 0;
    uint32_t pictureWidth = 0;
    uint32_t pictureHeight = 0;
    double fps = 0.0;
};
