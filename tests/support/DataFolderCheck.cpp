/*
 * Checks the names that a game data folder's files give to each other, by scanning their text. The
 * constructor lists every regular file once, as a '/'-separated path relative to the root plus the
 * set of their last parts. Each check walks that list and reads the ".lua" or ".xml" files it
 * needs with comments removed. It pulls quoted names out with regular expressions and looks them
 * up in the two sets, so the disk is read only for file contents. Resolves tries every place a
 * name may live, Exists does the lookup after lexical normalisation, and TextNames turns the
 * English texts file into the set of known dotted ids.
 */
#include "DataFolderCheck.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace zotest {
namespace {

// A quoted name with an optional "./", then letters, digits, spaces, '_', '.', '/', '\' or '-',
// ending in one of the listed extensions. Group 1 is the name without its quotes, and match 0
// starts at the opening quote, which PartOrFileToWrite relies on.
const char* const kFileName =
    R"(["']((?:\./)?[A-Za-z0-9_ ./\\-]+\.(?:lua|xml|png|jpg|jpeg|tga|bmp|pvr|zlib|wav|ogg|ogv|wp|zof|font|ttf)))"
    R"(["'])";

std::string ReadAll(const fs::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the folder part with its trailing slash, or empty for a top-level name: "GUI/InGame.lua"
// gives "GUI/", and "x.lua" gives "".
std::string Folder(const std::string& relative) {
    const size_t slash = relative.rfind('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash + 1);
}

// With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
std::string LastPart(const std::string& relative) {
    return relative.substr(relative.rfind('/') + 1);
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Lua writes a backslash as two.
std::string Normalised(std::string name) {
    // Pairs of backslashes are folded before single ones, so the two-character escape in Lua text
    // becomes one '/' and not "//".
    for (size_t at; (at = name.find("\\\\")) != std::string::npos;)
        name.replace(at, 2, "/");
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return name;
}

// What stands before the literal opening at `quote`, spaces left out.
bool Follows(const std::string& text, size_t quote, const std::string& before) {
    // Only spaces are skipped, so `dir .. "_on.png"` is still seen as following "..".
    size_t end = quote;
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return end >= before.size() && text.compare(end - before.size(), before.size(), before) == 0;
}

// Not a whole name: the end of one built by concatenation, or a save slot
// a script writes (a file still to come).
bool PartOrFileToWrite(const std::string& text, size_t quote) {
    return Follows(text, quote, "..") || Follows(text, quote, "SaveGame(");
}

// The text without its comments (Lua's "--" to the end of the line, XML's
// "<!-- -->"): names in explanations are no names the data uses.
std::string WithoutComments(const std::string& text, bool lua) {
    // `quote` holds the quote character of the Lua string being read, or 0 outside strings, so a
    // "--" inside a string is kept.
    std::string kept;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!lua && text.compare(i, 4, "<!--") == 0) {
            const size_t end = text.find("-->", i);
            // An unclosed "<!--" drops the rest of the text. Otherwise `i` lands on the final '>'
            // and the loop's ++i moves past it.
            i = end == std::string::npos ? text.size() : end + 2;
            continue;
        }
        if (lua && !quote && text.compare(i, 2, "--") == 0) {
            // The newline itself is kept, so the code after it stays on its own line. A comment on
            // a last line with no newline ends the scan.
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
            kept += '\n';
            continue;
        }
        // The same quote closes a string and the other kind inside it is plain text. A backslash
        // in a string takes the next character so an escaped quote does not close it, and a
        // newline ends any open string so one stray quote cannot hide the rest of the file.
        if (lua && (c == '"' || c == '\'') && (!quote || quote == c))
            quote = quote ? 0 : c;
        else if (lua && c == '\\' && quote && i + 1 < text.size())
            kept += text[i++];
        else if (c == '\n')
            quote = 0;
        kept += c;
    }
    return kept;
}

std::string ReadWithoutComments(const fs::path& path) {
    // Only ".lua" files get Lua comments and strings; every other extension is read as XML.
    return WithoutComments(ReadAll(path), path.extension() == ".lua");
}

// A script may compare the start of an id ("keeper.reply" of
// "keeper.replyStars").
bool IsPrefixOfOne(const std::set<std::string>& names, const std::string& start) {
    // In a sorted set, any names starting with `start` come right after it, so testing the first
    // name not less than it is enough: "keeper.reply" finds "keeper.replyStars".
    const auto next = names.lower_bound(start);
    return next != names.end() && next->compare(0, start.size(), start) == 0;
}

} // namespace

DataFolderCheck::DataFolderCheck(const std::string& folder) : root(folder) {
    std::error_code error;
    // The error_code form never throws. A missing root, or an error part way through the walk,
    // ends the listing and keeps what was found so far.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file()) {
            const std::string relative = fs::relative(it->path(), root).generic_string();
            files.insert(relative);
            fileNames.insert(LastPart(relative));
        }
}

