/*
 * Covers startup checks: which driver is refused, and the box that refusal shows. It also covers
 * how clear colour channels are converted and how log redirection behaves. MessageBoxRecorder
 * installs a recording handler for one test's scope and removes it afterwards. Redirection tests
 * run inside EXPECT_EXIT children under a scoped home folder, then read the log file from the
 * parent.
 */
#include <gtest/gtest.h>

#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "platform/ZoMessageBox.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoScreen.h"
#include "platform/ZoStartup.h"
#include "platform/ZoTerminal.h"
#include "support/TempDir.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct ShownBox {
    std::string text;
    std::string caption;
};
std::vector<ShownBox> shownBoxes;

void RecordBox(const char* text, const char* caption) {
    shownBoxes.push_back({text, caption});
}

class MessageBoxRecorder {
public:
    // Clears old records before installing the handler, so each test sees only its own boxes.
    MessageBoxRecorder() {
        shownBoxes.clear();
        ZoMessageBox::SetHandler(RecordBox);
    }
    ~MessageBoxRecorder() { ZoMessageBox::SetHandler(nullptr); }
};

} // namespace

TEST(StartupTest, OnlyTheSystemSoftwareRendererIsRefused) {
    struct Case {
        const char* vendor;
        const char* renderer;
        bool refused;
    };
    // The match is exact: case differs, a trailing space or a null on either side means no
    // refusal.
    const Case cases[] = {
        {"Microsoft Corporation", "GDI Generic", true},
        {"Microsoft Corporation", "Direct3D11 vs_5_0 ps_5_0", false},
        {"Mesa/X.org", "GDI Generic", false},
        {"Mesa/X.org", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"microsoft corporation", "GDI Generic", false},
        {"Microsoft Corporation", "GDI Generic ", false},
        {"Microsoft Corporation", nullptr, false},
        {nullptr, "GDI Generic", false},
        {nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoOpenGLContext::IsRefusedDriver(c.vendor, c.renderer), c.refused)
            << (c.vendor ? c.vendor : "(null)") << " / " << (c.renderer ? c.renderer : "(null)");
    }
}

TEST(StartupTest, RefusalTellsTheUserInTheProgramsWords) {
    MessageBoxRecorder boxes;
    // A pair that is not refused shows nothing and returns false.
    EXPECT_FALSE(ZoStartup::RefuseSoftwareRenderer("Mesa/X.org", "llvmpipe"));
    EXPECT_TRUE(shownBoxes.empty());
    EXPECT_TRUE(ZoStartup::RefuseSoftwareRenderer("Microsoft Corporation", "GDI Generic"));
    ASSERT_EQ(shownBoxes.size(), 1u);
    EXPECT_EQ(shownBoxes[0].text, "The driver of you graphic card is not installed. Please "
                                  "check with your hardware device vendor to install/reinstall it");
    EXPECT_EQ(shownBoxes[0].caption, "DuZereda");
}

TEST(StartupTest, NoContextIsNoRefusal) {
    MessageBoxRecorder boxes;
    // Nothing in this program has made a context, so there is no renderer to refuse and no box.
    ASSERT_FALSE(ZoOpenGLContext::HasContext());
    EXPECT_FALSE(ZoStartup::RefuseCurrentRenderer());
    EXPECT_TRUE(shownBoxes.empty());
}

TEST(StartupTest, ClearColorChannelsAreTruncatedAndClamped) {
    ZoScreen* screen = ZoScreen::Instance();
    // The default is opaque black.
    EXPECT_EQ(screen->ClearColor(), ZoColor(0, 0, 0, 255));
    screen->SetClearColor(0.5f, 1.0f, 0.999f, 0.0f);
    // Each channel is scaled by 255 and truncated: 0.5 gives 127.5, which becomes 127, and 0.999
    // gives 254.745, which becomes 254.
    EXPECT_EQ(screen->ClearColor(), ZoColor(127, 255, 254, 0));
    screen->SetClearColor(-0.5f, 2.0f, NAN, INFINITY);
    // Negative values and NaN become 0; anything above 1, infinity included, becomes 255.
    EXPECT_EQ(screen->ClearColor(), ZoColor(0, 255, 0, 255));
}

