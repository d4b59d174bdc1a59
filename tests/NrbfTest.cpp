// The generic MS-NRBF reader and writer: what a conforming writer may put in a stream is read
// correctly, and damaged or hostile streams are rejected with a reason instead of being misread.
#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "nrbf/NrbfReader.h"
#include "nrbf/NrbfWriter.h"

namespace tf {
namespace {

// Builds a stream byte by byte, with the writer for the parts it knows.
class Bytes {
public:
    Bytes() = default;
    // The writer w is built on this object's own out and appends to it, so a copied writer would
    // stay tied to the string of the object it came from.
    Bytes(const Bytes&) = delete;
    // Takes ints so that bytes above 127, such as 0xE2, can be listed without a narrowing error.
    // Nothing is checked or framed, which lets a case write records the writer would not produce.
    Bytes& Raw(std::initializer_list<int> bytes) {
        for (int b : bytes) out.push_back(static_cast<char>(b));
        return *this;
    }
    Bytes& I32(std::int32_t v) {
        w.Int32(v);
        return *this;
    }
    Bytes& Text(std::string_view t) {
        w.Text(t);
        return *this;
    }
    Bytes& Header(std::int32_t root = 1) {
        w.Header(root);
        return *this;
    }
    Bytes& Library(std::int32_t id = 2) {
        w.Library(id, "lib");
        return *this;
    }
    // A class record of `name` with one member of the given type, in library 2.
    Bytes& Class1(std::int32_t id, std::string_view name, NrbfMember member, std::int32_t library = 2) {
        // The span covers the single by-value parameter, which lives until the call returns. Only
        // the class description is written here: the object stays open until the caller appends
        // the member's value.
        w.ClassWithMembersAndTypes(id, name, std::span(&member, 1), library);
        return *this;
    }
    // Does not ask whether every object has its values, so a case can also use it to end a message
    // in the middle of an object.
    Bytes& End() {
        w.MessageEnd();
        return *this;
    }

