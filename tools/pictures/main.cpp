// zo_picture: draws a picture from a list of simple operations and writes it
// as PNG, JPEG or zlib-wrapped JPEG, so that the demo pictures are made by
// code in the repository.
//
//   zo_picture OUTPUT WIDTHxHEIGHT [setting or operation ...]
//
// Settings: channels=1|3|4 (default: 4 for PNG, 3 for JPEG), quality=1..100.
// Operations, applied in order (coordinates in pixels from the top-left
// corner; colours "#rrggbb" or "#rrggbbaa"):
//   fill=C  rect=X,Y,W,H,C  frame=X,Y,W,H,T,C  circle=X,Y,R,C  ring=X,Y,R,T,C
//   tri=X1,Y1,X2,Y2,X3,Y3,C
//   hgrad=C1,C2  vgrad=C1,C2  rgrad=X,Y,R,C1,C2  checker=CELL,C1,C2  noise=SEED,AMOUNT
#include "tools/pictures/Canvas.h"
#include "tools/pictures/PictureFile.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using zotools::Canvas;
using zotools::Rgba;

namespace {

// Holds the comma-separated values of one operation. The accessors index fields without checking,
// so the value count must be checked first, as Apply does.
struct Arguments {
    std::vector<std::string> fields;

    // strtod stops at the first character it cannot read and gives 0 for text with no number, so
    // "abc" or an empty field reads as 0 instead of failing.
    double Number(size_t i) const { return std::strtod(fields[i].c_str(), nullptr); }
    // Truncates toward zero: "3.9" gives 3 and "-2.5" gives -2.
    int Int(size_t i) const { return static_cast<int>(Number(i)); }
    Rgba Color(size_t i) const {
        Rgba color;
        // A colour that does not parse throws. The exception reaches main, which prints it and
        // exits with status 1.
        if (!zotools::ParseColor(fields[i].c_str(), color))
            throw std::runtime_error("bad colour '" + fields[i] + "'");
        return color;
    }
};

struct Operation {
    // The exact number of comma-separated values the operation needs. Apply calls apply only when
    // the count matches.
    size_t fieldCount;
    std::function<void(Canvas&, const Arguments&)> apply;
};

const std::map<std::string, Operation>& Operations() {
    // A function-local static, so the table is built once, on the first lookup.
    static const std::map<std::string, Operation> operations = {
        {"fill", {1, [](Canvas& c, const Arguments& a) { c.Fill(a.Color(0)); }}},
        {"rect",
         {5,
          [](Canvas& c, const Arguments& a) {
              c.FillRect(a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Color(4));
          }}},
        {"frame",
         {6,
          [](Canvas& c, const Arguments& a) {
              c.StrokeRect(a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Int(4), a.Color(5));
          }}},
        {"circle",
         {4,
          [](Canvas& c, const Arguments& a) {
              c.FillCircle(a.Number(0), a.Number(1), a.Number(2), a.Color(3));
          }}},
        {"ring",
         {5,
          [](Canvas& c, const Arguments& a) {
              c.StrokeCircle(a.Number(0), a.Number(1), a.Number(2), a.Number(3), a.Color(4));
          }}},
        {"tri",
         {7,
          [](Canvas& c, const Arguments& a) {
              c.FillTriangle(a.Number(0), a.Number(1), a.Number(2), a.Number(3), a.Number(4),
                             a.Number(5), a.Color(6));
          }}},
        {"hgrad",
         {2, [](Canvas& c, const Arguments& a) { c.HorizontalGradient(a.Color(0), a.Color(1)); }}},
        {"vgrad",
         {2, [](Canvas& c, const Arguments& a) { c.VerticalGradient(a.Color(0), a.Color(1)); }}},
        {"rgrad",
         {5,
          [](Canvas& c, const Arguments& a) {
              c.RadialGradient(a.Number(0), a.Number(1), a.Number(2), a.Color(3), a.Color(4));
          }}},
        {"checker",
         {3,
          [](Canvas& c, const Arguments& a) { c.Checkerboard(a.Int(0), a.Color(1), a.Color(2)); }}},
        {"noise",
         {2, [](Canvas& c,
                const Arguments& a) { c.AddNoise(static_cast<uint32_t>(a.Number(0)), a.Int(1)); }}},
    };
    return operations;
}

// Uses getline, so a trailing separator adds no empty field: "1,2," gives two fields, while ",1"
// and "1,,2" keep their empty fields. An empty text gives no fields at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

bool IsJpegName(const std::string& name) {
    // Matches the extension anywhere in the name, in all-lower or all-upper case only.
    // "a.jpg.zlib" counts as JPEG and defaults to 3 channels, while "a.Jpg" does not.
    return name.find(".jpg") != std::string::npos || name.find(".jpeg") != std::string::npos ||
           name.find(".JPG") != std::string::npos || name.find(".JPEG") != std::string::npos;
}

int Usage() {
    fprintf(stderr, "usage: zo_picture OUTPUT WIDTHxHEIGHT [channels=N] [quality=N] "
                    "[operation=arguments ...]\n");
    return 2;
}

void Apply(Canvas& canvas, const std::string& name, const std::string& value) {
    auto found = Operations().find(name);
    if (found == Operations().end())
        throw std::runtime_error("unknown operation '" + name + "'");
    Arguments arguments{Split(value, ',')};
    if (arguments.fields.size() != found->second.fieldCount)
        throw std::runtime_error("operation '" + name + "' takes " +
                                 std::to_string(found->second.fieldCount) + " values");
    found->second.apply(canvas, arguments);
}

int Run(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    std::string output = argv[1];
    int width = 0, height = 0;
    // "640x480" parses. Text after the height is ignored, so "640x480px" is accepted too, while
    // zero or negative sizes print the usage.
    if (sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        return Usage();
    // This default depends only on the output name, and a channels= argument anywhere on the line
    // overrides it.
    int channels = IsJpegName(output) ? 3 : 4;
    int quality = 90;
    std::vector<std::pair<std::string, std::string>> operations;
    // Settings are taken wherever they appear, and operations are only collected in order. A
    // channels= placed after an operation therefore still decides how the canvas is made.
    for (int i = 3; i < argc; ++i) {
        std::string argument = argv[i];
        size_t equals = argument.find('=');
        if (equals == std::string::npos)
            return Usage();
        std::string name = argument.substr(0, equals), value = argument.substr(equals + 1);
        if (name == "channels")
            channels = std::atoi(value.c_str());
        else if (name == "quality")
            quality = std::atoi(value.c_str());
        else
            operations.emplace_back(name, value);
    }
    // The canvas is built only after every argument has been read, so the final channel count
    // applies to all operations.
    Canvas canvas(width, height, channels);
    for (const auto& operation : operations)
        Apply(canvas, operation.first, operation.second);
    std::string error;
    // A failed write prints the message it reports and exits with status 1. Usage errors exit with
    // status 2 instead.
    if (!zotools::WritePicture(output, canvas, quality, &error)) {
        fprintf(stderr, "zo_picture: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Exceptions from Apply land here: an unknown operation, a wrong value count or a bad
        // colour. Each prints as one zo_picture line with status 1.
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        fprintf(stderr, "zo_picture: %s\n", failure.what());
        return 1;
    }
}
