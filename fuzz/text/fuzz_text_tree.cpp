// Feeds arbitrary bitmap-text markup to the tokenizer and the tree layout,
// then prints the tree into a picture. The first byte picks the picture's
// size; the default font is a synthetic one in a scratch folder.
#include "gui/ZoTextPrinter.h"
#include "gui/ZoTextTree.h"
#include "render/ZoImg.h"
#include "support/TextTestFonts.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string dir = "/tmp/zo-fuzz-text-" + std::to_string(getpid());
    mkdir(dir.c_str(), 0700);
    mkdir((dir + "/Common").c_str(), 0700);
    mkdir((dir + "/Common/Fonts").c_str(), 0700);
    std::string font = zotest::SyntheticBitmapFontBytes();
    if (FILE* f = std::fopen((dir + "/Common/Fonts/Typo1.font").c_str(), "wb")) {
        std::fwrite(font.data(), 1, font.size(), f);
        std::fclose(f);
    }
    return chdir(dir.c_str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    std::string markup(reinterpret_cast<const char*>(data + 1), size - 1);
    int32_t w = 1 + (data[0] & 0x3f), h = 1 + (data[0] >> 3);
    std::unique_ptr<ZoTextNode> root = ZoTextTree::Parse(ZoString(markup.c_str()), w - 2, h - 2);
    if (!root)
        return 0;
    ZoImg picture;
    picture.Create(ZoPixelFormat::INDEXED8, uint32_t(w), uint32_t(h));
    picture.transparentZero = false;
    ZoTextPrinter printer(&picture);
    printer.Print(*root, 1, 1);
    std::unique_ptr<ZoTextTree> copy(root->Copy());
    return 0;
}
