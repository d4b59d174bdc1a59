#pragma once
// The vocabulary of the MS-NRBF binary object serialization format, shared by NrbfWriter and
// NrbfReader, and the decoded form of a stream that NrbfReader produces.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tf {

enum class NrbfRecord : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// How a class record declares a member.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// A member as a class record declares it. `primitive` belongs to Primitive and PrimitiveArray
// members; `typeName` and `libraryId` to SystemClass and Class members.
struct NrbfMember {
    std::string_view name;
    NrbfBinaryType type = NrbfBinaryType::Primitive;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    std::string_view typeName = {};
    std::int32_t libraryId = 0;
};

// One member value of a decoded object. Texts point into the decoded bytes.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, String, Reference, Object, Array };
    Kind kind = Kind::Null;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    std::uint64_t bits = 0;  // Primitive of fixed size: its little-endian bytes, zero-extended
    std::string_view text;   // String; the Char and Decimal primitives as their UTF-8 text
    std::int32_t id = 0;     // String, Object, Array: its own id; Reference: the id it refers to
};

// The metadata of a class, declared once by a class record and shared by ClassWithId records.
struct NrbfClass {
    std::int32_t metadataId = 0;
    std::string_view name;
    std::int32_t libraryId = 0;  // 0 for a system class
    std::uint32_t firstMember = 0;
    std::uint32_t memberCount = 0;
};

struct NrbfObject {
    std::int32_t id = 0;
    std::uint32_t classIndex = 0;
    std::uint32_t firstValue = 0;  // its values are values[firstValue, firstValue + memberCount)
};

struct NrbfString {
    std::int32_t id = 0;
    std::string_view text;
};

struct NrbfLibrary {
    std::int32_t id = 0;
    std::string_view name;
};

// A whole decoded stream. Arrays are checked and skipped, not kept: only their ids are.
struct NrbfStream {
    std::int32_t rootId = 0;
    std::int32_t headerId = 0;
    std::vector<NrbfLibrary> libraries;
    std::vector<NrbfClass> classes;
    std::vector<NrbfMember> members;
    std::vector<NrbfObject> objects;
    std::vector<NrbfValue> values;
    std::vector<NrbfString> strings;
    std::vector<std::int32_t> arrayIds;

    void Clear();
    const NrbfObject* FindObject(std::int32_t id) const;
    const NrbfString* FindString(std::int32_t id) const;
    const NrbfClass& ClassOf(const NrbfObject& object) const { return classes[object.classIndex]; }
    std::span<const NrbfMember> MembersOf(const NrbfClass& c) const {
        return std::span(members).subspan(c.firstMember, c.memberCount);
    }
    std::span<const NrbfValue> ValuesOf(const NrbfObject& object) const {
        return std::span(values).subspan(object.firstValue, ClassOf(object).memberCount);
    }
};

}  // namespace tf