bool DataFolderCheck::Exists(const std::string& relative) const {
    // lexically_normal collapses "./" and "a/../" before the lookup, so "GUI/./x.lua" finds
    // "GUI/x.lua"; the case must match exactly.
    return files.count(fs::path(relative).lexically_normal().generic_string()) > 0;
}

bool DataFolderCheck::Resolves(const std::string& given, const std::string& folder) const {
    std::string name = Normalised(given);
    std::vector<std::string> candidates;
    // Only a "./" name is tried beside the file that names it: "./fond.png" in "GUI/menu.lua"
    // gives "GUI/fond.png".
    if (name.compare(0, 2, "./") == 0) {
        name = name.substr(2);
        candidates.push_back(folder + name);
    }
    // A name with no folder matches a file of that name in any folder. This includes a "./" name
    // once its prefix is stripped.
    if (name.find('/') == std::string::npos && fileNames.count(name))
        return true;
    candidates.push_back(name);
    candidates.push_back("3D/" + name);
    // `n` is fixed before the loop, so the language variants added here are not expanded again.
    // "cs/Warp_0020.wp" adds "cs/en/Warp_0020.wp" and "cs/fr/Warp_0020.wp", and
    // "3D/cs/Warp_0020.wp" adds its own two, six candidates in all.
    for (size_t i = 0, n = candidates.size(); i < n; ++i) {
        const std::string dir = Folder(candidates[i]), last = LastPart(candidates[i]);
        candidates.push_back(dir + "en/" + last);
        candidates.push_back(dir + "fr/" + last);
    }
    for (const std::string& candidate : candidates)
        if (Exists(candidate))
            return true;
    return false;
}

std::vector<std::string> DataFolderCheck::MissingFiles() const {
    std::vector<std::string> missing;
    const std::regex fileName(kFileName);
    for (const std::string& relative : files) {
        if (!EndsWith(relative, ".lua") && !EndsWith(relative, ".xml"))
            continue;
        const std::string text = ReadWithoutComments(fs::path(root) / relative);
        for (std::sregex_iterator it(text.begin(), text.end(), fileName), end; it != end; ++it) {
            const std::string name = (*it)[1];
            // Parts of concatenated names and SaveGame slots are dropped before any lookup is
            // tried.
            if (!PartOrFileToWrite(text, size_t(it->position(0))) &&
                !Resolves(name, Folder(relative)))
                missing.push_back(relative + ": " + name);
        }
    }
    return missing;
}

