#pragma once
// Reading a number that makes up a whole text, as scripts, the command line and the
// preferences file give them: no spaces, nothing after it, "." as the decimal point in every
// locale, and a value beyond the type's range refused.
#include <charconv>
#include <string_view>
#include <system_error>

namespace tf {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), last, out);
    return ec == std::errc() && ptr == last;
}

}  // namespace tf
