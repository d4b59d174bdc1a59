// The save tool (`tapforge save show|check|set`) run as a player would run it, on save files that
// the game itself wrote in headless play, and the game loading what the tool wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestSupport.h"
#include "base/Files.h"
#include "nrbf/NrbfWriter.h"
#include "state/SaveSystem.h"

namespace tf {
namespace {

using test::Ran;
using test::RunBinary;

// Headless play on the data directory: the main scene is reached without the name entry, the
// script's lines run, and what they printed comes back.
std::string Play(const std::string& dataDir, const std::string& lines) {
    // The script sits beside the data directory, not in it, so Listing(data) does not see it. The
    // directory must already exist, or the path through ".." leads nowhere.
    const std::string script = dataDir + "/../run.script";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the game opens the script.
    std::ofstream(script) << "pref set oneTimeInt1 int 1\nwait 1.6\n" << lines;
    const Ran ran = RunBinary(
        {"--headless", "--seed", "1", "--clock", "12:00", "--data-dir", dataDir, "--script", script}, dataDir + "/..");
    std::filesystem::remove(script);
    // Exit status and error output are dropped: a run that fails shows only as printed lines that
    // differ from what the test expects.
    return ran.out;
}

// A newline at the end adds no empty line, so "a\nb\n" gives two lines and the size can be
// compared with a count of fields.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    // A directory is iterated in no particular order; sorting lets two listings be compared.
    std::sort(names.begin(), names.end());
    return names;
}

// Fields that nothing changes on its own while the main scene runs a few frames.
constexpr const char* kEdits =
    "set Player.playerName \"Name: Zoë \\\"the 2nd\\\"\"\n"
    "set Player.fireGodPillPrice 12345.5\n"
    "set Player.bossDeafeated -3\n"
    "set Player.millionGold true\n";

// Every test gets a data directory whose save file the game wrote as the player quit.
class SaveToolTest : public ::testing::Test {
protected:
    // Runs once before the suite's tests. The bytes are kept in saved_, so they outlast this
    // function's own directory and each test can start from the same save without playing the game
    // again.
    static void SetUpTestSuite() {
        test::TempDir dir;
        std::filesystem::create_directory(dir.path() + "/data");
        Play(dir.path() + "/data", std::string(kEdits) + "quit\n");
        // A save that cannot be read becomes an empty string here, which the first test's
        // ASSERT_FALSE turns into a failure.
        saved_ = ReadWholeFile(dir.path() + "/data/player136.tovak", SaveSystem::kMaxFileBytes).value_or("");
    }

    // The members are initialised before this body runs, so data and file already hold their
    // paths.
    SaveToolTest() {
        std::filesystem::create_directory(data);
        std::ofstream(file, std::ios::binary) << saved_;
    }

    // Runs the binary with "save" put before the words, in the test's own directory, and gives
    // back status, output and errors for the test to judge.
    Ran Save(const std::vector<std::string>& words) {
        std::vector<std::string> all{"save"};
        all.insert(all.end(), words.begin(), words.end());
        return RunBinary(all, dir.path());
    }
    std::string Bytes() const { return ReadWholeFile(file, SaveSystem::kMaxFileBytes).value_or("<unreadable>"); }
    // The view's whole length is written, zero bytes included, so binary snapshots and cut ones
    // arrive exactly as given.
    void Write(std::string_view bytes) const { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; }

