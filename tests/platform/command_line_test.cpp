/*
 * Checks how ZoCommandLine::Parse reads a command line, given as one string that
 * zotest::SplitWords breaks into words. Each accepted line is checked for its outcome, its options
 * and an empty error; the options are compared through Describe, which turns them into one short
 * string. Each refused line must give USAGE_ERROR and exactly the expected message. The last test
 * runs Parse and then Report, capturing stdout and stderr to check the exit status and the text
 * printed.
 */
#include <gtest/gtest.h>

#include "platform/ZoCommandLine.h"
#include "support/LuaTestSupport.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// The options of a result, one short word each, so that a table row shows
// every field at once.
std::string Describe(const ZoCommandLineOptions& o) {
    // Fields come out in a fixed order, each followed by a space. An empty result is therefore "",
    // and every expected string in the tables ends with a space. The size is printed only when
    // windowed is set, so "--windowed" alone gives "windowed=0x0 " because the size stays at zero.
    std::ostringstream text;
    if (o.help)
        text << "help ";
    if (o.version)
        text << "version ";
    if (o.windowed)
        text << "windowed=" << o.width << "x" << o.height << " ";
    if (o.fullScreen)
        text << "fullscreen ";
    if (!o.dataFolder.empty())
        text << "data=" << o.dataFolder << " ";
    if (!o.language.empty())
        text << "lang=" << o.language << " ";
    if (o.logToTerminal)
        text << "terminal ";
    if (o.noSync)
        text << "nosync ";
    return text.str();
}

// One accepted case: the raw line, the outcome Parse must return, and the Describe text its
// options must produce.
struct Accepted {
    const char* line;
    ZoCommandLine::Outcome outcome;
    const char* options;
};

// "-h --windowed" shows that help still parses the options that follow it. "1x16384" is accepted
// while the refused table rejects "16385x10", which puts the upper bound on a size between those
// two values.
TEST(CommandLineTest, AcceptedLines) {
    const Accepted cases[] = {
        {"", ZoCommandLine::RUN, ""},
        {"--help", ZoCommandLine::PRINT_AND_EXIT, "help "},
        {"-h --windowed", ZoCommandLine::PRINT_AND_EXIT, "help windowed=0x0 "},
        {"--version", ZoCommandLine::PRINT_AND_EXIT, "version "},
        {"--windowed", ZoCommandLine::RUN, "windowed=0x0 "},
        {"--windowed 800x600", ZoCommandLine::RUN, "windowed=800x600 "},
        {"--windowed=1x16384", ZoCommandLine::RUN, "windowed=1x16384 "},
        // The size is optional: an option after --windowed is no size.
        {"--windowed --lang fr", ZoCommandLine::RUN, "windowed=0x0 lang=fr "},
        {"--fullscreen", ZoCommandLine::RUN, "fullscreen "},
        {"--data /opt/game --lang pt_BR", ZoCommandLine::RUN, "data=/opt/game lang=pt_BR "},
        {"--data=rel/dir --lang=es_419", ZoCommandLine::RUN, "data=rel/dir lang=es_419 "},
        {"--log-to-terminal --no-vsync", ZoCommandLine::RUN, "terminal nosync "},
        // A repeated option: the last one wins.
        {"--lang de --lang it --windowed 10x10 --windowed 20x30", ZoCommandLine::RUN,
         "windowed=20x30 lang=it "},
    };
    for (const Accepted& c : cases) {
        const ZoCommandLine::Result result = ZoCommandLine::Parse(zotest::SplitWords(c.line));
        // The error is streamed here so that a line refused by mistake shows its reason in the
        // failure message.
        EXPECT_EQ(result.outcome, c.outcome) << c.line << ": " << result.error;
        EXPECT_EQ(Describe(result.options), c.options) << c.line;
        EXPECT_EQ(result.error, "") << c.line;
    }
}

// One refused case: the raw line and the exact error text Parse must return.
struct Refused {
    const char* line;
    const char* error;
};

// Size errors quote the word that was taken as the size. A size that is too big, zero, partly
// missing or not a number fails the same way. "ax b" quotes only "ax", so the size is the single
// next word. A value-taking option followed by another option, or by "=" with nothing after it,
// counts as having no value.
TEST(CommandLineTest, RefusedLinesNameTheirFault) {
    const Refused cases[] = {
        {"--frobnicate", "unknown option: --frobnicate"},
        {"-x", "unknown option: -x"},
        {"savegame.xml", "unknown option: savegame.xml"},
        {"--windowed 800x600 extra", "unknown option: extra"},
        // An unknown option wins over --help: the status must say so.
        {"--help --frobnicate", "unknown option: --frobnicate"},
        {"--windowed 800", "bad window size for --windowed: \"800\" (WIDTHxHEIGHT)"},
        {"--windowed 0x600", "bad window size for --windowed: \"0x600\" (WIDTHxHEIGHT)"},
        {"--windowed 800x", "bad window size for --windowed: \"800x\" (WIDTHxHEIGHT)"},
        {"--windowed 16385x10", "bad window size for --windowed: \"16385x10\" (WIDTHxHEIGHT)"},
        {"--windowed 99999999999x1",
         "bad window size for --windowed: \"99999999999x1\" (WIDTHxHEIGHT)"},
        {"--windowed=", "bad window size for --windowed: \"\" (WIDTHxHEIGHT)"},
        {"--windowed ax b", "bad window size for --windowed: \"ax\" (WIDTHxHEIGHT)"},
        {"--windowed --fullscreen", "--windowed and --fullscreen exclude each other"},
        {"--data", "option --data needs a value"},
        {"--data --fullscreen", "option --data needs a value"},
        {"--data=", "option --data needs a value"},
        {"--lang", "option --lang needs a value"},
        {"--lang ../../etc", "bad language code for --lang: \"../../etc\""},
        {"--lang EN", "bad language code for --lang: \"EN\""},
        {"--fullscreen=1", "option --fullscreen takes no value"},
    };
    for (const Refused& c : cases) {
        const ZoCommandLine::Result result = ZoCommandLine::Parse(zotest::SplitWords(c.line));
        // Every refused line must give USAGE_ERROR, even when --help appears on the same line.
        EXPECT_EQ(result.outcome, ZoCommandLine::USAGE_ERROR) << c.line;
        EXPECT_EQ(result.error, c.error) << c.line;
    }
}

// Report returns 0 for --version and --help and 2 for a usage error. The version and help text go
// to stdout; the error, prefixed with the program name and followed by the usage text, goes to
// stderr.
TEST(CommandLineTest, ReportGivesTheExitStatus) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(
        ZoCommandLine::Report(ZoCommandLine::Parse(zotest::SplitWords("--version")), "zorvane"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ZoCommandLine::VersionText());

    testing::internal::CaptureStdout();
    EXPECT_EQ(ZoCommandLine::Report(ZoCommandLine::Parse(zotest::SplitWords("--help")), "zorvane"),
              0);
    const std::string help = testing::internal::GetCapturedStdout();
    // rfind with position 0 matches only at the start, so this checks that the help text begins
    // with the usage line.
    EXPECT_EQ(help.rfind("Usage: zorvane [OPTION]...\n", 0), 0u) << help;

    testing::internal::CaptureStderr();
    EXPECT_EQ(ZoCommandLine::Report(ZoCommandLine::Parse(zotest::SplitWords("--bad")), "zorvane"),
              2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zorvane: unknown option: --bad\n" + ZoCommandLine::Usage("zorvane"));
}

} // namespace
