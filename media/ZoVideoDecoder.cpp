/*
 * Decodes the first Theora stream of an Ogg file and converts its pictures to an RGB8 image. Open
 * reads the three headers, checks the sizes and allocates the decoder. After that, DecodeUntil is
 * called with the playback time and pulls file chunks into the sync state, pages into the stream
 * and packets into the decoder until the due frame is reached. Close and FreeStates undo each
 * step, guarded by flags so they can also run after a partial Open.
 */
#include "media/ZoVideoDecoder.h"

#include "foundation/ZoLog.h"
#include "render/ZoImg.h"

#include <cmath>
#include <cstring>

ZoVideoDecoder::ZoVideoDecoder(const char* name) : logName(name), picture(new ZoImg()) {
    std::memset(&sync, 0, sizeof sync);
    std::memset(&stream, 0, sizeof stream);
    std::memset(&page, 0, sizeof page);
    std::memset(&packet, 0, sizeof packet);
    std::memset(&info, 0, sizeof info);
    std::memset(&comment, 0, sizeof comment);
}

ZoVideoDecoder::~ZoVideoDecoder() {
    Close();
}

bool ZoVideoDecoder::Open(const ZoString& videoPath) {
    Close();
    if (!file.Open_2(videoPath, ZoFile::READ)) {
        Log("[%s] Le fichier %s ne peux etre ouvert.\n", logName, videoPath.CStr());
        return false;
    }
    path = videoPath;
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
    // Set right after the inits, so FreeStates clears sync, info and comment exactly when they
    // were initialised.
    statesLive = true;
    if (!ReadHeaders() || !SizesAcceptable()) {
        Log("[%s] La lecture des headers du fichier %s a echoue.\n", logName, videoPath.CStr());
        Close();
        return false;
    }
    if (!AllocateDecoder()) {
        Log("[%s] th_decode_alloc => Invalid parameters.\n", logName);
        Close();
        return false;
    }
    fps = double(info.fps_numerator) / double(info.fps_denominator);
    pictureWidth = info.pic_width;
    pictureHeight = info.pic_height;
    picture->path = ZoPath(videoPath);
    if (!picture->Create(ZoPixelFormat::RGB8, pictureWidth, pictureHeight)) {
        Log("[%s] La lecture des headers du fichier %s a echoue.\n", logName, videoPath.CStr());
        Close();
        return false;
    }
    framesDecoded = 0;
    picturesConverted = 0;
    opened = true;
    return true;
}

bool ZoVideoDecoder::ReadHeaders() {
    int headers = 0;
    for (;;) {
        if (ReadChunk() == 0)
            return false;
        // ogg_sync_pageout returns 1 for a page, 0 when more bytes are needed, and a negative
        // value after skipping unsynchronised bytes.
        for (int got; (got = ogg_sync_pageout(&sync, &page)) != 0;) {
            if (got < 0)
                continue; // bytes skipped to the next page
            if (ogg_page_bos(&page))
                HandleBeginningPage(page, headers);
            else if (streamKnown)
                ogg_stream_pagein(&stream, &page); // other streams' pages are refused
        }
        // headers is 1 after the stream's first header packet; HeaderPackets brings it to 3 (the
        // info, comment and setup packets), and until then the loop reads further chunks, failing
        // at end of file.
        if (streamKnown && !HeaderPackets(headers))
            return false;
        if (headers == 3)
            return true;
    }
}

void ZoVideoDecoder::HandleBeginningPage(ogg_page& beginning, int& headers) {
    if (streamKnown)
        return; // a second stream, such as a Vorbis track
    ogg_stream_state candidate;
    ogg_stream_init(&candidate, ogg_page_serialno(&beginning));
    ogg_stream_pagein(&candidate, &beginning);
    ogg_packet first;
    if (ogg_stream_packetout(&candidate, &first) == 1 &&
        th_decode_headerin(&info, &comment, &setup, &first) > 0) {
        // The struct copy keeps the stream's buffers; only a rejected candidate is cleared.
        stream = candidate;
        streamKnown = true;
        headers = 1;
        return;
    }
    ogg_stream_clear(&candidate);
}

bool ZoVideoDecoder::HeaderPackets(int& headers) {
    while (headers < 3) {
        int got = ogg_stream_packetout(&stream, &packet);
        if (got == 0)
            return true;
        if (got < 0)
            continue; // a hole in the stream
        // A return of 0 means a video data packet, which before the third header is also treated
        // as corruption.
        if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) {
            Log("[ZoVideo::ReadHeaders] File corrupted.\n");
            return false;
        }
        ++headers;
    }
    return true;
}

// libtheora checks the header fields against each other; this keeps the
// picture within what the program allocates and converts.
bool ZoVideoDecoder::SizesAcceptable() const {
    if (info.fps_numerator == 0 || info.fps_denominator == 0)
        return false;
    if (info.pic_width == 0 || info.pic_height == 0 || info.pixel_fmt != TH_PF_420)
        return false;
    // Widened to 64 bits so that the offset plus the size cannot wrap; for example, pic_x 8 and
    // pic_width 640 need a frame_width of at least 648.
    if (uint64_t(info.pic_x) + info.pic_width > info.frame_width ||
        uint64_t(info.pic_y) + info.pic_height > info.frame_height)
        return false;
    return uint64_t(info.frame_width) * info.frame_height <= kMaxPixels;
}

