/*
 * Checks how ZoDataFolder chooses the game data folder, which a folder counts as once it holds a
 * GUI subfolder, and that Choose changes into the chosen folder. The fixture builds a temporary
 * prefix with bin, share/zorvane/GUI and elsewhere/GUI, and starts each test with bin as the
 * working directory.
 */
#include <gtest/gtest.h>

#include "platform/ZoDataFolder.h"
#include "support/LuaTestSupport.h"
#include "support/TempDir.h"

#include <climits>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string WorkingDir() {
    char folder[PATH_MAX];
    // Canonicalising both this path and Canonical's makes the comparisons hold even when the
    // temporary folder sits behind a symlink; an empty string is returned if getcwd fails.
    return getcwd(folder, sizeof(folder)) ? fs::canonical(folder).string() : "";
}

// An installed tree: prefix/bin/ (the executable's folder, the working
// directory) and prefix/share/zorvane/GUI/.
class DataFolderTest : public testing::Test {
protected:
    // Static so it can run inside inBin's initialiser. prefix is declared before inBin and is
    // therefore built first.
    static std::string MakeTree(const zotest::TempDir& prefix) {
        fs::create_directories(prefix.Path() + "/share/zorvane/GUI");
        fs::create_directories(prefix.Path() + "/elsewhere/GUI");
        fs::create_directories(prefix.Path() + "/bin");
        return prefix.Path() + "/bin";
    }
    std::string Canonical(const std::string& relative) const {
        return fs::canonical(prefix.Path() + "/" + relative).string();
    }

    zotest::TempDir prefix;
    zotest::ScopedWorkingDir inBin{MakeTree(prefix)};
};

TEST_F(DataFolderTest, InstalledProgramFindsItsShareFolder) {
    EXPECT_FALSE(ZoDataFolder::HasData("."));
    EXPECT_TRUE(ZoDataFolder::Choose(""));
    EXPECT_EQ(WorkingDir(), Canonical("share/zorvane"));
}

TEST_F(DataFolderTest, DataBesideTheProgramWins) {
    fs::create_directories(prefix.Path() + "/bin/GUI");
    EXPECT_TRUE(ZoDataFolder::Choose(""));
    EXPECT_EQ(WorkingDir(), Canonical("bin"));
}

// A refused folder logs a message and leaves the working directory in bin. The relative path is
// turned into an absolute one from bin before it is chosen.
TEST_F(DataFolderTest, RequestedFolderMustHoldData) {
    const std::string log =
        zotest::CapturedLog([&] { EXPECT_FALSE(ZoDataFolder::Choose(prefix.Path())); });
    EXPECT_EQ(log, "[ZoDataFolder::Choose] No game data in " + prefix.Path() + ".\n");
    EXPECT_EQ(WorkingDir(), Canonical("bin"));
    EXPECT_TRUE(ZoDataFolder::Choose(ZoDataFolder::Absolute("../elsewhere")));
    EXPECT_EQ(WorkingDir(), Canonical("elsewhere"));
}

TEST(DataFolderPathTest, RelativePathsAreTakenFromTheWorkingDirectory) {
    // An empty path stays empty, an absolute path is kept as it is, and a relative path is joined
    // to the working directory.
    EXPECT_EQ(ZoDataFolder::Absolute(""), "");
    EXPECT_EQ(ZoDataFolder::Absolute("/opt/data"), "/opt/data");
    EXPECT_EQ(ZoDataFolder::Absolute("data"), WorkingDir() + "/data");
}

} // namespace