    static inline std::string saved_;
    // The order of these three matters: data is built from dir, and file from data.
    test::TempDir dir;
    std::string data = dir.path() + "/data";
    std::string file = data + "/player136.tovak";
};

TEST_F(SaveToolTest, ShowGivesEveryFieldInOrderAsTheGameHasIt) {
    ASSERT_FALSE(saved_.empty());
    // The live game's value of every saved field, in the forms of `get`.
    std::string gets = kEdits;
    // One `get` for each field, in the order of SavedPlayerFields(), so that live[i] below belongs
    // to fields[i].
    for (const PlayerField* f : SavedPlayerFields()) gets += "get Player." + std::string(f->name) + "\n";
    const std::vector<std::string> live = Lines(Play(data, gets + "quit\n"));
    // Exactly one line for each `get`: the `set` lines before them must print nothing, or every
    // index below would be off.
    ASSERT_EQ(live.size(), kSavedPlayerFieldCount);

    const Ran shown = Save({"show", file});
    EXPECT_EQ(shown.status, 0) << shown.err;
    const std::vector<std::string> lines = Lines(shown.out);
    // The two extra lines are the braces, which is also why field i stands on line i + 1.
    ASSERT_EQ(lines.size(), kSavedPlayerFieldCount + 2) << shown.out;
    EXPECT_EQ(lines.front(), "{");
    EXPECT_EQ(lines.back(), "}");
    const auto fields = SavedPlayerFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // JSON allows no comma after the last member: of 167 fields, i = 165 still gets one and i
        // = 166 does not.
        const std::string comma = i + 1 < fields.size() ? "," : "";
        EXPECT_EQ(lines[i + 1], "  \"" + std::string(fields[i]->name) + "\": " + live[i] + comma);
    }
    // The loop only compares the tool with the game; this literal would catch both of them going
    // wrong in the same way.
    EXPECT_EQ(lines[1], "  \"playerName\": \"Name: Zoë \\\"the 2nd\\\"\",");
}

// The same snapshot written by another writer: the members in reverse order.
std::string ReversedLayout(const PlayerData& data) {
    // A copy, because the names are reversed here and the values below are walked backwards to
    // match. Reversing only one of them would put values under the wrong names.
    std::vector<NrbfMember> members(SaveSystem::Members().begin(), SaveSystem::Members().end());
    std::reverse(members.begin(), members.end());
    std::string out;
    NrbfWriter w(out);
    w.Header(1);
    // Library id 7 is the one the class record refers to below, just as the header's root id 1 is
    // the class's object id.
    w.Library(7, "another writer");
    w.ClassWithMembersAndTypes(1, "PlayerData", members, 7);
    for (auto it = data.values.rbegin(); it != data.values.rend(); ++it) {
        // The name points to an optional: one without a value is written as a null record, which
        // is not the same as an empty string.
        if (const auto* name = std::get_if<std::optional<std::string>>(&*it)) {
            *name ? w.String(9, **name) : w.Null();
        } else if (const bool* b = std::get_if<bool>(&*it)) {
            w.Boolean(*b);
        } else if (const double* d = std::get_if<double>(&*it)) {
            w.Double(*d);
        } else {
            // The last kind left: std::get throws if a new alternative is added to the variant
            // without a branch here.
            w.Int32(std::get<std::int32_t>(*it));
        }
    }
    w.MessageEnd();
    return out;
}

