/*
 * Turns the program's arguments into a ZoCommandLineOptions and an outcome, then prints help,
 * version or errors. Parse copies argv, without the program's name, into a vector and hands it to
 * a one-shot Parser. The Parser walks the vector with a Cursor: each argument is split at its
 * first "=" and sent to the --windowed, flag or valued readers, and those readers may consume the
 * next argument as a value. Parsing stops at the first error; Run then checks the conflicting
 * display modes and picks the outcome, which Report turns into output and an exit status.
 */
#include "platform/ZoCommandLine.h"

#include "foundation/ZoLanguageCode.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kVersion = "Zorvane 1.0";

using Arguments = std::vector<std::string>;

// One option being read: its name, the value written after "=", and access
// to the arguments that follow it.
struct Cursor {
    // Borrowed, so the Parser must not outlive the vector given to Parse. next is the index of the
    // first argument not yet consumed; both Run and readers taking a following value advance it.
    const Arguments& arguments;
    size_t next = 0;

    bool AtEnd() const { return next >= arguments.size(); }
    const std::string& Peek() const { return arguments[next]; }
};

bool StartsWithDash(const std::string& text) {
    return !text.empty() && text[0] == '-';
}

// A positive side of at most MAX_SIDE pixels, digits only.
bool ParseSide(const std::string& text, int* side) {
    // The length limit keeps atoi within int before the range check: "16384" passes, "16385" fails
    // the range check, "123456" fails here. Signs, spaces and empty text fail the digit test; "0"
    // and "00000" fail as below 1.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != text.npos)
        return false;
    const int value = std::atoi(text.c_str());
    if (value < 1 || value > ZoCommandLine::MAX_SIDE)
        return false;
    *side = value;
    return true;
}

bool ParseSize(const std::string& text, int* width, int* height) {
    // Splits at the first 'x': "1920x1080" gives 1920 and 1080. "1920x" fails on its empty height,
    // and "2x3x4" fails because "3x4" is not all digits.
    const size_t x = text.find('x');
    return x != text.npos && ParseSide(text.substr(0, x), width) &&
           ParseSide(text.substr(x + 1), height);
}

class Parser {
public:
    explicit Parser(const Arguments& arguments) : cursor{arguments} {}

    ZoCommandLine::Result Run() {
        // Stops at the first error, so later arguments are neither read nor reported.
        while (!cursor.AtEnd() && result.error.empty())
            ReadOne(cursor.arguments[cursor.next++]);
        // Checked after all arguments, so the order of the two options does not matter; an earlier
        // error takes precedence over this one.
        if (result.error.empty() && options().windowed && options().fullScreen)
            result.error = "--windowed and --fullscreen exclude each other";
        // An error wins over --help or --version: "--help --bogus" is a USAGE_ERROR.
        if (!result.error.empty())
            result.outcome = ZoCommandLine::USAGE_ERROR;
        else if (options().help || options().version)
            result.outcome = ZoCommandLine::PRINT_AND_EXIT;
        return result;
    }

private:
    ZoCommandLineOptions& options() { return result.options; }

    void ReadOne(const std::string& argument) {
        // Only the first "=" splits, so "--data=a=b" gives the folder "a=b". inlineValue is reset
        // for every argument, so an earlier value never carries into a later option.
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const bool hasInlineValue = equals != argument.npos;
        inlineValue = hasInlineValue ? argument.substr(equals + 1) : std::string();
        // --windowed is tested first because its value is optional and it is not among
        // TakesValue's names, which would otherwise reject "--windowed=800x600".
        if (name == "--windowed")
            ReadWindowed(hasInlineValue);
        else if (hasInlineValue && !TakesValue(name))
            result.error = "option " + name + " takes no value";
        else if (!ReadFlag(name) && !ReadValued(name, hasInlineValue))
            result.error = "unknown option: " + argument;
    }

    static bool TakesValue(const std::string& name) { return name == "--data" || name == "--lang"; }

    bool ReadFlag(const std::string& name) {
        if (name == "--help" || name == "-h")
            options().help = true;
        else if (name == "--version")
            options().version = true;
        else if (name == "--fullscreen")
            options().fullScreen = true;
        else if (name == "--log-to-terminal")
            options().logToTerminal = true;
        else if (name == "--no-vsync")
            options().noSync = true;
        else
            return false;
        return true;
    }

