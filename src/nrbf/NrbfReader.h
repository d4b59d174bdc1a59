#pragma once
// Decodes an MS-NRBF stream into its records: libraries, class metadata, objects with their member
// values, and strings. Built for outside input: every length is checked against the bytes that
// remain, what it keeps is capped, and nested objects are walked with a bounded stack of its own.
#include <cstddef>
#include <string>
#include <string_view>

#include "nrbf/Nrbf.h"

namespace tf {

class NrbfReader {
public:
    static constexpr std::size_t kMaxDepth = 64;         // objects and arrays inside each other
    static constexpr std::size_t kMaxRecords = 1 << 16;  // objects, strings and arrays
    static constexpr std::size_t kMaxValues = 1 << 16;   // member values and declared members
    static constexpr std::size_t kMaxLibraries = 1 << 12;

    // Decodes the stream up to its message end into `stream` (cleared first; its texts point into
    // `bytes`). False, with the reason and the byte offset in `error`, when the bytes are not a
    // well-formed stream or use records this reader does not take.
    static bool Read(std::string_view bytes, NrbfStream& stream, std::string& error);
};

}  // namespace tf
