/*
 * Encodes each record as a type byte followed by its fields, appended straight to the caller's
 * string. Numbers go through one little-endian helper and strings through Text, which puts their
 * length in front. Order and ids are not checked. A class record carries only the layout of its
 * members, so the caller must follow it with one value per member, in the declared order and type.
 */
#include "nrbf/NrbfWriter.h"

#include <bit>

namespace tf {

namespace {

// Shifts instead of copying memory, so the host's byte order does not matter: 258 in four bytes
// becomes 02 01 00 00. `bytes` may be at most 8, the size of the buffer.
void AppendLittleEndian(std::string& out, std::uint64_t v, int bytes) {
    char buf[8];
    for (int i = 0; i < bytes; ++i) buf[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    out.append(buf, static_cast<std::size_t>(bytes));
}

}  // namespace

void NrbfWriter::Header(std::int32_t rootId, std::int32_t headerId) {
    Record(NrbfRecord::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(1);  // major version
    Int32(0);  // minor version
}

void NrbfWriter::Library(std::int32_t libraryId, std::string_view name) {
    Record(NrbfRecord::BinaryLibrary);
    Int32(libraryId);
    Text(name);
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                          std::span<const NrbfMember> members, std::int32_t libraryId) {
    Record(NrbfRecord::ClassWithMembersAndTypes);
    Int32(objectId);
    Text(className);
    Int32(static_cast<std::int32_t>(members.size()));
    for (const NrbfMember& m : members) Text(m.name);
    for (const NrbfMember& m : members) Byte(static_cast<std::uint8_t>(m.type));
    // Names, type bytes and these details form three separate runs, not one run per member. A type
    // that lands in the default branch adds no bytes here.
    for (const NrbfMember& m : members) {
        switch (m.type) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                Byte(static_cast<std::uint8_t>(m.primitive));
                break;
            case NrbfBinaryType::SystemClass:
                Text(m.typeName);
                break;
            case NrbfBinaryType::Class:
                Text(m.typeName);
                Int32(m.libraryId);
                break;
            default:
                break;
        }
    }
    Int32(libraryId);
}

void NrbfWriter::String(std::int32_t objectId, std::string_view text) {
    Record(NrbfRecord::BinaryObjectString);
    Int32(objectId);
    Text(text);
}

void NrbfWriter::Null() { Record(NrbfRecord::ObjectNull); }

void NrbfWriter::MessageEnd() { Record(NrbfRecord::MessageEnd); }

void NrbfWriter::Double(double value) { AppendLittleEndian(out_, std::bit_cast<std::uint64_t>(value), 8); }

void NrbfWriter::Int32(std::int32_t value) { AppendLittleEndian(out_, static_cast<std::uint32_t>(value), 4); }

void NrbfWriter::Text(std::string_view text) {
    // Lengths beyond the format's 31 bits cannot be written; no text of the game comes close.
    std::uint64_t n = text.size() & 0x7FFFFFFFu;
    // Low seven bits first, the high bit set while more follow: 300 becomes AC 02. An empty text
    // still writes its one zero byte.
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n != 0) b |= 0x80;
        Byte(b);
    } while (n != 0);
    out_.append(text.data(), static_cast<std::size_t>(text.size() & 0x7FFFFFFFu));
}

}  // namespace tf
