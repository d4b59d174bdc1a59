// The game's side of the save file interoperability test.
//   SaveTool write FILE [null]   writes the test values as the game saves them (no name with "null")
//   SaveTool read FILE           reads FILE as the game loads it and prints every member as name=value
// The listing has the form of Reference.cs's, so the two can be compared line by line.
#include <cstdio>
#include <string>
#include <string_view>

#include "TestValues.h"
#include "base/Files.h"
#include "state/SaveSystem.h"

namespace {

int Write(const std::string& path, bool nullName) {
    std::string error;
    if (!tf::WriteFileAtomically(path, tf::SaveSystem::Encode(tf::test::InteropSnapshot(nullName)), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

int Read(const std::string& path) {
    const std::optional<std::string> bytes = tf::ReadWholeFile(path, tf::SaveSystem::kMaxFileBytes);
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }
    std::string error;
    const std::optional<tf::PlayerData> data = tf::SaveSystem::Decode(*bytes, error);
    if (!data) {
        std::fprintf(stderr, "not a snapshot: %s\n", error.c_str());
        return 1;
    }
    const auto fields = tf::SavedPlayerFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string line = std::string(fields[i]->name) + "=" + tf::test::ShowValue(data->values[i]) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "write" && (argc == 3 || (argc == 4 && std::string_view(argv[3]) == "null"))) {
        return Write(argv[2], argc == 4);
    }
    if (command == "read" && argc == 3) return Read(argv[2]);
    std::fprintf(stderr, "usage: SaveTool write FILE [null] | read FILE\n");
    return 2;
}
