/*
 * Gives the hour and minute, from the stopped time if one is set and otherwise from the system's
 * local time, and parses them from text.
 */
#include "base/Clock.h"

#include <cctype>
#include <ctime>

namespace tf {

ClockTime Clock::Now() const {
    if (fixed_) return time_;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min};
}

bool ParseClockTime(const char* text, ClockTime& out) {
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // Checked left to right, stopping at the first mismatch, so a short text is never read past
    // its terminator.
    if (text == nullptr || !digit(text[0]) || !digit(text[1]) || text[2] != ':' || !digit(text[3]) ||
        !digit(text[4]) || text[5] != '\0') {
        return false;
    }
    const int hour = (text[0] - '0') * 10 + (text[1] - '0');
    const int minute = (text[3] - '0') * 10 + (text[4] - '0');
    if (hour > 23 || minute > 59) return false;
    out = {hour, minute};
    return true;
}

}  // namespace tf
