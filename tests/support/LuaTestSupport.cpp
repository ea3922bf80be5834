/*
 * Small text helpers for Lua tests: capture what an action prints, split a command line into
 * words, and count how often a substring appears.
 */
#include "support/LuaTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zotest {

std::string CapturedLog(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    // Each search restarts just past the previous match, so "aaaa" holds "aa" twice, not three
    // times.
    for (size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace zotest