// Redirection changes the process's standard streams, so each run happens in
// a child process.
class StartupDeathTest : public ::testing::Test {
protected:
    // The log lands under this documents folder inside the scoped home, not at the path passed to
    // RedirectLog.
    StartupDeathTest() { ZoCore::Instance()->SetDocumentsFolderName("Veridane Part 2"); }

    std::string LogPath() const { return home.Path() + "/Documents/Veridane Part 2/logs.txt"; }

    zotest::ScopedHome home;
};

namespace {

void RunRedirected(const char* line) {
    // Exit code 2 makes EXPECT_EXIT's check for code 0 fail when redirection fails.
    if (!ZoStartup::RedirectLog("Backup/logs.txt"))
        std::exit(2);
    std::printf("%s\n", line);
    std::fprintf(stderr, "%s on stderr\n", line);
    ZoStartup::CloseLog();
    // EXPECT_EXIT needs the child to end; returning from here would fail the death test.
    std::exit(0);
}

} // namespace

TEST_F(StartupDeathTest, LogIsAppendedRunAfterRun) {
    // The empty pattern accepts any standard error, which went to the log anyway.
    EXPECT_EXIT(RunRedirected("first"), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(RunRedirected("second"), ::testing::ExitedWithCode(0), "");
    std::FILE* file = std::fopen(LogPath().c_str(), "r");
    ASSERT_NE(file, nullptr);
    char buffer[256] = {};
    const size_t read = std::fread(buffer, 1, sizeof(buffer) - 1, file);
    std::fclose(file);
    // Both runs' lines, standard output and standard error alike, are appended in order; the
    // second run does not truncate the first.
    EXPECT_EQ(std::string(buffer, read), "first\nfirst on stderr\nsecond\nsecond on stderr\n");
}

TEST_F(StartupDeathTest, UnopenableLogLeavesTheOutputWhereItWas) {
    // A file where the documents folder should be: no log can be made there.
    std::FILE* blocker = std::fopen((home.Path() + "/Documents").c_str(), "w");
    // Creates a plain file named Documents, so the folder cannot be made.
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    // A failed RedirectLog returns false and leaves standard error where it was, so the parent
    // sees both lines. CloseLog after a failed redirection must not end the child.
    EXPECT_EXIT(
        {
            const bool redirected = ZoStartup::RedirectLog("Backup/logs.txt");
            std::fprintf(stderr, "redirected=%d\n", redirected);
            ZoStartup::CloseLog();
            std::fprintf(stderr, "still here\n");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "redirected=0\nstill here");
}

namespace {

// A warning and a log line after the log took standard error over: what
// reaches the terminal the program was started from.
void RunWithTerminal(bool copyLog) {
    // The handler is installed in the child only, so the parent's records stay untouched.
    ZoMessageBox::SetHandler(RecordBox);
    if (!ZoStartup::RedirectLog("Backup/logs.txt"))
        std::exit(2);
    ZoTerminal::CopyLog(copyLog);
    Log("[test] a log line\n");
    ZoMessageBox::ShowWarning("No usable driver");
    ZoStartup::CloseLog();
    std::exit(0);
}

} // namespace

TEST_F(StartupDeathTest, WarningsReachTheTerminalAndTheLogOnlyWhenAsked) {
    // Without the copy, only the warning, shown as "caption: text", reaches the terminal.
    EXPECT_EXIT(RunWithTerminal(false), ::testing::ExitedWithCode(0),
                "^DuZereda: No usable driver\n$");
    EXPECT_EXIT(RunWithTerminal(true), ::testing::ExitedWithCode(0),
                "^\\[test\\] a log line\nDuZereda: No usable driver\n$");
    std::FILE* file = std::fopen(LogPath().c_str(), "r");
    ASSERT_NE(file, nullptr);
    char buffer[256] = {};
    const size_t read = std::fread(buffer, 1, sizeof(buffer) - 1, file);
    std::fclose(file);
    // The log line is in the file from both runs, but the warning appears in neither.
    EXPECT_EQ(std::string(buffer, read), "[test] a log line\n[test] a log line\n");
}
