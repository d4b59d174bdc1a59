/*
 * Decodes a binary object stream in one forward pass into the flat lists of NrbfStream. Run checks
 * the header, then calls Step until a message end turns up outside every object; a Step reads one
 * member, element or top-level record, or closes a finished frame. Open objects and arrays are
 * frames on a fixed stack instead of recursive calls, so nesting in the input cannot deepen the
 * call stack. The first failure sets the error text and travels up as false. Finish checks ids and
 * references last, since a reference may come before its target.
 */
#include "nrbf/NrbfReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Utf8.h"

namespace tf {

namespace {

// Object ids to an index: a short list searched in place, a hash map once it grows, so the usual
// stream of a few records allocates nothing here and a hostile one of many stays linear.
class IdIndex {
public:
    // The first eight pairs stay in the array; the ninth copies them all into the map, which from
    // then on takes every new pair and answers every search. A repeated id keeps its first index
    // in both forms: Find scans from the front, and emplace leaves an existing key alone.
    void Add(std::int32_t id, std::uint32_t index) {
        if (count_ < small_.size()) {
            small_[count_++] = {id, index};
            return;
        }
        if (map_.empty()) {
            for (const auto& [k, v] : small_) map_.emplace(k, v);
        }
        map_.emplace(id, index);
    }
    const std::uint32_t* Find(std::int32_t id) const {
        if (!map_.empty()) {
            auto it = map_.find(id);
            return it == map_.end() ? nullptr : &it->second;
        }
        for (std::size_t i = 0; i < count_; ++i) {
            if (small_[i].first == id) return &small_[i].second;
        }
        return nullptr;
    }

private:
    std::array<std::pair<std::int32_t, std::uint32_t>, 8> small_{};
    std::size_t count_ = 0;
    std::unordered_map<std::int32_t, std::uint32_t> map_;
};

// The byte size of a primitive of fixed size; 0 for Char and Decimal (variable), -1 for a type
// that has no value of its own.
int FixedSize(NrbfPrimitive p) {
    switch (p) {
        case NrbfPrimitive::Boolean:
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte:
            return 1;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16:
            return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single:
            return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime:
            return 8;
        case NrbfPrimitive::Char:
        case NrbfPrimitive::Decimal:
            return 0;
        // Also reached by bytes that match no enumerator, such as 4, because PrimitiveType casts
        // the byte before it asks for the size.
        default:
            return -1;
    }
}

// The state of one parse. pos_ never passes size_, which keeps Left from wrapping below zero. The
// texts stored in the stream are views into the input, so the input bytes must outlive the
// stream's use. ids_ gathers the ids of objects, arrays and strings alike, as they share one
// number space.
class Parser {
public:
    Parser(std::string_view bytes, NrbfStream& stream, std::string& error)
        : data_(reinterpret_cast<const std::uint8_t*>(bytes.data())), size_(bytes.size()), s_(stream), error_(error) {}

    bool Run();

private:
    // What is being filled: the members of an object, or the elements of an array.
    struct Frame {
        bool isArray = false;
        std::uint32_t object = 0;    // index in s_.objects
        std::uint32_t next = 0;      // the next member
        std::int64_t remaining = 0;  // elements left in an array
        NrbfBinaryType elementType = NrbfBinaryType::Object;
        NrbfPrimitive elementPrimitive = NrbfPrimitive::None;
    };

