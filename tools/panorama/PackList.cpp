/*
 * Builds a WarpPackage from the pack list text, one line at a time. ReadPackList splits each line
 * into words, skips blank lines and lines whose first word starts with '#', and hands the first
 * word to ListReader::Line. Line either fills a package setting or appends an entry, frame, part,
 * block or cell to the most recently started container. Face lines only record a picture name;
 * Faces runs after the last line, so the final format, quality and grid values apply to all six
 * faces whatever order the lines come in. Block pictures are encoded at once with the format and
 * quality read so far, so those settings must come before them.
 */
#include "tools/panorama/PackList.h"
#include <sstream>

namespace zotools {
namespace {

// Reading state carried from line to line; the loader and package are referenced, not owned, and
// must outlive the reader.
struct ListReader {
    ListReader(const PictureLoader& loader, WarpPackage& target) : load(loader), package(target) {}
    const PictureLoader& load;
    WarpPackage& package;
    // Passed to the encoders but never stored in the package; 90 is used until a "quality" line
    // appears.
    int quality = 90;
    // Indexed by face 0 to 5; an empty name means no face line was seen, and a later line for the
    // same face replaces the earlier one.
    std::array<std::string, 6> facePictures;
    // Stays empty when a line failed only on a missing or malformed value, which ReadPackList
    // reports as "bad values".
    std::string problem;

    bool Picture(const std::string& path, Canvas& canvas) {
        if (!load(path, canvas)) {
            problem = "cannot read picture " + path;
            return false;
        }
        return true;
    }
    // New parts only ever go into the last frame of the last entry.
    PackedFrame* Frame() {
        if (package.entries.empty() || package.entries.back().frames.empty()) {
            problem = "no frame to add to";
            return nullptr;
        }
        return &package.entries.back().frames.back();
    }
    // When there is no frame, the message Frame set is kept and null is returned.
    PackedPart* Part() {
        PackedFrame* frame = Frame();
        if (frame && frame->parts.empty()) {
            problem = "no part to add to";
            return nullptr;
        }
        return frame ? &frame->parts.back() : nullptr;
    }
    bool Line(std::istringstream& words, const std::string& word);
    bool Faces();
};

bool ListReader::Line(std::istringstream& w, const std::string& word) {
    unsigned a = 0, b = 0;
    std::string text;
    if (word == "format")
        return bool(w >> package.format);
    if (word == "quality")
        return bool(w >> quality);
    if (word == "grid")
        return bool(w >> package.blocksX >> package.blocksY);
    if (word == "animgrid")
        return bool(w >> package.animBlocksX >> package.animBlocksY);
    if (word == "pickgrid")
        return bool(w >> package.pickCellsX >> package.pickCellsY);
    if (word == "face") {
        // The face must be 0 to 5, matching the size of facePictures and the package's face array.
        if (!(w >> a >> text) || a > 5)
            return false;
        facePictures[a] = text;
        return true;
    }
    if (word == "entry") {
        // Names longer than four characters are rejected.
        if (!(w >> text) || text.size() > 4)
            return false;
        package.entries.push_back(PackedEntry{text, {}});
        return true;
    }
    if (word == "frame") {
        // Fails with no message, so the line is reported as "bad values".
        if (package.entries.empty())
            return false;
        package.entries.back().frames.emplace_back();
        return true;
    }
    if (word == "part" || word == "emptypart") {
        PackedFrame* frame = Frame();
        // "emptypart" reads no face, so its part is stored with face 0 because `a` is still 0.
        if (!frame || (word == "part" && (!(w >> a) || a > 5)))
            return false;
        frame->parts.push_back(PackedPart{uint8_t(a), {}, {}});
        return true;
    }
    if (word == "block") {
        PackedPart* part = Part();
        Canvas canvas;
        if (!part || !(w >> a >> b >> text) || !Picture(text, canvas))
            return false;
        // The block is encoded with the format and quality in effect at this line; an empty result
        // is taken as failure.
        std::string bytes = EncodeBlockPicture(canvas, package.format, quality);
        if (bytes.empty()) {
            problem = "cannot encode " + text + " as " + package.format;
            return false;
        }
        part->blocks.push_back(PackedBlock{uint16_t(a), uint16_t(b), bytes});
        return true;
    }
    if (word == "cell") {
        PackedPart* part = Part();
        if (!part || !(w >> a >> b))
            return false;
        part->cells.push_back(PickCell{uint16_t(a), uint16_t(b)});
        return true;
    }
    // Reached only when no keyword above matched.
    problem = "unknown word " + word;
    return false;
}

bool ListReader::Faces() {
    // All six faces must have a picture. Each picture is cut by SplitFace into blocksX by blocksY
    // encoded blocks in package.faces[face].
    for (uint32_t face = 0; face < 6; ++face) {
        Canvas canvas;
        if (facePictures[face].empty()) {
            problem = "face " + std::to_string(face) + " has no picture";
            return false;
        }
        if (!Picture(facePictures[face], canvas))
            return false;
        if (!SplitFace(canvas, package.blocksX, package.blocksY, package.format, quality,
                       package.faces[face])) {
            problem = "cannot encode face " + std::to_string(face) + " as " + package.format;
            return false;
        }
    }
    return true;
}

} // namespace

bool ReadPackList(std::istream& in, const PictureLoader& load, WarpPackage& package,
                  std::string& error) {
    ListReader reader(load, package);
    std::string line;
    // Blank and '#' lines still advance `number`, so reported line numbers match the file.
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string word;
        // `words >> word` yields a non-empty word, so word[0] exists; "#note" and "# note" are
        // both skipped.
        if (!(words >> word) || word[0] == '#')
            continue;
        if (!reader.Line(words, word)) {
            error = "line " + std::to_string(number) + ": " +
                    (reader.problem.empty() ? "bad values" : reader.problem);
            return false;
        }
    }
    // Face problems carry no line number because they are found only after the whole list is read.
    if (!reader.Faces()) {
        error = reader.problem;
        return false;
    }
    return true;
}

} // namespace zotools
