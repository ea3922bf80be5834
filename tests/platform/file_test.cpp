/*
 * Checks how ZoFile resolves paths, how a path under Backup/ is sent into a per-program folder
 * inside the user's documents folder, and how ZoFile opens, reads, writes, measures and deletes
 * files. The FileTest fixture gives each test a fresh HOME, sets the program folder name through
 * ZoCore, and makes a temporary folder the working directory for relative paths.
 * ParseUserDirsDocuments is tested on its own with text and a home path given directly.
 */
#include <gtest/gtest.h>

#include "foundation/ZoCore.h"
#include "platform/ZoDirectory.h"
#include "platform/ZoDocumentsFolder.h"
#include "platform/ZoFile.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Resolve(const char* path, const char* base = "") {
    // The result is copied into a std::string so that the expectations compare text, not pointers.
    return ZoFile::ResolvePath(path, base).CStr();
}

// A fresh HOME, the program folder named as the application names it, and
// a temporary working directory for relative paths.
class FileTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: home, then work, then workingDir, which
    // needs work's path.
    FileTest() : workingDir(work.Path()) {
        ZoCore::Instance()->SetDocumentsFolderName("Veridane Part 2");
    }
    // Unset here because one test sets it, and it would otherwise carry over into later tests in
    // the same process.
    ~FileTest() override { unsetenv("XDG_DOCUMENTS_DIR"); }

    // The expected folder when neither the environment nor user-dirs.dirs names another documents
    // folder.
    std::string ProgramFolder() const { return home.Path() + "/Documents/Veridane Part 2"; }

    zotest::ScopedHome home;
    zotest::TempDir work;
    zotest::ScopedWorkingDir workingDir;
};

// Log lines are written to stdout, so capturing stdout captures them.
std::string CapturedLog(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

} // namespace

// Only a leading "./" or ".\" is replaced by the base. Backslashes become slashes and doubled
// separators collapse into one. "../" and an inner "./" are kept as they are.
TEST(ResolvePath, RebasesDotSlashAndLeavesOtherPathsAlone) {
    struct Case {
        const char* path;
        const char* base;
        const char* expected;
    };
    const Case cases[] = {
        {"./GUI/a.lua", "", "GUI/a.lua"},
        {"./a.png", "Texts/", "Texts/a.png"},
        {".\\a.png", "Texts/", "Texts/a.png"},
        {"", "", ""},
        {"backup/x", "", "backup/x"},
        {"Backup", "", "Backup"},
        {"GUI\\\\menu//main.lua", "", "GUI/menu/main.lua"},
        {"../x/./y", "", "../x/./y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Resolve(c.path, c.base), c.expected) << c.path << " on " << c.base;
}

TEST_F(FileTest, BackupMapsIntoTheProgramFolderAndCreatesIt) {
    // The Documents folder is absent at the start, so the check after the first Resolve shows that
    // resolving a Backup path creates the program folder.
    ASSERT_FALSE(fs::exists(home.Path() + "/Documents"));
    EXPECT_EQ(Resolve("Backup/save.xml"), ProgramFolder() + "/save.xml");
    EXPECT_TRUE(fs::is_directory(ProgramFolder()));
    EXPECT_EQ(Resolve("./Backup/logs.txt"), ProgramFolder() + "/logs.txt");
    EXPECT_EQ(Resolve("Backup/a//b.xml"), ProgramFolder() + "/a/b.xml");
}

// $HOME in user-dirs.dirs is replaced by the home path. Once XDG_DOCUMENTS_DIR is set, it takes
// precedence over the file, and the program folder is created there.
TEST_F(FileTest, DocumentsFolderComesFromTheEnvironmentThenUserDirs) {
    std::string userDirs = home.Path() + "/.config/user-dirs.dirs";
    fs::create_directories(home.Path() + "/.config");
    {
        std::ofstream out(userDirs);
        out << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
               "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n";
    }
    EXPECT_EQ(Resolve("Backup/o.xml"), home.Path() + "/Mes documents/Veridane Part 2/o.xml");
    setenv("XDG_DOCUMENTS_DIR", (home.Path() + "/Docs").c_str(), 1);
    EXPECT_EQ(Resolve("Backup/o.xml"), home.Path() + "/Docs/Veridane Part 2/o.xml");
    EXPECT_TRUE(fs::is_directory(home.Path() + "/Docs/Veridane Part 2"));
}

// Whitespace around an entry and a trailing CR are accepted. A commented line, a relative path, a
// different key or empty text all give "".
TEST(UserDirs, OnlyAbsoluteDocumentsFoldersAreAccepted) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/u/Documents"},
        {"  XDG_DOCUMENTS_DIR=\"/data/docs\"  \r\n", "/data/docs"},
        {"#XDG_DOCUMENTS_DIR=\"/commented\"\n", ""},
        {"XDG_DOCUMENTS_DIR=\"relative/docs\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseUserDirsDocuments(c.text, "/home/u"), c.expected) << c.text;
}

// With no HOME, a Backup path resolves to "", so the log names an empty file, leaving two spaces
// in the message.
TEST_F(FileTest, WithoutHomeBackupResolvesToNothingAndOpeningFails) {
    unsetenv("HOME");
    EXPECT_EQ(Resolve("Backup/logs.txt"), "");
    ZoFile file;
    std::string log =
        CapturedLog([&] { EXPECT_FALSE(file.Open_2("Backup/logs.txt", ZoFile::APPEND)); });
    EXPECT_EQ(log, "[ZoFile::Open_2] Le fichier  n'existe pas.\n");
}

// WRITE creates the file or empties it, and APPEND adds to its end. Read is asked for 16 bytes but
// returns the 7 that exist, after which Eof is true. Path keeps the name as it was given, not the
// resolved one.
TEST_F(FileTest, OpenModesCreateTruncateAppendAndRead) {
    ZoFile file;
    EXPECT_EQ(file.OpenMode(), ZoFile::CLOSED);
    ASSERT_TRUE(file.Open_2("Backup/options.xml", ZoFile::WRITE));
    EXPECT_EQ(file.Write("hello", 5), 5u);
    file.Close();
    ASSERT_TRUE(file.Open_2("Backup/options.xml", ZoFile::APPEND));
    file.Write("!!", 2);
    file.Close();
    EXPECT_TRUE(file.Open_2("Backup/options.xml", ZoFile::READ));
    char text[16] = {};
    EXPECT_EQ(file.Read(text, sizeof(text)), 7u);
    EXPECT_STREQ(text, "hello!!");
    EXPECT_TRUE(file.Eof());
    EXPECT_STREQ(file.Path().CStr(), "Backup/options.xml");
    ASSERT_TRUE(file.Open_2("Backup/options.xml", ZoFile::WRITE)); // closes, then truncates
    file.Close();
    EXPECT_EQ(fs::file_size(ProgramFolder() + "/options.xml"), 0u);
}

// An unknown mode value (7) is refused even for a file that exists. A folder is reported like a
// missing file. While the file is closed, each operation returns 0 or false.
TEST_F(FileTest, FailedOpenLogsAndLeavesTheFileClosed) {
    ZoFile file;
    std::string log = CapturedLog([&] { EXPECT_FALSE(file.Open_2("missing.txt", ZoFile::READ)); });
    EXPECT_EQ(log, "[ZoFile::Open_2] Le fichier missing.txt n'existe pas.\n");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.OpenMode(), ZoFile::CLOSED);
    work.WriteFile("there.txt", "x");
    CapturedLog([&] { EXPECT_FALSE(file.Open_2("there.txt", 7)); });
    fs::create_directories(work.Path() + "/folder");
    log = CapturedLog([&] { EXPECT_FALSE(file.Open_2("folder", ZoFile::READ)); });
    EXPECT_EQ(log, "[ZoFile::Open_2] Le fichier folder n'existe pas.\n");
    char c;
    EXPECT_EQ(file.Read(&c, 1), 0u);
    EXPECT_EQ(file.Write("x", 1), 0u);
    EXPECT_FALSE(file.Seek(0));
    EXPECT_EQ(file.Tell(), 0u);
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.Size(), 0u);
}

