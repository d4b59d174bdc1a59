// The save file: its exact layout, exact round trips, name matching, and what happens when the
// file is missing, damaged or cannot be written. The file is outside input: nothing of it may
// crash the game or be lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "FileFaults.h"
#include "TestSupport.h"
#include "interop/TestValues.h"
#include "base/Files.h"
#include "nrbf/NrbfWriter.h"
#include "scenes/NewPlayer.h"
#include "state/Player.h"
#include "state/SaveSystem.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// The listing of every member, doubles as bits, so comparisons are bit for bit.
std::vector<std::string> Show(const PlayerData& data) {
    std::vector<std::string> out;
    const auto fields = SavedPlayerFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out.push_back(std::string(fields[i]->name) + "=" + test::ShowValue(data.values[i]));
    }
    return out;
}

std::string ReadAll(const std::string& path) { return ReadWholeFile(path, 1 << 24).value_or("<no file>"); }

void WriteAll(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The saved diamonds of a file, or -1 when it holds no snapshot.
double SavedDiamonds(std::string_view bytes) {
    std::string error;
    const auto data = SaveSystem::Decode(bytes, error);
    if (!data) return -1;
    const auto fields = SavedPlayerFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->name == "diamond") return std::get<double>(data->values[i]);
    }
    return -1;
}

bool Contains(const std::vector<std::string>& lines, std::string_view part) {
    for (const std::string& l : lines) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

// Reads the game's file front to back, as the format lays it out.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
    std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)[0]); }
    std::uint64_t Fixed(std::size_t n) {
        std::uint64_t v = 0;
        const std::string_view b = Take(n);
        for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t{static_cast<std::uint8_t>(b[i])} << (8 * i);
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Fixed(4))); }
    std::string_view Text() {
        std::size_t n = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = U8();
            n |= std::size_t{b & 0x7Fu} << shift;
            if ((b & 0x80) == 0) break;
        }
        return Take(n);
    }
    std::size_t left() const { return bytes_.size() - pos_; }

private:
    std::string_view Take(std::size_t n) {
        if (n > left()) throw std::runtime_error("the file ends early");
        pos_ += n;
        return bytes_.substr(pos_ - n, n);
    }
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// The primitive types of members 2 to 167 as runs: Boolean 1, Double 6, Int32 8.
constexpr std::pair<int, int> kTypeRuns[] = {{1, 1},  {18, 6}, {4, 1},  {12, 6}, {3, 1},  {12, 6}, {3, 1},
                                             {12, 6}, {3, 1},  {12, 6}, {3, 1},  {12, 6}, {3, 1},  {12, 6},
                                             {3, 1},  {12, 6}, {3, 1},  {20, 6}, {17, 1}, {1, 8}};