TEST_F(SaveToolTest, CheckTellsAValidSnapshotFromADamagedFile) {
    const std::string noPrevious = file + ".previous: there is no previous save\n";
    const Ran good = Save({"check", file});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, file + ": a valid snapshot, in the bytes the game writes\n" + noPrevious);

    std::string error;
    const std::optional<PlayerData> snapshot = SaveSystem::Decode(saved_, error);
    ASSERT_TRUE(snapshot) << error;
    Write(ReversedLayout(*snapshot));
    const Ran other = Save({"check", file});
    EXPECT_EQ(other.status, 0);
    EXPECT_EQ(other.out,
              file + ": a valid snapshot, in bytes other than the game's: its next save rewrites them\n" + noPrevious);

    std::string otherClass = saved_;
    // Offset 9 is the last letter of PlayerData. Replacing one letter keeps the length, so only
    // the name is wrong and the records after it still line up.
    otherClass[otherClass.find("PlayerData") + 9] = 'X';
    // The primitive kinds follow the 167 member kinds after the last name; the second is
    // goldMinePrice's Double, made an Int64 of the same size.
    std::string otherKind = saved_;
    // 13 is the length of "bossDeafeated", the last member's name, so the sum skips the name and
    // then one kind byte for each field.
    const std::size_t kinds = otherKind.find("bossDeafeated") + 13 + kSavedPlayerFieldCount;
    // Stops the test if the layout has moved, rather than letting the next line damage some other
    // byte.
    ASSERT_EQ(otherKind[kinds + 1], static_cast<char>(NrbfPrimitive::Double));
    otherKind[kinds + 1] = static_cast<char>(NrbfPrimitive::Int64);
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } damaged[] = {
        {"empty", "", "truncated"},
        {"cut in half", saved_.substr(0, saved_.size() / 2), "truncated"},
        {"without its message end", saved_.substr(0, saved_.size() - 1), "truncated"},
        {"of another class", otherClass, "the root is of class PlayerDatX, not PlayerData"},
        {"a member of another kind", otherKind, "member goldMinePrice has another type"},
        {"of another format", "{\"gold\": 1}\n", ""},
    };
    for (const auto& d : damaged) {
        Write(d.bytes);
        const Ran ran = Save({"check", file});
        EXPECT_EQ(ran.status, 1) << d.what;
        EXPECT_TRUE(ran.out.starts_with(file + ": not a valid snapshot: ")) << d.what << ": " << ran.out;
        EXPECT_NE(ran.out.find(d.reason), std::string::npos) << d.what << ": " << ran.out;
        // A check only reads: even a file it rejects must keep its bytes.
        EXPECT_EQ(Bytes(), d.bytes) << d.what;
    }

    // Too large to be a save file: a sparse file just past the limit.
    std::filesystem::resize_file(file, SaveSystem::kMaxFileBytes + 1);
    const Ran big = Save({"check", file});
    EXPECT_EQ(big.status, 1);
    EXPECT_EQ(big.out,
              file + ": not a valid snapshot: it holds 1048577 bytes, more than a save file's 1048576\n" + noPrevious);
    std::filesystem::remove(file);
    const Ran missing = Save({"check", file});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, file + ": not a valid snapshot: there is no such file\n" + noPrevious);
    // The previous save's path is the given path with ".previous" added, whatever that path names,
    // so a directory gets a second line too.
    EXPECT_EQ(Save({"check", data}).out, data + ": not a valid snapshot: it is not a regular file\n" + data +
                                             ".previous: there is no previous save\n");
}

// The previous save, which the game loads when the save cannot be, is checked too; the status
// is the save's.
TEST_F(SaveToolTest, CheckReportsOnTheSaveAndThePrevious) {
    const std::string previous = file + ".previous";
    std::ofstream(previous, std::ios::binary) << saved_;
    Write(saved_.substr(0, 100));
    Ran ran = Save({"check", file});
    EXPECT_EQ(ran.status, 1);
    // The file is cut at 100 bytes but the message names byte 92: the position is not the file's
    // length, and it shifts if the start of the layout changes.
    EXPECT_EQ(ran.out, file + ": not a valid snapshot: truncated at byte 92\n" + previous +
                           ": a valid snapshot, in the bytes the game writes\n");
    Write(saved_);
    std::ofstream(previous, std::ios::binary) << "junk";
    // The roles are now swapped: a sound save beside a junk previous one still gives status 0.
    ran = Save({"check", file});
    EXPECT_EQ(ran.status, 0);
    EXPECT_TRUE(ran.out.ends_with(previous + ": not a valid snapshot: no stream header at byte 1\n")) << ran.out;
}

