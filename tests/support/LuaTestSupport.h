#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zotest {

// Runs `action` and answers what it wrote to the log (standard output).
std::string CapturedLog(const std::function<void()>& action);

// The words of `line`, split at white space (a command line in a test).
std::vector<std::string> SplitWords(const std::string& line);

// How many times `part` occurs in `text` (non-overlapping).
int CountOf(const std::string& text, const std::string& part);

} // namespace zotest
