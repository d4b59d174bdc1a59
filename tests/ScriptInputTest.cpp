// Script input that scripted play must refuse cleanly: a script that cannot be read, lines too
// long to keep, texts that are not UTF-8. Words a command does not take are in the scenario
// tests/scenarios/driver_commands.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <streambuf>

#include "TestSupport.h"
#include "state/Player.h"

namespace tf {
namespace {

// A script that cannot be read ends the run with status 2 and says why, whether it is named or
// comes on standard input; nothing is run.
TEST(ScriptInputTest, AScriptThatCannotBeReadExitsWithTwoAndTheReason) {
    test::TempDir dir;
    const std::string folder = dir.path() + "/folder";
    std::filesystem::create_directory(folder);
    const struct {
        std::string script;  // the --script word, none when empty
        std::string input;
        const char* reason;
    } cases[] = {
        {folder, "/dev/null", "Is a directory"},
        {dir.path() + "/missing", "/dev/null", "No such file or directory"},
        {"-", folder, "Is a directory"},
        {"", folder, "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("--script " + c.script + " < " + c.input);
        std::vector<std::string> words{"--headless", "--data-dir", dir.path()};
        if (!c.script.empty()) words.insert(words.end(), {"--script", c.script});
        const test::Ran o = test::RunBinary(words, dir.path(), {.input = c.input});
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("cannot read the script"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(c.reason), std::string::npos) << o.err;
    }
}

class ScriptLineTest : public test::GameTest {};

// One error line that quotes only the line's start, and the script goes on.
TEST_F(ScriptLineTest, ALineOverOneMebibyteIsRefusedWithOneShortLine) {
    Open();
    const auto printed = Script({"get " + std::string(ScriptRunner::kMaxLineBytes, 'x'), "scene",
                                 "get " + std::string(ScriptRunner::kMaxLineBytes - 4, 'x')});
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0].rfind("error: a line longer than 1048576 bytes: \"get xxx", 0), 0u) << printed[0].substr(0, 80);
    EXPECT_LT(printed[0].size(), 120u);
    EXPECT_EQ(printed[1], "2");
    EXPECT_EQ(printed[2].rfind("error: a name is CLASS.FIELD", 0), 0u);  // at the limit: read as usual
}

// An endless stream of one line: "get xxx..." with no line break for 96 MiB, then a command.
class EndlessLine : public std::streambuf {
public:
    EndlessLine() { setg(chunk_, chunk_, chunk_); }

protected:
    int_type underflow() override {
        if (left_ == 0) {
            if (tailDone_) return traits_type::eof();
            tailDone_ = true;
            static char tail[] = "\nscene\n";
            setg(tail, tail, tail + 7);
            return traits_type::to_int_type(*gptr());
        }
        std::fill(std::begin(chunk_), std::end(chunk_), 'x');
        if (first_) std::copy_n("get ", 4, chunk_);
        first_ = false;
        const std::size_t n = std::min(left_, sizeof chunk_);
        left_ -= n;
        setg(chunk_, chunk_, chunk_ + n);
        return traits_type::to_int_type(*gptr());
    }

private:
    char chunk_[1 << 16];
    std::size_t left_ = std::size_t{96} << 20;
    bool first_ = true;
    bool tailDone_ = false;
};

long PeakKilobytes() {
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(ScriptLineTest, AnEndlessLineTakesNoMoreMemoryThanTheLimit) {
    Open();
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    EndlessLine endless;
    std::istream in(&endless);
    const long before = PeakKilobytes();
    int status = 0;
    {
        ScriptRunner runner(engine, out);
        status = runner.Run(in);
    }
    const long grown = PeakKilobytes() - before;
    std::fclose(out);
    const std::string printed(buffer, size);
    std::free(buffer);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(printed.substr(printed.find('\n') + 1), "2\n");
    EXPECT_LT(printed.find('\n'), 120u);
    EXPECT_LT(grown, 48 * 1024) << "kilobytes";
}

// Texts are held as UTF-8 whatever bytes a script gives them.
TEST_F(ScriptLineTest, ATextThatIsNotUtf8IsSetMended) {
    Open();
    EXPECT_TRUE(Script({"set Player.playerName \"Name: \xFF\xC0\xAF!\""}).empty());
    EXPECT_EQ(Get<Player>("Player").playerName, "Name: \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!");
}

// Answers are JSON, so UTF-8: a log line of other bytes (a path, say) shows U+FFFD for them.
TEST_F(ScriptLineTest, AnswersAreUtf8WhateverTheyQuote) {
    engine.log().Error("cannot open /tmp/\xFF\xFE");
    EXPECT_EQ(Script({"log"}), std::vector<std::string>{"[\"cannot open /tmp/\xEF\xBF\xBD\xEF\xBF\xBD\"]"});
}

// `dump player` is one JSON object whatever a field holds: a number that is not finite is given
// as the string of its form, as `save show` gives it, and `set` takes that form back.
TEST_F(ScriptLineTest, DumpPlayerIsJsonWhenANumberIsNotFinite) {
    Open();
    const std::vector<std::string> dumped = Script({"set Player.gold nan", "set Player.diamond -nan",
                                                    "set Player.level inf", "set Player.playerAttack -inf",
                                                    "dump player"});
    ASSERT_EQ(dumped.size(), 1u);
    const std::string& line = dumped[0];
    for (const char* part : {"\"gold\":\"nan\"", "\"diamond\":\"-nan\"", "\"level\":\"inf\"",
                             "\"playerAttack\":\"-inf\""}) {
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    }
    // Every other value stays a bare JSON value.
    EXPECT_NE(line.find("\"bossDeafeated\":0"), std::string::npos) << line;
    for (const char* bare : {":nan", ":-nan", ":inf", ":-inf"}) {
        EXPECT_EQ(line.find(bare), std::string::npos) << bare << " in " << line;
    }
}

}  // namespace
}  // namespace tf