std::vector<std::string> DataFolderCheck::BrokenExits() const {
    std::vector<std::string> broken;
    // Group 1 is the value of a linkedWarp attribute, taken as a path under "3D/".
    const std::regex exit(R"(linkedWarp\s*=\s*"([^"]*)\")");
    for (const std::string& relative : files) {
        if (relative.compare(0, 3, "3D/") != 0 || !EndsWith(relative, ".xml"))
            continue;
        const std::string text = ReadWithoutComments(fs::path(root) / relative);
        for (std::sregex_iterator it(text.begin(), text.end(), exit), end; it != end; ++it) {
            // "cs\Warp_0020.wp" becomes "3D/cs/Warp_0020.wp" with the stem "3D/cs/Warp_0020". That
            // stem needs its ".wp", ".xml" and ".lua", and each missing one gives its own line.
            const std::string target = "3D/" + Normalised((*it)[1]);
            const std::string stem = target.substr(0, target.rfind('.'));
            const std::string where = relative + ": exit to " + std::string((*it)[1]);
            // A target without ".wp" is reported once, and its stem is not checked.
            if (!EndsWith(target, ".wp")) {
                broken.push_back(where + " (not a panorama)");
                continue;
            }
            for (const std::string& needed : {target, stem + ".xml", stem + ".lua"})
                if (!Exists(needed))
                    broken.push_back(where + " (no " + needed + ")");
        }
    }
    return broken;
}

std::vector<std::string> DataFolderCheck::UnknownTextIds() const {
    // The texts file is read with its comments kept. If the file is missing, the set is empty and
    // every id found is reported.
    const std::set<std::string> known = TextNames(ReadAll(fs::path(root) / "Texts/en.xml"));
    // Group 1 is a literal first argument of one of the four calls; a variable or expression there
    // is not matched.
    const std::regex argument(R"(\b(?:Notify|DrawText|PushAnswer|SpeakText)\s*\(\s*"([^"]*)\")");
    const std::regex dotted(R"(["']([A-Za-z][A-Za-z0-9_]*(?:\.[A-Za-z0-9_]+)+)["'])");
    const std::regex fileName(kFileName);
    std::vector<std::string> unknown;
    for (const std::string& relative : files) {
        if (relative.compare(0, 3, "3D/") != 0 || !EndsWith(relative, ".lua"))
            continue;
        const std::string text = ReadWithoutComments(fs::path(root) / relative);
        // A set, so an id used many times is reported once per script.
        std::set<std::string> ids;
        for (std::sregex_iterator it(text.begin(), text.end(), argument), end; it != end; ++it)
            ids.insert((*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), dotted), end; it != end; ++it) {
            const std::string quoted = (*it)[0];
            // The whole match, quotes included, is tested against the file name pattern, so
            // "fond.png" counts as a file and not an id.
            if (!std::regex_match(quoted, fileName))
                ids.insert((*it)[1]);
        }
        for (const std::string& id : ids)
            if (!known.count(id) && !IsPrefixOfOne(known, id))
                unknown.push_back(relative + ": " + id);
    }
    return unknown;
}

std::set<std::string> DataFolderCheck::TextNames(const std::string& xml) {
    std::set<std::string> names;
    std::vector<std::string> groups;
    // Group 1 is the closing slash, 2 the tag name, 3 the attributes and 4 the self-closing slash;
    // case is ignored.
    const std::regex tag(R"(<(/?)(group|value)\b([^>]*?)(/?)>)", std::regex::icase);
    const std::regex nameAttribute(R"re(\bname\s*=\s*"([^"]*)")re", std::regex::icase);
    for (std::sregex_iterator it(xml.begin(), xml.end(), tag), end; it != end; ++it) {
        const bool closing = (*it)[1].length() > 0, selfClosing = (*it)[4].length() > 0;
        // Group 2 is "group" or "value" in any case, so its first letter tells them apart.
        const bool group = std::tolower(static_cast<unsigned char>((*it)[2].str()[0])) == 'g';
        if (closing) {
            // Only a group's closing tag pops, and a closing tag with nothing open is ignored.
            if (group && !groups.empty())
                groups.pop_back();
            continue;
        }
        const std::string attributes = (*it)[3];
        std::smatch name;
        std::string prefix;
        for (const std::string& g : groups)
            prefix += g + ".";
        // A tag without a name attribute adds an empty last part.
        const std::string full =
            prefix + (std::regex_search(attributes, name, nameAttribute) ? name[1].str() : "");
        // <group name="notify"><value name="satchel"/></group> pushes "notify", records
        // "notify.satchel", then pops. A self-closing group pushes nothing, so the values after it
        // are not nested in it.
        if (!group)
            names.insert(full);
        else if (!selfClosing)
            groups.push_back(full.substr(prefix.size()));
    }
    return names;
}

} // namespace zotest
