#pragma once

#include <functional>
#include <string>

namespace zotest {

// Runs `action` and answers what it wrote to the log (standard output).
std::string CapturedLog(const std::function<void()>& action);

// How many times `part` occurs in `text` (non-overlapping).
int CountOf(const std::string& text, const std::string& part);

} // namespace zotest
