#pragma once
// The little JSON that scripted play reads and writes: strings and arrays of strings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);
std::string JsonStringArray(const std::vector<std::string>& items);

// Reads one JSON string that makes up the whole text; nothing when it is not one.
std::optional<std::string> ParseJsonString(std::string_view text);

}  // namespace tf
