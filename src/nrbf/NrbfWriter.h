#pragma once
// Writes MS-NRBF records to a byte buffer: the header, a library, a class with member names and
// types, strings, nulls, inline primitives and the message end. The caller puts them in order.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "nrbf/Nrbf.h"

namespace tf {

class NrbfWriter {
public:
    // Appends to `out`, which the caller owns.
    explicit NrbfWriter(std::string& out) : out_(out) {}

    void Header(std::int32_t rootId, std::int32_t headerId = -1);
    void Library(std::int32_t libraryId, std::string_view name);
    void ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                  std::span<const NrbfMember> members, std::int32_t libraryId);
    void String(std::int32_t objectId, std::string_view text);
    void Null();
    void MessageEnd();

    // Member values of Primitive members, written inline without a record header.
    void Boolean(bool value) { out_.push_back(value ? '\1' : '\0'); }
    void Double(double value);
    void Int32(std::int32_t value);

    // A length-prefixed string: its byte count in 7-bit groups, then the bytes.
    void Text(std::string_view text);

private:
    void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void Record(NrbfRecord r) { Byte(static_cast<std::uint8_t>(r)); }

    std::string& out_;
};

}  // namespace tf
