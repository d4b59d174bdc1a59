// Writes the seed corpus of the save file fuzz target into the directory given: the game's own
// files, a file in the layout of another writer (members in another order, unknown members,
// arrays, a forward reference to the name), and damaged versions of both.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "TestValues.h"
#include "nrbf/NrbfWriter.h"
#include "state/SaveSystem.h"

namespace {

using tf::NrbfBinaryType;

std::string OtherLayout(const tf::PlayerData& data) {
    const auto saved = tf::SaveSystem::Members();
    std::vector<tf::NrbfMember> members(saved.begin(), saved.end());
    std::reverse(members.begin(), members.end());
    members.push_back({"extra", NrbfBinaryType::Object});
    std::string out;
    tf::NrbfWriter w(out);
    w.Header(1);
    w.Library(7, "Other.Library, Version=2.0.0.0");
    w.ClassWithMembersAndTypes(1, "PlayerData", members, 7);
    for (std::size_t k = members.size() - 1; k-- > 0;) {  // the values, reversed as the members are
        const auto& v = data.values[k];
        if (std::holds_alternative<std::optional<std::string>>(v)) {
            out += '\x09';  // a reference to the string after the root
            w.Int32(50);
        } else if (const bool* b = std::get_if<bool>(&v)) {
            w.Boolean(*b);
        } else if (const double* d = std::get_if<double>(&v)) {
            w.Double(*d);
        } else {
            w.Int32(std::get<std::int32_t>(v));
        }
    }
    // extra: an object array of a string and two nulls, then an int array and the name.
    out += '\x10';
    w.Int32(20);
    w.Int32(3);
    w.String(21, "inside");
    out += "\x0D\x02";
    out += '\x0F';
    w.Int32(22);
    w.Int32(2);
    out += '\x08';
    w.Int32(1);
    w.Int32(2);
    w.String(50, "Name: Seed");
    w.MessageEnd();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string dir = argv[1];
    const std::string own = tf::SaveSystem::Encode(tf::test::InteropSnapshot(false));
    const std::string other = OtherLayout(tf::test::InteropSnapshot(false));
    std::string renamed = own;
    renamed.replace(renamed.find("PlayerData"), 10, "PlayerDatb");
    const std::pair<const char*, std::string> seeds[] = {
        {"own", own},
        {"own-no-name", tf::SaveSystem::Encode(tf::PlayerData(tf::Player{}))},
        {"other-layout", other},
        {"own-truncated", own.substr(0, own.size() / 2)},
        {"other-truncated", other.substr(0, other.size() - 20)},
        {"another-class", renamed},
    };
    for (const auto& [name, bytes] : seeds) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    return 0;
}
