#pragma once

#include <string>
#include <vector>

// What the player asked for on the command line. Each choice wins over
// "options.xml" for this run only.
struct ZoCommandLineOptions {
    bool help = false;
    bool version = false;
    // --windowed [WxH]: a window; width and height stay 0 when no size was
    // given (the last windowed size is used).
    bool windowed = false;
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    // --data DIR: the game's data in another folder (as given, unresolved).
    std::string dataFolder;
    // --lang CODE: empty when not given.
    std::string language;
    // --log-to-terminal: every log line also goes to standard error.
    bool logToTerminal = false;
    // --no-vsync: no swap synchronisation and no frame limit (benchmarks).
    bool noSync = false;
};

// Reads the program's arguments. Options take their value as the next
// argument or after "=" (--data=DIR); only --windowed's size is optional.
class ZoCommandLine {
public:
    enum Outcome {
        RUN,
        // --help or --version: print and end with status 0.
        PRINT_AND_EXIT,
        // An unknown option or a bad value: print the error and the usage and
        // end with status 2.
        USAGE_ERROR,
    };

    struct Result {
        Outcome outcome = RUN;
        ZoCommandLineOptions options;
        // The reason of a USAGE_ERROR, one line.
        std::string error;
    };

    // `arguments` without the program's name.
    static Result Parse(const std::vector<std::string>& arguments);
    static Result Parse(int argc, char** argv);

    static std::string Usage(const std::string& program);
    static std::string VersionText();

    // Prints what a result other than RUN asks for (help and version on
    // standard output, errors and usage on standard error) and answers the
    // exit status: 0 or 2.
    static int Report(const Result& result, const std::string& program);

    // The largest window side accepted by --windowed.
    static constexpr int MAX_SIDE = 16384;
};