    // Must stay declared before w: members are initialised in declaration order, and w needs a
    // constructed string.
    std::string out;
    NrbfWriter w{out};
};

constexpr NrbfMember kInt{"i", NrbfBinaryType::Primitive, NrbfPrimitive::Int32};
constexpr NrbfMember kObject{"o", NrbfBinaryType::Object};

TEST(NrbfTest, WrittenRecordsReadBack) {
    Bytes b;
    const NrbfMember members[] = {{"s", NrbfBinaryType::String},
                                  {"b", NrbfBinaryType::Primitive, NrbfPrimitive::Boolean},
                                  {"d", NrbfBinaryType::Primitive, NrbfPrimitive::Double},
                                  kInt,
                                  {"n", NrbfBinaryType::String}};
    // A root id other than 1 and a negative library id show that ids are matched by value and not
    // by position or sign.
    b.Header(7).Library(-3);
    b.w.ClassWithMembersAndTypes(7, "C", members, -3);
    // Values follow in the order of the members array, with no names or tags for the primitives,
    // so swapping two of these lines would shift everything after them.
    b.w.String(900, "h\xC3\xA9");
    b.w.Boolean(true);
    b.w.Double(-0.0);
    b.w.Int32(-5);
    b.w.Null();
    b.End();

    NrbfStream s;
    std::string error;
    ASSERT_TRUE(NrbfReader::Read(b.out, s, error)) << error;
    EXPECT_EQ(s.rootId, 7);
    EXPECT_EQ(s.headerId, -1);
    ASSERT_EQ(s.libraries.size(), 1u);
    EXPECT_EQ(s.libraries[0].name, "lib");
    const NrbfObject* root = s.FindObject(7);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(s.ClassOf(*root).name, "C");
    EXPECT_EQ(s.ClassOf(*root).libraryId, -3);
    const auto m = s.MembersOf(s.ClassOf(*root));
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[2].name, "d");
    EXPECT_EQ(m[2].primitive, NrbfPrimitive::Double);
    const auto v = s.ValuesOf(*root);
    EXPECT_EQ(v[0].kind, NrbfValue::Kind::String);
    EXPECT_EQ(v[0].text, "h\xC3\xA9");
    EXPECT_EQ(v[0].id, 900);
    EXPECT_EQ(v[1].bits, 1u);
    // Compared as bits because -0.0 == 0.0 holds for doubles; only the set sign bit shows that the
    // negative zero survived.
    EXPECT_EQ(v[2].bits, 0x8000000000000000u);
    EXPECT_EQ(static_cast<std::int32_t>(v[3].bits), -5);
    EXPECT_EQ(v[4].kind, NrbfValue::Kind::Null);
}

// The other records a conforming writer may use around an object: libraries declared where they
// are first needed, nested objects inline, shared class metadata, references to strings that come
// later, and arrays of every shape, which are checked and stepped over.
TEST(NrbfTest, NestedObjectsArraysAndForwardReferences) {
    Bytes b;
    const NrbfMember members[] = {{"inner", NrbfBinaryType::Class, NrbfPrimitive::None, "Inner", 5},
                                  {"again", NrbfBinaryType::Class, NrbfPrimitive::None, "Inner", 5},
                                  {"ref", NrbfBinaryType::String},
                                  {"ints", NrbfBinaryType::PrimitiveArray, NrbfPrimitive::Int32},
                                  {"strs", NrbfBinaryType::StringArray},
                                  {"grid", NrbfBinaryType::ObjectArray},
                                  {"boxed", NrbfBinaryType::Object},
                                  {"tail", NrbfBinaryType::Primitive, NrbfPrimitive::Int64}};
    b.Header(1).Library(2);
    b.w.ClassWithMembersAndTypes(1, "Outer", members, 2);
    // Outer's member types already name library 5, yet its record comes only here, just before the
    // class that belongs to it. The reader must accept that order.
    b.Raw({12}).I32(5).Text("other");                                                 // a library, then
    b.Class1(10, "Inner", {"x", NrbfBinaryType::Primitive, NrbfPrimitive::Char}, 5);  // its class
    b.Raw({0xE2, 0x82, 0xAC});                                                        // x = a 3-byte char
    // Record 1 gives a new object id, 11, and the id of an object whose class it shares, 10. No
    // member names or types follow, just the value.
    b.Raw({1}).I32(11).I32(10).Raw({'y'});                                            // again, shared metadata
    b.Raw({9}).I32(40);                                                               // ref to a later string
    // Array id 20, length 3, element type 8 (Int32), then the bare elements.
    b.Raw({15}).I32(20).I32(3).Raw({8}).I32(1).I32(2).I32(3);                         // int[3]
    // Null runs count towards the length: 200 nulls, the string "s" and 99 more nulls fill the 300
    // elements. Record 13 holds its count in one byte, record 14 in four.
    b.Raw({17}).I32(21).I32(300).Raw({13, 200}).Raw({6}).I32(22).Text("s").Raw({14}).I32(99);
    // Rank 2 with lengths 2 and 1, then a lower bound for each dimension. The element count is the
    // product, 2, so exactly two values must follow.
    b.Raw({7}).I32(23).Raw({3}).I32(2).I32(2).I32(1).I32(0).I32(0).Raw({2});  // object[2,1], offsets
    // The double is written as two little-endian halves, low half first: 0x4000000000000000 is
    // 2.0.
    b.Raw({10}).Raw({8, 6}).I32(0).I32(0x40000000);                           // null, boxed 2.0
    b.Raw({8, 11}).I32(0x3F800000);                                           // boxed = 1.0f
    b.w.Int32(-1);
    b.w.Int32(-1);  // tail = -1 (Int64)
    // Comes after the last member of Outer, so it stands at the top level and resolves the
    // reference to id 40 made earlier.
    b.w.String(40, "later");
    b.End();

    NrbfStream s;
    std::string error;
    ASSERT_TRUE(NrbfReader::Read(b.out, s, error)) << error;
    const NrbfObject* root = s.FindObject(1);
    ASSERT_NE(root, nullptr);
    const auto v = s.ValuesOf(*root);
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].kind, NrbfValue::Kind::Object);
    const NrbfObject* again = s.FindObject(v[1].id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(s.ClassOf(*again).name, "Inner");
    EXPECT_EQ(s.ValuesOf(*again)[0].text, "y");
    EXPECT_EQ(s.ValuesOf(*s.FindObject(10))[0].text, "\xE2\x82\xAC");
    // The value stays a reference after reading; the text is reached by looking up its id, not
    // through the value itself.
    ASSERT_EQ(v[2].kind, NrbfValue::Kind::Reference);
    EXPECT_EQ(s.FindString(v[2].id)->text, "later");
    EXPECT_EQ(v[3].kind, NrbfValue::Kind::Array);
    EXPECT_EQ(v[6].kind, NrbfValue::Kind::Primitive);
    EXPECT_EQ(v[6].primitive, NrbfPrimitive::Single);
    EXPECT_EQ(v[7].bits, 0xFFFFFFFFFFFFFFFFu);
}