    // Returns false so that a caller can set the error and leave in one statement. The position is
    // where reading stopped: a four-byte number that starts at 12 in data of 14 bytes is reported
    // as truncated at byte 12.
    bool Fail(std::string_view what) {
        error_.assign(what);
        error_ += " at byte ";
        error_ += std::to_string(pos_);
        return false;
    }
    bool Truncated() { return Fail("truncated"); }
    std::size_t Left() const { return size_ - pos_; }
    // Compares with the bytes left rather than adding n to pos_, so a huge n cannot overflow the
    // sum.
    bool Need(std::size_t n) { return n <= Left() || Truncated(); }
    bool U8(std::uint8_t& v) {
        if (!Need(1)) return false;
        v = data_[pos_++];
        return true;
    }
    // Puts the number together low byte first, so the bytes 01 02 give 0x0201, or 513, whatever
    // the byte order of the machine. n must not exceed 8, the bytes that v can hold.
    bool Fixed(int n, std::uint64_t& v) {
        if (!Need(static_cast<std::size_t>(n))) return false;
        v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(data_[pos_ + static_cast<std::size_t>(i)]) << (8 * i);
        pos_ += static_cast<std::size_t>(n);
        return true;
    }
    bool I32(std::int32_t& v) {
        std::uint64_t bits;
        if (!Fixed(4, bits)) return false;
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        return true;
    }
    // Refusing a negative number here lets the callers cast the result to an unsigned size.
    bool Count(std::int32_t& v, std::string_view what) {
        if (!I32(v)) return false;
        return v >= 0 || Fail(std::string("negative ") + std::string(what));
    }
    bool Text(std::string_view& text);
    bool Primitive(NrbfPrimitive p, NrbfValue& v);
    bool PrimitiveType(NrbfPrimitive& p);
    bool ValueRecord(std::uint8_t type, bool topLevel, NrbfValue& v);
    bool ClassRecord(std::uint8_t type, NrbfValue& v);
    bool ArrayRecord(std::uint8_t type, NrbfValue& v);
    bool Library();
    bool StartObject(std::int32_t id, std::uint32_t classIndex, NrbfValue& v);
    bool StartArray(std::int32_t id, std::int64_t length, NrbfBinaryType type, NrbfPrimitive p, NrbfValue& v);
    // The frame is copied into the fixed array; once kMaxDepth frames are open the next is refused
    // rather than written past the end.
    bool Push(const Frame& f) {
        if (depth_ == stack_.size()) return Fail("objects nested too deeply");
        stack_[depth_++] = f;
        return true;
    }
    // Limits only how many ids there are. A repeated id passes here and is found in Finish.
    bool Record(std::int32_t id) {
        if (ids_.size() >= NrbfReader::kMaxRecords) return Fail("too many records");
        ids_.push_back(id);
        return true;
    }
    bool Step();
    bool Finish();

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    NrbfStream& s_;
    std::string& error_;
    std::array<Frame, NrbfReader::kMaxDepth> stack_{};
    std::size_t depth_ = 0;
    std::vector<std::int32_t> ids_;
    IdIndex classIndex_;
    IdIndex libraryIndex_;
};

bool Parser::Text(std::string_view& text) {
    // Up to five groups of seven bits, low first; the length fits in 31 bits.
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t b;
        if (!U8(b)) return false;
        // The fifth byte may add bits 28 to 30 only. The limit of 0x07 also shuts out its
        // continuation bit, so the loop ends here at the latest. A shorter case: the bytes 96 01
        // give 22 + (1 << 7) = 150.
        if (i == 4 && b > 0x07) return Fail("string length out of range");
        length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    if (!Need(length)) return false;
    text = std::string_view(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return true;
}

bool Parser::PrimitiveType(NrbfPrimitive& p) {
    std::uint8_t b;
    if (!U8(b)) return false;
    p = static_cast<NrbfPrimitive>(b);
    return FixedSize(p) >= 0 || Fail("invalid primitive type " + std::to_string(b));
}

bool Parser::Primitive(NrbfPrimitive p, NrbfValue& v) {
    v.kind = NrbfValue::Kind::Primitive;
    v.primitive = p;
    const int size = FixedSize(p);
    if (size > 0) return Fixed(size, v.bits);
    if (p == NrbfPrimitive::Decimal) return Text(v.text);
    if (p != NrbfPrimitive::Char) return Fail("invalid primitive type " + std::to_string(static_cast<int>(p)));
    // One character in UTF-8: its first byte gives the length.
    std::uint8_t first;
    if (!U8(first)) return false;
    const std::size_t n = Utf8SequenceLength(first);
    if (n == 0) return Fail("invalid character");
    // Steps back onto the first byte so that the view covers the whole character. A good first
    // byte followed by wrong ones is caught by DecodeUtf8 below.
    --pos_;
    if (!Need(n)) return false;
    v.text = std::string_view(reinterpret_cast<const char*>(data_ + pos_), n);
    if (!DecodeUtf8(v.text).valid) return Fail("invalid character");
    pos_ += n;
    return true;
}

bool Parser::Library() {
    NrbfLibrary lib;
    if (!I32(lib.id) || !Text(lib.name)) return false;
    if (s_.libraries.size() >= NrbfReader::kMaxLibraries) return Fail("too many libraries");
    if (libraryIndex_.Find(lib.id) != nullptr) return Fail("library id " + std::to_string(lib.id) + " defined twice");
    // The list size before the push is the index the library is about to take.
    libraryIndex_.Add(lib.id, static_cast<std::uint32_t>(s_.libraries.size()));
    s_.libraries.push_back(lib);
    return true;
}

bool Parser::StartObject(std::int32_t id, std::uint32_t classIndex, NrbfValue& v) {
    const std::uint32_t count = s_.classes[classIndex].memberCount;
    // Every member value takes at least one byte, so a count beyond the bytes left is a lie.
    if (count > Left()) return Fail("object declares more members than bytes remain");
    if (s_.values.size() + count > NrbfReader::kMaxValues) return Fail("too many member values");
    if (!Record(id)) return false;
    const auto object = static_cast<std::uint32_t>(s_.objects.size());
    s_.objects.push_back({id, classIndex, static_cast<std::uint32_t>(s_.values.size())});
    // All slots are reserved at once, as nulls, so an object's values stay side by side even when
    // a member is itself an object. If this object has three members from index 10, it owns 10 to
    // 12, and an object nested in it starts at 13 or later.
    s_.values.resize(s_.values.size() + count);
    v.kind = NrbfValue::Kind::Object;
    v.id = id;
    // An object without members is complete already and needs no frame.
    if (count == 0) return true;
    Frame f;
    f.object = object;
    return Push(f);
}

bool Parser::StartArray(std::int32_t id, std::int64_t length, NrbfBinaryType type, NrbfPrimitive p, NrbfValue& v) {
    if (!Record(id)) return false;
    s_.arrayIds.push_back(id);
    v.kind = NrbfValue::Kind::Array;
    v.id = id;
    if (type == NrbfBinaryType::Primitive) {
        const int size = FixedSize(p);
        if (size > 0) {  // the elements are plain bytes: checked and stepped over at once
            // Dividing the bytes left avoids a product that could overflow: with 10 bytes left and
            // elements of 4, at most 10 / 4 = 2 fit, so a length of 3 is truncated.
            if (length > static_cast<std::int64_t>(Left() / static_cast<std::size_t>(size))) return Truncated();
            pos_ += static_cast<std::size_t>(length) * static_cast<std::size_t>(size);
            return true;
        }
        // A Char or Decimal takes at least one byte, so a longer array cannot fit. Arrays of
        // records get no such check, because a single null run of a few bytes may stand for many
        // elements.
        if (length > static_cast<std::int64_t>(Left())) return Truncated();
    }
    if (length == 0) return true;
    Frame f;
    f.isArray = true;
    f.remaining = length;
    f.elementType = type;
    f.elementPrimitive = p;
    return Push(f);
}

bool Parser::ClassRecord(std::uint8_t type, NrbfValue& v) {
    const auto record = static_cast<NrbfRecord>(type);
    std::int32_t id;
    if (!I32(id)) return false;
    if (record == NrbfRecord::ClassWithId) {
        std::int32_t metadataId;
        if (!I32(metadataId)) return false;
        // The metadata id is the id of an earlier object whose record spelled the class out; the
        // new object shares that entry, members included.
        const std::uint32_t* cls = classIndex_.Find(metadataId);
        if (cls == nullptr) return Fail("class metadata " + std::to_string(metadataId) + " not defined before");
        return StartObject(id, *cls, v);
    }
    NrbfClass cls;
    cls.metadataId = id;
    std::int32_t count;
    if (!Text(cls.name) || !Count(count, "member count")) return false;
    // Each member needs at least a name length and a type byte.
    if (static_cast<std::size_t>(count) > Left() / 2) return Truncated();
    if (s_.members.size() + static_cast<std::size_t>(count) > NrbfReader::kMaxValues) return Fail("too many members");
    cls.firstMember = static_cast<std::uint32_t>(s_.members.size());
    cls.memberCount = static_cast<std::uint32_t>(count);
    s_.members.resize(s_.members.size() + cls.memberCount);
    // The pointer holds through the three loops below, since nothing grows s_.members until they
    // are done. The loops follow the stream's order: all names, then all type bytes, then the
    // extra type data of the members that have some.
    NrbfMember* members = s_.members.data() + cls.firstMember;
    for (std::uint32_t i = 0; i < cls.memberCount; ++i) {
        if (!Text(members[i].name)) return false;
    }
    for (std::uint32_t i = 0; i < cls.memberCount; ++i) {
        std::uint8_t b;
        if (!U8(b)) return false;
        if (b > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
            return Fail("invalid member type " + std::to_string(b));
        members[i].type = static_cast<NrbfBinaryType>(b);
    }
    for (std::uint32_t i = 0; i < cls.memberCount; ++i) {
        NrbfMember& m = members[i];
        switch (m.type) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                if (!PrimitiveType(m.primitive)) return false;
                break;
            case NrbfBinaryType::SystemClass:
                if (!Text(m.typeName)) return false;
                break;
            case NrbfBinaryType::Class:
                if (!Text(m.typeName) || !I32(m.libraryId)) return false;
                break;
            default:
                break;
        }
    }
    // Only this record carries a library id; a system class keeps 0.
    if (record == NrbfRecord::ClassWithMembersAndTypes) {
        if (!I32(cls.libraryId)) return false;
        if (libraryIndex_.Find(cls.libraryId) == nullptr) {
            return Fail("class " + std::string(cls.name) + " names library " + std::to_string(cls.libraryId) +
                        ", which is not defined before");
        }
    }
    const auto index = static_cast<std::uint32_t>(s_.classes.size());
    if (classIndex_.Find(id) == nullptr) classIndex_.Add(id, index);  // a duplicate id fails in Finish
    // StartObject looks the class up by its index, so the class has to be in the list before the
    // call.
    s_.classes.push_back(cls);
    return StartObject(id, index, v);
}

bool Parser::ArrayRecord(std::uint8_t type, NrbfValue& v) {
    std::int32_t id, length;
    if (!I32(id)) return false;
    switch (static_cast<NrbfRecord>(type)) {
        case NrbfRecord::ArraySinglePrimitive: {
            NrbfPrimitive p;
            if (!Count(length, "array length") || !PrimitiveType(p)) return false;
            return StartArray(id, length, NrbfBinaryType::Primitive, p, v);
        }
        case NrbfRecord::ArraySingleObject:
            return Count(length, "array length") && StartArray(id, length, NrbfBinaryType::Object, {}, v);
        case NrbfRecord::ArraySingleString:
            return Count(length, "array length") && StartArray(id, length, NrbfBinaryType::String, {}, v);
        default:
            break;
    }
    // BinaryArray: a shape, lengths per dimension, lower bounds for the offset shapes, the element type.
    std::uint8_t shape;
    std::int32_t rank;
    if (!U8(shape) || !Count(rank, "array rank")) return false;
    if (shape > 5) return Fail("invalid array shape " + std::to_string(shape));
    if (rank == 0) return Fail("array of rank 0");
    // The offset shapes store a lower bound besides the length, so a dimension takes 8 bytes
    // instead of 4. Checking the rank against the bytes left keeps a huge rank from driving the
    // loops: rank 3 with offsets needs 24 bytes.
    const bool offsets = shape >= 3;
    if (static_cast<std::size_t>(rank) > Left() / (offsets ? 8 : 4)) return Truncated();
    std::int64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        std::int32_t n;
        if (!Count(n, "array length")) return false;
        // Both factors are at most the largest 32-bit integer, so the product fits in 64 bits
        // before it is tested. A length of 0 makes the total 0, yet the remaining lengths are
        // still read to keep the position right.
        total *= n;
        if (total > std::numeric_limits<std::int32_t>::max()) return Fail("array too large");
    }
    // The lower bounds are read only to step over them; their values are not used.
    for (std::int32_t i = 0; offsets && i < rank; ++i) {
        std::int32_t lowerBound;
        if (!I32(lowerBound)) return false;
    }
    std::uint8_t b;
    if (!U8(b)) return false;
    if (b > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
        return Fail("invalid element type " + std::to_string(b));
    const auto elementType = static_cast<NrbfBinaryType>(b);
    NrbfPrimitive p = NrbfPrimitive::None;
    // The type name and library id are read to move past them and are not kept.
    std::string_view typeName;
    std::int32_t libraryId;
    if (elementType == NrbfBinaryType::Primitive || elementType == NrbfBinaryType::PrimitiveArray) {
        if (!PrimitiveType(p)) return false;
    } else if (elementType == NrbfBinaryType::SystemClass) {
        if (!Text(typeName)) return false;
    } else if (elementType == NrbfBinaryType::Class) {
        if (!Text(typeName) || !I32(libraryId)) return false;
    }
    // Only arrays of a primitive type hold inline values; all others hold records.
    return StartArray(id, total, elementType == NrbfBinaryType::Primitive ? elementType : NrbfBinaryType::Object, p, v);
}

bool Parser::ValueRecord(std::uint8_t type, bool topLevel, NrbfValue& v) {
    // A library record may come before any record that needs it.
    while (type == static_cast<std::uint8_t>(NrbfRecord::BinaryLibrary)) {
        if (!Library() || !U8(type)) return false;
    }
    switch (static_cast<NrbfRecord>(type)) {
        case NrbfRecord::ClassWithId:
        case NrbfRecord::SystemClassWithMembersAndTypes:
        case NrbfRecord::ClassWithMembersAndTypes:
            return ClassRecord(type, v);
        // Without the types the values could not be read: a primitive member is stored as bare
        // bytes with no record type in front.
        case NrbfRecord::SystemClassWithMembers:
        case NrbfRecord::ClassWithMembers:
            return Fail("class record without member types (record type " + std::to_string(type) + ") not supported");
        case NrbfRecord::BinaryObjectString: {
            NrbfString str;
            // A string is kept twice, in the list that FindString searches and in the value
            // itself, so the member that defines it needs no lookup.
            if (!I32(str.id) || !Text(str.text) || !Record(str.id)) return false;
            s_.strings.push_back(str);
            v.kind = NrbfValue::Kind::String;
            v.id = str.id;
            v.text = str.text;
            return true;
        }
        case NrbfRecord::BinaryArray:
        case NrbfRecord::ArraySinglePrimitive:
        case NrbfRecord::ArraySingleObject:
        case NrbfRecord::ArraySingleString:
            return ArrayRecord(type, v);
        // Here the value brings its own primitive type, which serves members and elements that are
        // not declared as primitive.
        case NrbfRecord::MemberPrimitiveTyped: {
            NrbfPrimitive p;
            return PrimitiveType(p) && Primitive(p, v);
        }
        case NrbfRecord::MemberReference:
            // A reference or a null only has meaning as the value of a member or an element, and
            // at the top there is none to fill.
            if (topLevel) return Fail("member reference outside an object");
            v.kind = NrbfValue::Kind::Reference;
            return I32(v.id);
        case NrbfRecord::ObjectNull:
            if (topLevel) return Fail("null record outside an object");
            v.kind = NrbfValue::Kind::Null;
            return true;
        case NrbfRecord::ObjectNullMultiple256:
        case NrbfRecord::ObjectNullMultiple:
            return Fail("null run outside an array");
        case NrbfRecord::MessageEnd:
            return Fail("message ends inside an object");
        case NrbfRecord::SerializedStreamHeader:
            return Fail("second stream header");
        case NrbfRecord::MethodCall:
        case NrbfRecord::MethodReturn:
            return Fail("remote method call records not supported");
        case NrbfRecord::BinaryLibrary:
            break;  // read above
    }
    return Fail("unknown record type " + std::to_string(type));
}

// Reads one member or element of the innermost object or array, or one record at the top.
bool Parser::Step() {
    NrbfValue v;
    if (depth_ == 0) {
        std::uint8_t type;
        if (!U8(type)) return false;
        return ValueRecord(type, true, v);
    }
    // The stack is a fixed array, so f stays valid even when the value read below pushes a frame
    // on top of it.
    Frame& f = stack_[depth_ - 1];
    if (!f.isArray) {
        const NrbfObject& object = s_.objects[f.object];
        const NrbfClass& cls = s_.classes[object.classIndex];
        // Closing a frame takes a Step of its own: an object with two plain members takes three,
        // two to fill it and one to close it.
        if (f.next == cls.memberCount) {
            --depth_;
            return true;
        }
        const std::size_t slot = object.firstValue + f.next;
        const NrbfMember& member = s_.members[cls.firstMember + f.next];
        // When the value opens a nested object or array, the following Steps work on that new
        // frame; once it closes, this one goes on with the next member.
        ++f.next;
        bool ok;
        if (member.type == NrbfBinaryType::Primitive) {
            ok = Primitive(member.primitive, v);
        } else {
            std::uint8_t type;
            ok = U8(type) && ValueRecord(type, false, v);
        }
        // Not through `object` or `f`: a nested object may have grown the vectors meanwhile.
        if (ok) s_.values[slot] = v;
        return ok;
    }
    if (f.remaining == 0) {
        --depth_;
        return true;
    }
    if (f.elementType == NrbfBinaryType::Primitive) {
        --f.remaining;
        // The value is dropped: elements are read to check them and to find where the array ends.
        return Primitive(f.elementPrimitive, v);
    }
    std::uint8_t type;
    if (!U8(type)) return false;
    if (type == static_cast<std::uint8_t>(NrbfRecord::ObjectNullMultiple256) ||
        type == static_cast<std::uint8_t>(NrbfRecord::ObjectNullMultiple)) {
        std::uint64_t n;
        if (!Fixed(type == static_cast<std::uint8_t>(NrbfRecord::ObjectNullMultiple256) ? 1 : 4, n)) return false;
        // A run of 3 with 5 elements left leaves 2. A four-byte count with its top bit set reads
        // as a large unsigned number and fails here too, and a run of 0 is refused because it
        // would stand for no element.
        if (n == 0 || n > static_cast<std::uint64_t>(f.remaining)) return Fail("null run beyond the array");
        f.remaining -= static_cast<std::int64_t>(n);
        return true;
    }
    --f.remaining;
    // The element's own value is dropped, but an object or string defined here still enters the
    // stream's lists and can be referred to by id.
    return ValueRecord(type, false, v);
}

bool Parser::Finish() {
    // Ids are unique, and every reference kept names one of them.
    std::sort(ids_.begin(), ids_.end());
    // After the sort equal ids are neighbours, so one pass finds a duplicate; the searches below
    // need the same order.
    const auto dup = std::adjacent_find(ids_.begin(), ids_.end());
    if (dup != ids_.end()) return Fail("object id " + std::to_string(*dup) + " defined twice");
    for (const NrbfValue& v : s_.values) {
        if (v.kind == NrbfValue::Kind::Reference && !std::binary_search(ids_.begin(), ids_.end(), v.id)) {
            return Fail("reference to undefined object " + std::to_string(v.id));
        }
    }
    // The root may be an object, an array or a string, as all three kinds of id are in the list.
    if (!std::binary_search(ids_.begin(), ids_.end(), s_.rootId)) {
        return Fail("root object " + std::to_string(s_.rootId) + " not defined");
    }
    return true;
}

bool Parser::Run() {
    std::uint8_t type;
    std::int32_t major, minor;
    if (!U8(type)) return false;
    if (type != static_cast<std::uint8_t>(NrbfRecord::SerializedStreamHeader)) return Fail("no stream header");
    if (!I32(s_.rootId) || !I32(s_.headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0) return Fail("unsupported format version");
    while (true) {
        // The message end counts only while no frame is open; inside an object or array
        // ValueRecord reports it as an error. When the data runs out first, Step fails with the
        // truncated message, so the loop cannot go on without input.
        if (depth_ == 0 && Left() > 0 && data_[pos_] == static_cast<std::uint8_t>(NrbfRecord::MessageEnd)) {
            ++pos_;
            return Finish();  // what follows the message end is not part of the stream
        }
        if (!Step()) return false;
    }
}

}  // namespace

// Whatever the stream held is cleared first. After a false return it may hold the part decoded up
// to the failure, so its content counts only on true; error is written only on failure and keeps
// its old text otherwise.
bool NrbfReader::Read(std::string_view bytes, NrbfStream& stream, std::string& error) {
    stream.Clear();
    Parser parser(bytes, stream, error);
    return parser.Run();
}

}  // namespace tf