TEST(SaveFileTest, LayoutRecordByRecord) {
    for (bool nullName : {false, true}) {
        SCOPED_TRACE(nullName ? "no name" : "a name");
        const PlayerData data = test::InteropSnapshot(nullName);
        const std::string bytes = SaveSystem::Encode(data);
        Cursor c(bytes);
        // Header: root 1, header -1, version 1.0.
        EXPECT_EQ(c.U8(), 0);
        EXPECT_EQ(c.I32(), 1);
        EXPECT_EQ(c.I32(), -1);
        EXPECT_EQ(c.I32(), 1);
        EXPECT_EQ(c.I32(), 0);
        // The library.
        EXPECT_EQ(c.U8(), 12);
        const std::int32_t library = c.I32();
        EXPECT_FALSE(c.Text().empty());
        // The class: object 1, its name, 167 members by name, kind and primitive type, its library.
        EXPECT_EQ(c.U8(), 5);
        EXPECT_EQ(c.I32(), 1);
        EXPECT_EQ(c.Text(), "PlayerData");
        ASSERT_EQ(c.I32(), 167);
        std::vector<std::string_view> names;
        for (int i = 0; i < 167; ++i) names.push_back(c.Text());
        EXPECT_EQ(names[0], "playerName");
        EXPECT_EQ(names[116], "mortalNeckLace");
        EXPECT_EQ(names[117], "mortalNeckLaceStoredValue");
        EXPECT_EQ(names[166], "bossDeafeated");
        EXPECT_EQ(std::count(names.begin(), names.end(), "heavyShieldEquipedStoredValue"), 0);
        EXPECT_EQ(c.U8(), 1);                                            // String
        for (int i = 1; i < 167; ++i) EXPECT_EQ(c.U8(), 0) << names[static_cast<std::size_t>(i)];  // Primitive
        std::vector<int> primitives;
        for (auto [count, type] : kTypeRuns) primitives.insert(primitives.end(), static_cast<std::size_t>(count), type);
        ASSERT_EQ(primitives.size(), 166u);
        for (int i = 1; i < 167; ++i) EXPECT_EQ(c.U8(), primitives[static_cast<std::size_t>(i - 1)]) << names[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.I32(), library);
        // The name as a string record of its own id, or a null record.
        if (nullName) {
            EXPECT_EQ(c.U8(), 10);
        } else {
            EXPECT_EQ(c.U8(), 6);
            const std::int32_t id = c.I32();
            EXPECT_NE(id, 1);
            EXPECT_NE(id, library);
            EXPECT_EQ(c.Text(), test::kInteropName);
        }
        // The primitives inline, little-endian, no record headers.
        for (int i = 1; i < 167; ++i) {
            const PlayerData::Value& v = data.values[static_cast<std::size_t>(i)];
            if (const bool* b = std::get_if<bool>(&v)) {
                EXPECT_EQ(c.U8(), *b ? 1 : 0) << names[static_cast<std::size_t>(i)];
            } else if (const double* d = std::get_if<double>(&v)) {
                EXPECT_EQ(c.Fixed(8), std::bit_cast<std::uint64_t>(*d)) << names[static_cast<std::size_t>(i)];
            } else {
                EXPECT_EQ(c.I32(), std::get<std::int32_t>(v)) << names[static_cast<std::size_t>(i)];
            }
        }
        EXPECT_EQ(c.U8(), 11);
        EXPECT_EQ(c.left(), 0u);
    }
}

class SaveTest : public test::GameTest {
protected:
    std::string path() const { return dir.path() + "/player136.tovak"; }
    std::string damaged() const { return path() + ".damaged"; }
    Player& player() { return Get<Player>("Player"); }
    std::vector<std::string> Log() { return engine.log().TakeRecent(); }
    // What the main scene's Player holds without a save: the defaults with a new player's values.
    static PlayerData NewPlayerData() {
        Player fresh;
        SetNewPlayerValues(fresh);
        return PlayerData(fresh);
    }

    // Opens the main scene on a file that cannot be loaded, then saves diamonds of 9.
    void OpenOnADamagedFileAndSave() {
        Open();
        const auto log = Log();
        EXPECT_TRUE(Contains(log, "cannot be loaded")) << ::testing::PrintToString(log);
        EXPECT_TRUE(Contains(log, "it is kept as " + damaged()));
        EXPECT_EQ(Show(PlayerData(player())), Show(NewPlayerData()));
        player().diamond = 9;
        player().Save();
    }
    void ExpectKeptAsideAndSaved(const std::string& bytes) {
        EXPECT_TRUE(ReadAll(damaged()) == bytes);
        EXPECT_EQ(SavedDiamonds(ReadAll(path())), 9);
    }
};

TEST_F(SaveTest, SavingAndLoadingRestoresEveryMemberBitForBit) {
    Open();
    Player& p = player();
    // A name, none, and one long enough for a length prefix of two bytes.
    const std::optional<std::string> names[] = {test::kInteropName, std::nullopt, "Name: " + std::string(300, 'x')};
    for (const auto& name : names) {
        SCOPED_TRACE(name.value_or("no name"));
        PlayerData saved = test::InteropSnapshot(false);
        saved.values[0] = name;
        saved.CopyTo(p);
        p.heavyShieldEquippedStoredValue = true;
        p.Save();
        EXPECT_EQ(ReadAll(path()).find("heavyShieldEquipedStoredValue"), std::string::npos);

        PlayerData(Player{}).CopyTo(p);
        p.playerName = "Name: stale";
        p.heavyShieldEquippedStoredValue = false;
        p.Load();
        EXPECT_EQ(Show(PlayerData(p)), Show(saved));
        EXPECT_EQ(p.playerName, name);
        EXPECT_FALSE(p.heavyShieldEquippedStoredValue);  // neither written nor restored
    }
}

