// The game's side of the save file interoperability test.
//   SaveTool write FILE [null|broken]   writes the test values as the game saves them (no name with
//                                       "null", one that is not UTF-8 with "broken")
//   SaveTool read FILE           reads FILE as the game loads it and prints every member as name=value
// The listing has the form of Reference.cs's, so the two can be compared line by line.
#include <cstdio>
#include <string>
#include <string_view>

#include "TestValues.h"
#include "base/Files.h"
#include "state/SaveSystem.h"

namespace {

int Write(const std::string& path, std::string_view name) {
    tf::PlayerData data = tf::test::InteropSnapshot(name == "null");
    if (name == "broken") data.values[0] = std::optional<std::string>(tf::test::kInteropBrokenName);
    std::string error;
    if (!tf::WriteFileAtomically(path, tf::SaveSystem::Encode(data), error)) {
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
    const std::string_view name = argc == 4 ? argv[3] : "";
    if (command == "write" && (argc == 3 || (argc == 4 && (name == "null" || name == "broken")))) {
        return Write(argv[2], name);
    }
    if (command == "read" && argc == 3) return Read(argv[2]);
    std::fprintf(stderr, "usage: SaveTool write FILE [null|broken] | read FILE\n");
    return 2;
}