    bool ReadValued(const std::string& name, bool hasInlineValue) {
        // Answering false lets ReadOne report the argument as unknown. Every later path answers
        // true, even after setting an error, so no second message replaces it.
        if (!TakesValue(name))
            return false;
        std::string value;
        if (!TakeValue(name, hasInlineValue, &value))
            return true;
        // --data is stored as given; only --lang values are checked, by ZoIsUsableLanguageCode.
        if (name == "--data")
            options().dataFolder = value;
        else if (ZoIsUsableLanguageCode(value.c_str()))
            options().language = value;
        else
            result.error = "bad language code for --lang: \"" + value + "\"";
        return true;
    }

    bool TakeValue(const std::string& name, bool hasInlineValue, std::string* value) {
        // An inline value wins. Otherwise the next argument is consumed unless it starts with '-',
        // so "--data --help" and "--data=" both end in "needs a value", and that "--help" is never
        // read.
        if (hasInlineValue)
            *value = inlineValue;
        else if (!cursor.AtEnd() && !StartsWithDash(cursor.Peek()))
            *value = cursor.arguments[cursor.next++];
        if (value->empty())
            result.error = "option " + name + " needs a value";
        return !value->empty();
    }

    // The size is optional: the next argument is taken only when it does not
    // look like an option.
    void ReadWindowed(bool hasInlineValue) {
        options().windowed = true;
        std::string size;
        if (hasInlineValue)
            size = inlineValue;
        else if (!cursor.AtEnd() && !StartsWithDash(cursor.Peek()))
            size = cursor.arguments[cursor.next++];
        else
            return;
        // "--windowed --fullscreen" takes no size and keeps 0x0, then fails the exclusion check in
        // Run; a size that is taken but does not parse is an error here.
        if (!ParseSize(size, &options().width, &options().height))
            result.error = "bad window size for --windowed: \"" + size + "\" (WIDTHxHEIGHT)";
    }

    Cursor cursor;
    std::string inlineValue;
    ZoCommandLine::Result result;
};

} // namespace

ZoCommandLine::Result ZoCommandLine::Parse(const std::vector<std::string>& arguments) {
    return Parser(arguments).Run();
}

ZoCommandLine::Result ZoCommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> arguments;
    // Starts at 1 to drop the program's name, as the vector overload expects.
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    return Parse(arguments);
}

std::string ZoCommandLine::Usage(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]...\n"
           "Starts the game.\n\n"
           "  --windowed [WxH]   play in a window (of W x H pixels; by default the\n"
           "                     last windowed size, or 960x640)\n"
           "  --fullscreen       play full screen at the desktop's resolution\n"
           "  --data DIR         read the game's data from DIR\n"
           "  --lang CODE        use the texts of language CODE (en, fr, ...)\n"
           "  --log-to-terminal  also write the log to standard error\n"
           "  --no-vsync         neither synchronise with the display nor limit\n"
           "                     the frame rate (for benchmarks)\n"
           "  --version          print the version and exit\n"
           "  -h, --help         print this help and exit\n\n"
           "Options given here are used for this run only; the game's own\n"
           "options keep their values unless changed while playing.\n"
           "Alt+Enter switches between full screen and a window; F12 saves a\n"
           "screenshot into the \"Screenshots\" folder of the game's documents.\n";
}

std::string ZoCommandLine::VersionText() {
    return std::string(kVersion) + "\n";
}

int ZoCommandLine::Report(const Result& result, const std::string& program) {
    // Exit status 2, with the usage printed after the message so the valid options are shown.
    if (result.outcome == USAGE_ERROR) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), result.error.c_str(),
                     Usage(program).c_str());
        return 2;
    }
    // Every outcome other than USAGE_ERROR reaches this line. Help is printed when asked for, even
    // alongside --version; otherwise the version line is printed.
    const std::string text = result.options.help ? Usage(program) : VersionText();
    std::fputs(text.c_str(), stdout);
    return 0;
}