// Whatever bytes a name was given, the file holds it as UTF-8, which every reader takes.
TEST(SaveFileTest, ANameThatIsNotUtf8IsWrittenMended) {
    PlayerData data = test::InteropSnapshot(false);
    data.values[0] = std::optional<std::string>(test::kInteropBrokenName);
    const std::string bytes = SaveSystem::Encode(data);
    const std::string mended = test::kInteropMendedName;
    EXPECT_NE(bytes.find(static_cast<char>(mended.size()) + mended), std::string::npos);
    EXPECT_EQ(bytes.find(test::kInteropBrokenName), std::string::npos);
    std::string error;
    const auto decoded = SaveSystem::Decode(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(std::get<std::optional<std::string>>(decoded->values[0]), mended);
}

TEST_F(SaveTest, MissingFileLogsThePathAndKeepsTheDefaults) {
    Open();
    EXPECT_TRUE(Contains(Log(), "Save file not found in" + path()));
    EXPECT_EQ(Show(PlayerData(player())), Show(NewPlayerData()));
    EXPECT_FALSE(fs::exists(damaged()));
}

TEST_F(SaveTest, TheMainSceneRestoresTheSnapshotBeforeItsFirstFrame) {
    Player saved;
    saved.diamond = 321;
    saved.bossDefeated = 4;
    saved.playerName = "Name: Hero";
    WriteAll(path(), SaveSystem::Encode(PlayerData(saved)));
    Open();
    EXPECT_EQ(player().diamond, 321);
    EXPECT_EQ(player().bossDefeated, 4);
    EXPECT_EQ(player().playerName, "Name: Hero");
}

TEST_F(SaveTest, SavesWhenTheApplicationLosesFocusAndWhenItQuits) {
    Open();
    auto savedDiamonds = [&] { return SavedDiamonds(ReadAll(path())); };
    player().diamond = 7;
    engine.SetFocus(true);
    EXPECT_FALSE(fs::exists(path()));
    engine.SetFocus(false);
    EXPECT_EQ(savedDiamonds(), 7);
    player().diamond = 8;
    engine.Quit();
    EXPECT_EQ(savedDiamonds(), 8);
}

// A file that cannot be loaded is moved aside, not copied: that needs no space, works on a file
// the user cannot read, and takes no time for a huge one. The player starts afresh, and the next
// save writes a new file.
TEST_F(SaveTest, DamagedFileIsMovedAsideAndANewOneSaved) {
    const std::string valid = SaveSystem::Encode(test::InteropSnapshot(false));
    const std::string cases[] = {valid.substr(0, valid.size() / 2), "not a save file",
                                 std::string(SaveSystem::kMaxFileBytes + 1, '\0')};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.substr(0, 16));
        WriteAll(path(), bytes);
        struct stat before {};
        ASSERT_EQ(::stat(path().c_str(), &before), 0);
        OpenOnADamagedFileAndSave();
        struct stat after {};
        ASSERT_EQ(::stat(damaged().c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        ExpectKeptAsideAndSaved(bytes);
        fs::remove(damaged());
    }
}

// A 2 GiB file at the save path (sparse, so the test writes nothing of it) is set aside at once.
TEST_F(SaveTest, AHugeFileIsMovedAsideWithoutReadingIt) {
    {
        const int fd = ::open(path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
        ::close(fd);
    }
    const auto start = std::chrono::steady_clock::now();
    Open();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(Contains(Log(), "it is kept as " + damaged()));
    EXPECT_EQ(fs::file_size(damaged()), std::uintmax_t{2} << 30);
    struct stat info {};
    ASSERT_EQ(::stat(damaged().c_str(), &info), 0);
    EXPECT_LT(info.st_blocks, 64);  // still sparse: not a copy
    EXPECT_LT(took, std::chrono::seconds(1));
    player().Save();
    EXPECT_EQ(SavedDiamonds(ReadAll(path())), 0);
}

TEST_F(SaveTest, AnUnreadableFileIsMovedAsideAndKept) {
    const std::string bytes = SaveSystem::Encode(test::InteropSnapshot(false));
    WriteAll(path(), bytes);
    {
        test::UnreadableFile unreadable(dir.path(), path());
        if (!unreadable.ok()) GTEST_SKIP() << "no unreadable file: " << unreadable.why();
        OpenOnADamagedFileAndSave();
    }
    ExpectKeptAsideAndSaved(bytes);
}

// With the disk nearly full, a file that cannot be loaded is still kept whole, however large.
TEST_F(SaveTest, ADamagedFileIsKeptOnAFullDisk) {
    test::SmallFileSystem small(dir.path(), 256 << 10);
    if (!small.ok()) GTEST_SKIP() << "no small file system: " << small.why();
    const std::string bytes(200 << 10, 'x');
    WriteAll(path(), bytes);
    OpenOnADamagedFileAndSave();
    ExpectKeptAsideAndSaved(bytes);
}

// When even the move fails, the file is the only copy of the player's progress: nothing is saved
// over it in this run (said once), until it is moved or removed.
TEST_F(SaveTest, AFileThatCannotBeMovedAsideIsNeverSavedOver) {
    const std::string bytes = "not a save file";
    WriteAll(path(), bytes);
    // Every name a copy may take is taken.
    fs::create_directories(damaged() + "/inside");
    for (int n = 2; n <= SaveSystem::kMaxDamagedCopies; ++n) WriteAll(damaged() + "." + std::to_string(n), "");
    Open();
    const auto log = Log();
    EXPECT_TRUE(Contains(log, "progress will not be saved")) << ::testing::PrintToString(log);
    EXPECT_TRUE(Contains(log, "every name from " + damaged() + " to " + damaged() + ".100 is taken"));
    player().diamond = 9;
    player().Save();
    engine.SetFocus(false);
    engine.Quit();
    EXPECT_EQ(ReadAll(path()), bytes);
    // Said once: the leaving player hears nothing more of saving (other components may log).
    const auto later = Log();
    EXPECT_FALSE(Contains(later, "save") || Contains(later, "Save")) << ::testing::PrintToString(later);

    fs::rename(path(), dir.path() + "/moved by hand");
    player().Save();
    EXPECT_EQ(SavedDiamonds(ReadAll(path())), 9);
}

// A save before any load (the name entry's first save) looks at what is at the path first.
TEST_F(SaveTest, AFirstSaveWithoutALoadKeepsAFileThatHoldsNoSnapshot) {
    WriteAll(path(), "not a save file");
    Player& p = engine.CreateObject("Player").AddComponent<Player>();
    p.diamond = 9;
    p.Save();
    EXPECT_TRUE(Contains(Log(), "it is kept as " + damaged()));
    EXPECT_EQ(ReadAll(damaged()), "not a save file");
    EXPECT_EQ(SavedDiamonds(ReadAll(path())), 9);
}

// Each damaged save gets a copy of its own: a second one never replaces the first.
TEST_F(SaveTest, EveryDamagedSaveKeepsACopyOfItsOwn) {
    const std::string copies[] = {damaged(), damaged() + ".2", damaged() + ".3"};
    for (std::size_t i = 0; i < std::size(copies); ++i) {
        const std::string bytes = "damaged save " + std::to_string(i);
        WriteAll(path(), bytes);
        Open();
        EXPECT_TRUE(Contains(Log(), "it is kept as " + copies[i]));
        player().Save();
    }
    for (std::size_t i = 0; i < std::size(copies); ++i) EXPECT_EQ(ReadAll(copies[i]), "damaged save " + std::to_string(i));
    EXPECT_EQ(SavedDiamonds(ReadAll(path())), 0);
}

// The save one before the last stays as a second name of its file (a hard link: nothing is
// copied), and the next save's write leaves it alone while there is no save to replace.
TEST_F(SaveTest, TheSaveItReplacesStaysAsThePrevious) {
    const std::string previous = path() + ".previous";
    Open();
    player().diamond = 5;
    player().Save();
    EXPECT_FALSE(fs::exists(previous));
    struct stat first {};
    ASSERT_EQ(::stat(path().c_str(), &first), 0);
    player().diamond = 6;
    player().Save();
    struct stat kept {};
    ASSERT_EQ(::stat(previous.c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, first.st_ino);
    EXPECT_EQ(SavedDiamonds(ReadAll(previous)), 5);
    EXPECT_EQ(SavedDiamonds(ReadAll(path())), 6);
    player().diamond = 7;
    player().Save();
    EXPECT_EQ(SavedDiamonds(ReadAll(previous)), 6);
}

// Sets when a file was last written.
void SetWritten(const std::string& path, std::time_t when) {
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// One flipped bit in a member's name refuses the whole save; the previous one is loaded instead
// and the log says from when to when progress was lost.
TEST_F(SaveTest, ADamagedSaveGivesWayToThePrevious) {
    const std::string previous = path() + ".previous";
    Player saved;
    saved.diamond = 5;
    WriteAll(previous, SaveSystem::Encode(PlayerData(saved)));
    saved.diamond = 6;
    std::string bytes = SaveSystem::Encode(PlayerData(saved));
    const std::size_t at = bytes.find("diamond");
    ASSERT_NE(at, std::string::npos);
    bytes[at] ^= 0x01;
    WriteAll(path(), bytes);
    SetWritten(previous, 1798797600);  // 2027-01-01 10:00:00 UTC
    SetWritten(path(), 1798806600);    // 12:30

    Open();
    const auto log = Log();
    EXPECT_TRUE(Contains(log, "member diamond is missing")) << ::testing::PrintToString(log);
    EXPECT_TRUE(Contains(log, "it is kept as " + damaged()));
    EXPECT_TRUE(Contains(log, "The previous save " + previous +
                                  ", written at 2027-01-01 10:00:00 UTC, is loaded instead: what was played after "
                                  "it until 2027-01-01 12:30:00 UTC is lost"));
    EXPECT_EQ(player().diamond, 5);
    EXPECT_EQ(ReadAll(damaged()), bytes);

    // The first save after it keeps the previous, the only good copy until then.
    player().diamond = 8;
    player().Save();
    EXPECT_EQ(SavedDiamonds(ReadAll(previous)), 5);
    EXPECT_EQ(SavedDiamonds(ReadAll(path())), 8);
}

// When the previous save is damaged too, both are kept aside and a new player starts.
TEST_F(SaveTest, ADamagedPreviousIsKeptAsideToo) {
    const std::string previous = path() + ".previous";
    WriteAll(path(), "damaged save");
    WriteAll(previous, "damaged previous");
    Open();
    const auto log = Log();
    EXPECT_TRUE(Contains(log, "The previous save " + previous + " cannot be loaded either"))
        << ::testing::PrintToString(log);
    EXPECT_EQ(Show(PlayerData(player())), Show(NewPlayerData()));
    EXPECT_EQ(ReadAll(damaged()), "damaged save");
    EXPECT_EQ(ReadAll(damaged() + ".2"), "damaged previous");
    EXPECT_FALSE(fs::exists(previous));
}

TEST_F(SaveTest, FailedSaveIsLoggedAndKeepsTheOldFile) {
    Open();
    player().diamond = 1;
    player().Save();
    const std::string old = ReadAll(path());
    {
        test::ReadOnlyDirectory readOnly(dir.path());
        if (!readOnly.ok()) GTEST_SKIP() << "no read-only directory: " << readOnly.why();
        player().diamond = 2;
        player().Save();
        EXPECT_TRUE(Contains(Log(), "could not be saved"));
        EXPECT_EQ(ReadAll(path()), old);
    }
    player().Save();
    EXPECT_EQ(SavedDiamonds(ReadAll(path())), 2);
    EXPECT_EQ(test::ListDirectory(dir.path()), "player136.tovak player136.tovak.previous");

    engine.SetDataDirectory(dir.path() + "/gone");
    player().Save();
    EXPECT_TRUE(Contains(Log(), "could not be saved"));
}

// A stream of the given class and members, each holding the snapshot's value of that name, or
// for a name the game does not know, zero bytes of the declared size.
std::string Stream(std::string_view className, std::span<const NrbfMember> members, const PlayerData& data) {
    std::string out;
    NrbfWriter w(out);
    w.Header(1);
    w.Library(2, "Some.Library");
    w.ClassWithMembersAndTypes(1, className, members, 2);
    const auto fields = SavedPlayerFields();
    std::int32_t nextId = 10;
    for (const NrbfMember& m : members) {
        const auto field = std::find_if(fields.begin(), fields.end(), [&](auto* f) { return f->name == m.name; });
        const PlayerData::Value* v = field == fields.end() ? nullptr : &data.values[static_cast<std::size_t>(field - fields.begin())];
        const auto* name = v != nullptr ? std::get_if<std::optional<std::string>>(v) : nullptr;
        if (m.type == NrbfBinaryType::String) {
            if (name != nullptr && *name) {
                w.String(nextId++, **name);
            } else {
                w.Null();
            }
        } else if (m.type != NrbfBinaryType::Primitive) {
            w.Null();
        } else if (v != nullptr && m.primitive == NrbfPrimitive::Double && std::holds_alternative<double>(*v)) {
            w.Double(std::get<double>(*v));
        } else if (v != nullptr && m.primitive == NrbfPrimitive::Boolean && std::holds_alternative<bool>(*v)) {
            w.Boolean(std::get<bool>(*v));
        } else if (v != nullptr && m.primitive == NrbfPrimitive::Int32 && std::holds_alternative<std::int32_t>(*v)) {
            w.Int32(std::get<std::int32_t>(*v));
        } else {
            const bool four = m.primitive == NrbfPrimitive::Int32 || m.primitive == NrbfPrimitive::Single;
            const int size = m.primitive == NrbfPrimitive::Boolean ? 1 : four ? 4 : 8;
            out.append(static_cast<std::size_t>(size), '\0');
        }
    }
    w.MessageEnd();
    return out;
}

// The members as the game writes them.
std::vector<NrbfMember> GameMembers() {
    const auto members = SaveSystem::Members();
    return {members.begin(), members.end()};
}

NrbfMember* Find(std::vector<NrbfMember>& members, std::string_view name) {
    return &*std::find_if(members.begin(), members.end(), [&](const NrbfMember& m) { return m.name == name; });
}

TEST(SaveFileTest, MembersAreMatchedByNameAndUnknownOnesSkipped) {
    const PlayerData data = test::InteropSnapshot(false);
    std::vector<NrbfMember> members = GameMembers();
    std::reverse(members.begin(), members.end());
    members.insert(members.begin() + 40, {"unknownNumber", NrbfBinaryType::Primitive, NrbfPrimitive::Int64});
    members.insert(members.begin() + 80, {"unknownObject", NrbfBinaryType::Object});
    members.push_back({"unknownFlag", NrbfBinaryType::Primitive, NrbfPrimitive::Boolean});
    std::string error;
    const auto decoded = SaveSystem::Decode(Stream("PlayerData", members, data), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(Show(*decoded), Show(data));
}

// The name may also come as a reference to a string that an earlier member holds.
TEST(SaveFileTest, NameMayBeAReferenceToAnEarlierString) {
    std::vector<NrbfMember> members = GameMembers();
    members.insert(members.begin(), {"alias", NrbfBinaryType::String});
    std::string bytes = Stream("PlayerData", members, test::InteropSnapshot(true));
    // The first two values, alias and playerName, are null records: make them a string and a
    // reference to it.
    std::string records;
    NrbfWriter w(records);
    w.Header(1);
    w.Library(2, "Some.Library");
    w.ClassWithMembersAndTypes(1, "PlayerData", members, 2);
    const std::size_t values = records.size();
    ASSERT_EQ(bytes.substr(values, 2), "\x0A\x0A");
    records.clear();
    w.String(77, "Name: Shared");
    records += '\x09';
    w.Int32(77);
    bytes.replace(values, 2, records);
    std::string error;
    const auto decoded = SaveSystem::Decode(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(std::get<std::optional<std::string>>(decoded->values[0]), "Name: Shared");
}

TEST(SaveFileTest, RejectsFilesThatHoldNoSnapshot) {
    const PlayerData data = test::InteropSnapshot(false);
    const std::vector<NrbfMember> game = GameMembers();
    auto without = [&](std::string_view name) {
        auto m = game;
        m.erase(std::find_if(m.begin(), m.end(), [&](auto& x) { return x.name == name; }));
        return m;
    };
    auto retyped = [&](std::string_view name, NrbfMember to) {
        auto m = game;
        to.name = name;
        *Find(m, name) = to;
        return m;
    };
    auto twice = game;
    twice.push_back(game[5]);
    const std::string valid = SaveSystem::Encode(data);
    std::string hugeName = valid;
    // The length prefix of the name's text: five bytes for 2^31 - 1, of which a few remain.
    const std::size_t name = hugeName.find(test::kInteropName) - 1;
    hugeName.replace(name, 1, "\xFF\xFF\xFF\xFF\x07");
    std::string hugeCount = valid;
    hugeCount.replace(hugeCount.find("PlayerData") + 10, 4, "\xFF\xFF\xFF\x7F");

    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"another class", Stream("GameData", game, data), "class GameData"},
        {"a root that is a string", std::string("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\1x\x0B", 25),
         "not an object"},
        {"one member fewer", Stream("PlayerData", without("goldRingLevel"), data), "goldRingLevel is missing"},
        {"the name fewer", Stream("PlayerData", without("playerName"), data), "playerName is missing"},
        {"a double as a single",
         Stream("PlayerData", retyped("gold", {{}, NrbfBinaryType::Primitive, NrbfPrimitive::Single}), data),
         "gold has another type"},
        {"the counter as a double",
         Stream("PlayerData", retyped("bossDeafeated", {{}, NrbfBinaryType::Primitive, NrbfPrimitive::Double}), data),
         "bossDeafeated has another type"},
        {"a flag as an object", Stream("PlayerData", retyped("allTutorial", {{}, NrbfBinaryType::Object}), data),
         "allTutorial has another type"},
        {"the name as a number",
         Stream("PlayerData", retyped("playerName", {{}, NrbfBinaryType::Primitive, NrbfPrimitive::Int32}), data),
         "playerName has another type"},
        {"a member twice", Stream("PlayerData", twice, data), "appears twice"},
        {"a huge name length", hugeName, "truncated"},
        {"a huge member count", hugeCount, "truncated"},
        {"another format", "\x89PNG\r\n\x1a\n", "no stream header"},
        {"nothing", "", "truncated"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveSystem::Decode(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// Every shorter prefix of a valid file is rejected, and a change of any one byte neither crashes
// the reader (under the sanitizers: nor reads out of bounds) nor makes the shortcut for the game's
// own layout disagree with the general reader.
TEST(SaveFileTest, TruncatedOrAlteredFilesNeverCrash) {
    const std::string valid = SaveSystem::Encode(test::InteropSnapshot(false));
    std::string error;
    ASSERT_TRUE(SaveSystem::Decode(valid, error)) << error;
    for (std::size_t n = 0; n < valid.size(); ++n) {
        EXPECT_FALSE(SaveSystem::Decode(std::string_view(valid).substr(0, n), error)) << n;
    }
    std::string altered = valid;
    for (std::size_t i = 0; i < valid.size(); ++i) {
        altered[i] = static_cast<char>(valid[i] ^ 0xFF);
        const auto decoded = SaveSystem::Decode(altered, error);
        const auto general = SaveSystem::DecodeAnyLayout(altered, error);
        ASSERT_EQ(decoded.has_value(), general.has_value()) << "byte " << i;
        if (decoded) {
            EXPECT_EQ(Show(*decoded), Show(*general)) << "byte " << i;
        }
        altered[i] = valid[i];
    }
}

}  // namespace
}  // namespace tf