TEST_F(FileTest, SizeKeepsThePosition) {
    work.WriteFile("data.bin", std::string(5000, 'z'));
    // The leading "./" is resolved against the working directory.
    ZoFile file("./data.bin");
    ASSERT_TRUE(file.IsOpen());
    ASSERT_TRUE(file.Seek(100));
    EXPECT_EQ(file.Size(), 5000u);
    EXPECT_EQ(file.Tell(), 100u);
}

// A Backup path is looked up inside the program folder, so it exists only after a file has been
// written there.
TEST_F(FileTest, ExistsOnlyForRegularFiles) {
    work.WriteFile("file.txt", "x");
    fs::create_directories(work.Path() + "/folder");
    EXPECT_TRUE(ZoFile::Exists("file.txt"));
    EXPECT_TRUE(ZoFile::Exists("./file.txt"));
    EXPECT_FALSE(ZoFile::Exists("folder"));
    EXPECT_FALSE(ZoFile::Exists("missing.txt"));
    EXPECT_FALSE(ZoFile::Exists(""));
    EXPECT_FALSE(ZoFile::Exists("Backup/save.xml"));
    ZoFile writer;
    writer.Open_2("Backup/save.xml", ZoFile::WRITE);
    writer.Close();
    EXPECT_TRUE(ZoFile::Exists("Backup/save.xml"));
}

// Deleting a file that is already gone returns false and logs the file name.
TEST_F(FileTest, DeleteFileRemovesOrLogs) {
    work.WriteFile("old.xml", "x");
    EXPECT_TRUE(ZoFile::DeleteFile("old.xml"));
    EXPECT_FALSE(fs::exists(work.Path() + "/old.xml"));
    std::string log = CapturedLog([] { EXPECT_FALSE(ZoFile::DeleteFile("old.xml")); });
    EXPECT_EQ(log, "[ZoFile::DeleteFile] Deletation of file : old.xml failed.\n");
}

// MakeDir creates one level only: a folder that already exists, or a path whose parents are
// missing, makes it return false. A Backup/ path lands in the program folder.
TEST_F(FileTest, MakeDirCreatesOneLevel) {
    EXPECT_TRUE(ZoDirectory::MakeDir("saves"));
    EXPECT_FALSE(ZoDirectory::MakeDir("saves"));
    EXPECT_FALSE(ZoDirectory::MakeDir("a/b/c"));
    EXPECT_TRUE(ZoDirectory::MakeDir("Backup/slots"));
    EXPECT_TRUE(fs::is_directory(ProgramFolder() + "/slots"));
}