TEST_F(SaveToolTest, SetWritesWhatTheGameThenLoads) {
    const struct {
        const char* field;
        const char* value;
        const char* loaded;  // as `get` prints it
    } edits[] = {
        {"playerName", " \"Name: Ünal \\u00e9\\t\\\"x\\\"\" ", "\"Name: Ünal é\\t\\\"x\\\"\""},
        {"bookOfLife", "-inf", "-inf"},
        {"fireGodPillPrice", "1e300", "1e+300"},
        {"bossDeafeated", "-2147483648", "-2147483648"},
        {"millionGold", "false", "false"},
        {"billionGold", "true", "true"},
    };
    std::string gets;
    std::string expected;
    for (const auto& e : edits) {
        // Each edit is a run of its own on the file the last one wrote, so the final load also
        // shows that later edits keep the earlier ones.
        const Ran ran = Save({"set", file, e.field, e.value});
        EXPECT_EQ(ran.status, 0) << e.field << ": " << ran.err;
        EXPECT_EQ(ran.out + ran.err, "") << e.field;
        gets += "get Player." + std::string(e.field) + "\n";
        expected += std::string(e.loaded) + "\n";
    }
    // Written atomically as the game writes: nothing left beside the file but the save it replaced.
    EXPECT_EQ(Listing(data), (std::vector<std::string>{"player136.tovak", "player136.tovak.previous"}));
    EXPECT_EQ(Save({"check", file}).status, 0);
    EXPECT_EQ(Play(data, gets), expected);

    const Ran shown = Save({"show", file});
    // JSON has no number for infinity, so `show` puts it in quotes where `get` prints it bare.
    EXPECT_NE(shown.out.find("\n  \"bookOfLife\": \"-inf\",\n"), std::string::npos) << shown.out;

    // Without quotes, null clears the name; the game then prints it bare, while a string would
    // come back quoted.
    EXPECT_EQ(Save({"set", file, "playerName", "null"}).status, 0);
    EXPECT_EQ(Play(data, "get Player.playerName\n"), "null\n");
}

TEST_F(SaveToolTest, SetRefusesAMistakeAndLeavesTheFileAsItWas) {
    // Among the cases: too few words, too many and an unknown verb; a name in the wrong case;
    // 2147483648, one past the largest 32-bit integer; a name without its JSON quotes; and half of
    // a surrogate pair, which is no character.
    const struct {
        std::vector<std::string> words;
        const char* message;
    } mistakes[] = {
        {{"set", file, "gold"}, "usage: tapforge save"},
        {{"set", file, "gold", "1", "2"}, "usage: tapforge save"},
        {{"unset", file, "gold", "1"}, "usage: tapforge save"},
        {{"set", file, "Gold", "1"}, "unknown field Gold"},
        {{"set", file, "heavyShieldEquipedStoredValue", "true"},
         "heavyShieldEquipedStoredValue is not kept in the save file"},
        {{"set", file, "gold", "12x"}, "bad value 12x for gold, which takes a number"},
        {{"set", file, "gold", ""}, "bad value  for gold"},
        {{"set", file, "bossDeafeated", "2147483648"},
         "bad value 2147483648 for bossDeafeated, which takes a whole number"},
        {{"set", file, "bossDeafeated", "1.5"}, "which takes a whole number"},
        {{"set", file, "soundState", "1"}, "bad value 1 for soundState, which takes true or false"},
        {{"set", file, "playerName", "Hero"}, "bad value Hero for playerName, which takes a JSON string"},
        {{"set", file, "playerName", "\"Name: \\ud800\""}, "bad value"},
    };
    const std::vector<std::string> before = Listing(data);
    for (const auto& m : mistakes) {
        const Ran ran = Save(m.words);
        // Status 2 is for a mistake in the words, while 1, further down, is for a file that holds
        // no snapshot.
        EXPECT_EQ(ran.status, 2) << m.message;
        EXPECT_NE(ran.err.find(m.message), std::string::npos) << ran.err;
        EXPECT_EQ(Bytes(), saved_) << m.message;
    }
    // Refused edits must also leave no temporary file and no previous save behind.
    EXPECT_EQ(Listing(data), before);

    // A good edit of a file that holds no snapshot leaves it too.
    const std::string damaged = saved_.substr(0, 300);
    Write(damaged);
    // Field and value are both good here, so the refusal can only come from the file.
    const Ran ran = Save({"set", file, "gold", "5"});
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.err.find("holds no valid snapshot, so it is left as it is: truncated"), std::string::npos) << ran.err;
    EXPECT_EQ(Bytes(), damaged);
    EXPECT_EQ(Save({"show", file}).status, 1);
}

}  // namespace
}  // namespace tf