bool ZoVideoDecoder::AllocateDecoder() {
    decoder = th_decode_alloc(&info, setup);
    // The setup is freed whether or not the allocation worked, and nulled so FreeStates does not
    // free it a second time.
    th_setup_free(setup);
    setup = nullptr;
    return decoder != nullptr;
}

void ZoVideoDecoder::Close() {
    FreeStates();
    if (file.IsOpen())
        file.Close();
    picture->Clear();
    opened = false;
    moreData = false;
    framesDecoded = 0;
    pictureWidth = pictureHeight = 0;
    fps = 0.0;
}

void ZoVideoDecoder::FreeStates() {
    if (decoder)
        th_decode_free(decoder);
    decoder = nullptr;
    if (setup)
        th_setup_free(setup);
    setup = nullptr;
    if (streamKnown)
        ogg_stream_clear(&stream);
    streamKnown = false;
    if (statesLive) {
        ogg_sync_clear(&sync);
        th_info_clear(&info);
        th_comment_clear(&comment);
    }
    statesLive = false;
}

void ZoVideoDecoder::Rewind() {
    if (file.IsOpen())
        file.Seek(startOffset);
}

uint32_t ZoVideoDecoder::ReadChunk() {
    // kReadSize bytes are reserved, and ogg_sync_wrote records only those actually read; a return
    // of 0 means end of file or no buffer.
    char* buffer = ogg_sync_buffer(&sync, kReadSize);
    if (!buffer)
        return 0;
    uint32_t got = file.Read(buffer, kReadSize);
    ogg_sync_wrote(&sync, long(got));
    return got;
}

uint32_t ZoVideoDecoder::FilePages(uint32_t most) {
    uint32_t filed = 0;
    // Moves at most `most` complete pages from sync to stream; passing ~0u moves every page
    // available.
    for (int got; filed < most && (got = ogg_sync_pageout(&sync, &page)) != 0;) {
        if (got < 0)
            continue; // bytes skipped to the next page
        ogg_stream_pagein(&stream, &page);
        ++filed;
    }
    return filed;
}

bool ZoVideoDecoder::DecodePacket(bool& newFrame, bool& duplicate) {
    int got = ogg_stream_packetout(&stream, &packet);
    if (got == 0)
        return false;
    if (got < 0)
        return true; // a hole: go on with the next packet
    ogg_int64_t granule = 0;
    int result = th_decode_packetin(decoder, &packet, &granule);
    // th_decode_packetin gives 0 for a new frame and TH_DUPFRAME for a repeat of the previous one;
    // an error sets neither flag, so the packet is consumed without counting a frame.
    newFrame = result == 0;
    duplicate = result == TH_DUPFRAME;
    return true;
}

ZoVideoDecoder::Step ZoVideoDecoder::DecodeUntil(uint64_t microseconds) {
    Step step;
    if (!opened)
        return step;
    // The due frame index comes from the time: at 25 fps, 2,000,000 microseconds give frame 50, so
    // with 47 frames decoded the loop decodes frames 47 to 50 and leaves framesDecoded at 51. Very
    // large times clamp to the largest uint32_t.
    const double dueFrame = std::floor(double(microseconds) / 1000000.0 * fps);
    const uint32_t due = dueFrame >= 4294967295.0 ? 4294967295u : uint32_t(dueFrame);
    // When the decoder is already past the due frame, nothing is decoded and the end is not
    // reported.
    const bool frameDue = due >= framesDecoded;
    bool anyFrame = false;
    while (frameDue && framesDecoded <= due) {
        bool newFrame = false, duplicate = false;
        if (DecodePacket(newFrame, duplicate)) {
            if (newFrame || duplicate) {
                ++framesDecoded;
                anyFrame = true;
            }
            step.newPicture |= newFrame;
            continue;
        }
        // Pages already in the sync buffer come before the end of the data,
        // so that the last frames are shown before the video ends.
        if (FilePages(~0u) > 0)
            continue;
        if (!moreData)
            break;
        moreData = ReadChunk() > 0;
    }
    // Only the last new picture of the pass is converted, so skipped frames cost decoding but no
    // conversion.
    if (step.newPicture)
        ConvertPicture();
    if (moreData)
        moreData = ReadChunk() > 0;
    // The end is reported when a frame was due that no packet, page or chunk could supply.
    if (!moreData && frameDue && !anyFrame) {
        step.ended = true;
        return step;
    }
    FilePages(1);
    return step;
}

void ZoVideoDecoder::ConvertPicture() {
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(decoder, planes) != 0)
        return;
    ZoYCbCrPlane view[3];
    for (int p = 0; p < 3; ++p)
        view[p] = {planes[p].width, planes[p].height, planes[p].stride, planes[p].data};
    // The crop must lie inside the planes and the image must hold width times height times 3
    // bytes, e.g. 460,800 for 480 by 320; otherwise the previous picture stays.
    if (!ZoYCbCrToRgb::Fits(view, info.pic_x, info.pic_y, pictureWidth, pictureHeight) ||
        picture->dataSize < uint64_t(pictureWidth) * pictureHeight * 3)
        return;
    converter.Convert(view, info.pic_x, info.pic_y, pictureWidth, pictureHeight, picture->data);
    ++picturesConverted;
}