// A class of one Object member whose value holds `depth` objects inside each other.
std::string Nested(int depth) {
    Bytes b;
    b.Header().Library().Class1(1, "N", kObject);
    // Each record takes id i + 2 and the class of object 1, and becomes the value of the member
    // still open in the object before it. Nested(2) gives object 1 holding 2 holding 3, so the
    // chain has depth + 1 objects.
    for (int i = 0; i < depth; ++i) b.Raw({1}).I32(i + 2).I32(1);
    // One null fills the innermost member, which completes every enclosing object at once.
    b.Raw({10}).End();
    return b.out;
}

// The reason is only a part of the expected message, so an error may add details such as a byte
// position.
struct Rejected {
    const char* what;
    std::function<void(Bytes&)> build;
    const char* reason;
};

TEST(NrbfTest, RejectsDamagedAndHostileStreams) {
    // Most cases start with a valid header so that the reader gets as far as the damage. In the
    // overflow case 65536 × 65536 is 2^32, which would wrap to 0 in 32 bits. The char cases are C0
    // 80, a two-byte form of U+0000; ED A0 80, which is U+D800; and F4 90 80 80, which is
    // U+110000.
    const Rejected cases[] = {
        {"empty", [](Bytes&) {}, "truncated at byte 0"},
        {"another format",
         [](Bytes& b) {
             b.Raw({'P', 'K', 3, 4});
         },
         "no stream header"},
        {"other version", [](Bytes& b) { b.Raw({0}).I32(1).I32(-1).I32(2).I32(0).End(); },
         "unsupported format version"},
        {"no message end", [](Bytes& b) { b.Header(); }, "truncated"},
        {"unknown record", [](Bytes& b) { b.Header().Raw({19}); }, "unknown record type 19"},
        {"untyped class", [](Bytes& b) { b.Header().Raw({3}).I32(1).Text("C").I32(0).I32(2); }, "without member types"},
        {"method call", [](Bytes& b) { b.Header().Raw({21}); }, "remote method call"},
        {"string length past 31 bits",
         [](Bytes& b) {
             // The length comes in groups of 7 bits, lowest first: four groups give 28 set bits
             // and 0x0F adds four more, making 0xFFFFFFFF.
             b.Header().Raw({6}).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
         },
         "string length out of range"},
        {"huge string length",
         [](Bytes& b) {
             // With 0x07 as the last group the length is 0x7FFFFFFF, the largest in range, so it
             // is the single byte left that must cause the rejection.
             b.Header().Raw({6}).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'});
         },
         "truncated"},
        {"huge member count",
         [](Bytes& b) {
             b.Header().Library().Raw({5}).I32(1).Text("C").I32(0x7FFFFFFF).Raw({1, 'a'});
         },
         "truncated"},
        {"negative member count", [](Bytes& b) { b.Header().Library().Raw({5}).I32(1).Text("C").I32(-1); },
         "negative member count"},
        {"huge primitive array", [](Bytes& b) { b.Header().Raw({15}).I32(1).I32(0x7FFFFFFF).Raw({6}).End(); },
         "truncated"},
        {"array lengths overflow",
         [](Bytes& b) { b.Header().Raw({7}).I32(1).Raw({2}).I32(2).I32(65536).I32(65536).Raw({2}).End(); },
         "array too large"},
        {"null run past the array",
         [](Bytes& b) {
             // The array has 3 elements and the run claims 4.
             b.Header().Raw({16}).I32(1).I32(3).Raw({13, 4}).End();
         },
         "null run beyond the array"},
        {"null outside an object", [](Bytes& b) { b.Header().Raw({10}).End(); }, "null record outside"},
        {"reference outside an object", [](Bytes& b) { b.Header().Raw({9}).I32(1).End(); }, "member reference outside"},
        {"message end inside an object", [](Bytes& b) { b.Header().Library().Class1(1, "C", kObject).End(); },
         "message ends inside an object"},
        {"invalid primitive type",
         [](Bytes& b) {
             b.Header().Raw({8, 4}).End();
         },
         "invalid primitive type 4"},
        {"invalid member type",
         [](Bytes& b) { b.Header().Library().Raw({5}).I32(1).Text("C").I32(1).Text("m").Raw({9}); },
         "invalid member type 9"},
        {"undefined library", [](Bytes& b) { b.Header().Class1(1, "C", kInt).I32(0).End(); }, "not defined before"},
        {"undefined class metadata", [](Bytes& b) { b.Header().Raw({1}).I32(1).I32(5).End(); }, "not defined before"},
        {"duplicate object id", [](Bytes& b) { b.Header().Raw({6}).I32(1).Text("a").Raw({6}).I32(1).Text("b").End(); },
         "object id 1 defined twice"},
        {"dangling reference", [](Bytes& b) { b.Header().Library().Class1(1, "C", kObject).Raw({9}).I32(8).End(); },
         "reference to undefined object 8"},
        {"no root", [](Bytes& b) { b.Header(9).Raw({6}).I32(1).Text("a").End(); }, "root object 9 not defined"},
        {"objects nested without end", [](Bytes& b) { b.out = Nested(100); }, "nested too deeply"},
        {"a char of no lead byte", [](Bytes& b) { b.Header().Raw({8, 3, 0x80}).End(); }, "invalid character"},
        {"an overlong char", [](Bytes& b) { b.Header().Raw({8, 3, 0xC0, 0x80}).End(); }, "invalid character"},
        {"a surrogate char", [](Bytes& b) { b.Header().Raw({8, 3, 0xED, 0xA0, 0x80}).End(); }, "invalid character"},
        {"a char beyond U+10FFFF", [](Bytes& b) { b.Header().Raw({8, 3, 0xF4, 0x90, 0x80, 0x80}).End(); },
         "invalid character"},
        {"a char cut short", [](Bytes& b) { b.Header().Raw({8, 3, 0xE2, 0x82}); }, "truncated"},
    };
    for (const Rejected& c : cases) {
        Bytes b;
        c.build(b);
        NrbfStream s;
        std::string error;
        EXPECT_FALSE(NrbfReader::Read(b.out, s, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    NrbfStream s;
    std::string error;
    // The counterpart to the nesting case: a chain of kMaxDepth - 1 objects must still be read, so
    // the limit cannot be tightened unnoticed.
    EXPECT_TRUE(NrbfReader::Read(Nested(NrbfReader::kMaxDepth - 2), s, error)) << error;
}

// Member values are capped in total, even when each object is small and shares one class.
TEST(NrbfTest, CapsTheValuesItKeeps) {
    Bytes b;
    std::vector<NrbfMember> members(1000, {"b", NrbfBinaryType::Primitive, NrbfPrimitive::Boolean});
    b.Header().Library();
    b.w.ClassWithMembersAndTypes(1, "Many", members, 2);
    // A Boolean takes one byte, so this fills all 1000 members of the first object.
    b.out.append(1000, '\0');
    for (int i = 0; i < 70; ++i) {
        // Ids run from 2 to 71, which avoids the duplicate id error. With the first object the
        // stream holds 71 × 1000 = 71000 values, and the cap has to stop it before the end.
        b.Raw({1}).I32(i + 2).I32(1);
        b.out.append(1000, '\1');
    }
    b.End();
    NrbfStream s;
    std::string error;
    EXPECT_FALSE(NrbfReader::Read(b.out, s, error));
    EXPECT_NE(error.find("too many member values"), std::string::npos) << error;
    // Holds after the failure too: the cap must be applied before values are stored, not once the
    // stream has been read.
    EXPECT_LE(s.values.size(), NrbfReader::kMaxValues);
}

}  // namespace
}  // namespace tf
