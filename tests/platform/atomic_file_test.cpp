// Whole-file writes that replace a file in one step, and the XML reader
// that pads what it gives TinyXML.
#include "platform/ZoAtomicFile.h"
#include "platform/ZoXMLFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Names in `dir` other than `keep`: leftovers of a write.
std::vector<std::string> OthersIn(const std::string& dir, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename() != keep)
            names.push_back(entry.path().filename().string());
    return names;
}

class AtomicFileTest : public testing::Test {
protected:
    AtomicFileTest() : workingDir(work.Path()) {}
    zotest::TempDir work;
    zotest::ScopedWorkingDir workingDir;
};

TEST_F(AtomicFileTest, ReplacesTheOldFileAndLeavesNothingElse) {
    work.WriteFile("options.xml", "old content that is longer than the new one");
    ASSERT_TRUE(ZoAtomicFile::Write("options.xml", "new", 3));
    EXPECT_EQ(work.ReadFile("options.xml"), "new");
    EXPECT_TRUE(OthersIn(work.Path(), "options.xml").empty());
    // The usual mode of a new file, not the private one of a temporary file.
    struct stat status;
    ASSERT_EQ(stat((work.Path() + "/options.xml").c_str(), &status), 0);
    EXPECT_NE(status.st_mode & S_IRGRP, 0u);
}

TEST_F(AtomicFileTest, FailureLeavesTheTargetAsItWas) {
    // A folder in the target's place cannot be replaced by a file.
    fs::create_directory(work.Path() + "/taken");
    work.WriteFile("taken/inside.txt", "kept");
    EXPECT_FALSE(ZoAtomicFile::Write("taken", "x", 1));
    EXPECT_EQ(work.ReadFile("taken/inside.txt"), "kept");
    EXPECT_TRUE(OthersIn(work.Path(), "taken").empty());
    // No folder to write into at all.
    EXPECT_FALSE(ZoAtomicFile::Write("missing/options.xml", "x", 1));
    EXPECT_FALSE(fs::exists(work.Path() + "/missing"));
}

TEST_F(AtomicFileTest, XMLRoundTripAcceptsEveryLineEnd) {
    work.WriteFile("in.xml", "<?xml version=\"1.0\" ?>\r\n<a value=\"1\" />\r<b>x</b>\r\n");
    TiXmlDocument document;
    ASSERT_TRUE(ZoXMLFile::Load("in.xml", document));
    ASSERT_TRUE(ZoXMLFile::Save("out.xml", document));
    EXPECT_EQ(work.ReadFile("out.xml"), "<?xml version=\"1.0\" ?>\n<a value=\"1\" />\n<b>x</b>\n");
}

TEST_F(AtomicFileTest, XMLLoadRefusesBrokenAndMissingFiles) {
    // Cut inside a multi-byte character, and cut inside an element.
    const std::string cases[] = {"<a value=\"\xe2\x82", "<a value=\"1\"", "",
                                 "\xef\xbb\xbf<a value=\"\xe2"};
    for (const std::string& text : cases) {
        work.WriteFile("broken.xml", text);
        TiXmlDocument document;
        EXPECT_FALSE(ZoXMLFile::Load("broken.xml", document)) << text;
    }
    TiXmlDocument document;
    EXPECT_FALSE(ZoXMLFile::Load("absent.xml", document));
}

} // namespace
