// The simulator's command line and what it leaves behind: the table, the CSV file and the chart.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "TestSupport.h"
#include "base/Files.h"
#include "sim/Simulator.h"

namespace tf {
namespace {

// The words are taken by value because the parser is handed mutable char pointers, as main gets
// them. Each pointer leads into a string of this copy, so the vector must not change once args is
// filled. No program name comes first: the list starts at the first option.
std::optional<SimulatorOptions> Parse(std::vector<std::string> words, std::string& error) {
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    return ParseSimulatorOptions(args, error);
}

TEST(SimulatorOptionsTest, ReadsTheArgumentsAndRefusesMistakes) {
    std::string error;
    const auto o = Parse({"--strategy", "idler", "--hours", "168", "--seed", "7", "--out", "charts", "--rate", "2.5",
                          "--fps", "20", "--clock", "23:30", "--data-dir", "game"},
                         error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(o->strategy->name, "idler");
    EXPECT_EQ(o->hours, 168.0);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->outDir, "charts");
    EXPECT_EQ(o->tapsPerSecond, 2.5);
    EXPECT_EQ(o->framesPerSecond, 20);
    EXPECT_EQ(o->clock.hour, 23);
    EXPECT_EQ(o->dataDir, "game");

    // Each row pairs a command line with the start of the message it must give. The limit on the
    // rate follows the frame rate: 20 / 3 = 6.67 refuses 6.7 although no --fps is given, and 10 /
    // 3 = 3.33 refuses even the default rate.
    const struct {
        std::vector<std::string> words;
        const char* says;
    } mistakes[] = {
        {{"--hours", "1"}, "--strategy and --hours are needed"},
        {{"--strategy", "tapper"}, "--strategy and --hours are needed"},
        {{"--strategy", "cheater", "--hours", "1"}, "no strategy cheater; the strategies are:\n  tapper: "},
        {{"--strategy", "tapper", "--hours", "0"}, "--hours needs"},
        {{"--strategy", "tapper", "--hours", "nan"}, "--hours needs"},
        {{"--strategy", "tapper", "--hours", "1e9"}, "--hours needs"},
        {{"--strategy", "tapper", "--hours", "1", "--rate", "6.7"}, "--rate is at most a third of --fps (6.67)"},
        {{"--strategy", "tapper", "--hours", "1", "--fps", "10"}, "--rate is at most a third of --fps (3.33)"},
        {{"--strategy", "tapper", "--hours", "1", "--rate", "-1"}, "--rate needs"},
        {{"--strategy", "tapper", "--hours", "1", "--fps", "25"}, "--fps is 10, 20, 30 or 60"},
        {{"--strategy", "tapper", "--hours", "1", "--clock", "25:00"}, "--clock needs"},
        {{"--strategy", "tapper", "--hours"}, "--hours needs a value"},
        {{"--strategy", "tapper", "--hours", "1", "--fast", "yes"}, "unknown argument --fast"},
    };
    for (const auto& m : mistakes) {
        // Without this a message left by the row before could pass for this row's own.
        error.clear();
        EXPECT_FALSE(Parse(m.words, error).has_value()) << m.says;
        // rfind with position 0 matches only at the very start, so the message may go on after the
        // expected words, as the list of strategies does.
        EXPECT_EQ(error.rfind(m.says, 0), 0u) << error;
    }
}

// Builds a sample whose texts differ from its numbers, so a test can tell which of the two an
// output uses: the table shows 1.50K where the CSV file has the gold itself. The quotes in the
// rank are there to make the CSV writer escape them.
SimulatorSample At(double hours, double level, double attack, int reincarnations) {
    SimulatorSample s;
    s.seconds = hours * 3600;
    s.level = level;
    s.attack = attack;
    s.gold = level * 10;
    s.diamonds = reincarnations * 400;
    s.reincarnations = reincarnations;
    s.rank = "BRONZE \"3\"";
    s.goldText = "1.50K";
    s.attackText = "12";
    return s;
}

TEST(SimulatorReportTest, GameTimeReadsAsHoursAndMinutesThenDays) {
    EXPECT_EQ(SimulatorReport::TimeText(0), "0:00");
    // 59.9 minutes round up to the next whole minute, and the carry reaches the hour: 1:00, not
    // 0:59 or 0:60.
    EXPECT_EQ(SimulatorReport::TimeText(59.9 * 60), "1:00");
    EXPECT_EQ(SimulatorReport::TimeText(13 * 3600 + 5 * 60), "13:05");
    EXPECT_EQ(SimulatorReport::TimeText(52 * 3600), "2d 04:00");
    EXPECT_EQ(SimulatorReport::TimeText(7 * 86400), "7d 00:00");
}

TEST(SimulatorReportTest, WritesATableACsvFileAndAChart) {
    SimulatorReport report;
    // 151 samples, a minute apart. The level climbs to 198 at minute 99, then drops to 0 at minute
    // 100 with the one reincarnation and ends at 50. The attack grows by ten decades an hour, so
    // it ends at 1e25. The levels of 0 also put a value without a logarithm on the chart's log
    // scale.
    for (int minute = 0; minute <= 150; ++minute) {
        const double h = minute / 60.0;
        report.Add(At(h, minute < 100 ? minute * 2 : minute - 100, std::pow(10.0, h * 10), minute < 100 ? 0 : 1));
    }
    test::TempDir dir;

    // A row at every hour and the last one.
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    report.PrintTable(out, 3600);
    // The stream must be closed before text and size are read, since open_memstream brings them up
    // to date only on a flush or a close. The buffer then belongs to the caller, hence the free.
    std::fclose(out);
    const std::string table(text, size);
    std::free(text);
    // Five lines: the heading, the rows at 0:00, 1:00 and 2:00, and the last sample at 2:30, which
    // falls on no full hour.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 5) << table;
    EXPECT_NE(table.find("     time    level        gold      attack  rank"), std::string::npos) << table;
    EXPECT_NE(table.find("\n     2:00       20"), std::string::npos) << table;
    EXPECT_NE(table.find("\n     2:30       50       1.50K          12  BRONZE \"3\"                400               1\n"),
              std::string::npos)
        << table;

    std::string error;
    ASSERT_TRUE(report.WriteCsv(dir.path() + "/play.csv", error)) << error;
    const std::string csv = ReadWholeFile(dir.path() + "/play.csv", 1 << 20).value_or("");
    // The inner find stops at the end of the heading and the outer one at the end of the first
    // row, so exactly two lines are compared. A quote inside a quoted field is written twice.
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1),
              "hours,level,gold,attack,rank,diamonds,reincarnations\n0.0000,0,0,1,\"BRONZE \"\"3\"\"\",0,0\n");
    EXPECT_NE(csv.find("\n2.5000,50,500,1e+25,\"BRONZE \"\"3\"\"\",400,1\n"), std::string::npos) << csv;

    ASSERT_TRUE(report.WriteChart(dir.path() + "/play.svg", "tapforge: <tapper>", error)) << error;
    const std::string svg = ReadWholeFile(dir.path() + "/play.svg", 1 << 20).value_or("");
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("tapforge: &lt;tapper&gt;"), std::string::npos);
    EXPECT_NE(svg.find(">level (log scale)<"), std::string::npos);
    EXPECT_NE(svg.find(">attack (log scale)<"), std::string::npos);
    // Up to the attack's 25 decades, every third labelled.
    EXPECT_NE(svg.find(">1e24<"), std::string::npos);
    EXPECT_EQ(svg.find(">1e27<"), std::string::npos);
    std::size_t lines = 0;
    // Searching again from at + 1 counts every mark, not just the first.
    for (std::size_t at = svg.find("class=\"reborn\""); at != std::string::npos; at = svg.find("class=\"reborn\"", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 2u) << "the reincarnation, in each panel";
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");

    // 151 samples are few enough for a plain line, so no band of ranges is drawn.
    EXPECT_EQ(svg.find("class=\"band\""), std::string::npos);

    // A missing directory is reported as a failure, not created, and a report without samples has
    // nothing to chart.
    EXPECT_FALSE(report.WriteCsv(dir.path() + "/missing/play.csv", error));
    EXPECT_FALSE(SimulatorReport().WriteChart(dir.path() + "/empty.svg", "", error));
}

// A week of quick reincarnations: too many samples for a line through each, too many
// reincarnations for a mark each.
TEST(SimulatorReportTest, ACrowdedChartShowsTheRangeOfEachUnitOfTime) {
    SimulatorReport report;
    // 10081 samples over seven days. Level and attack start again every ten minutes, and the count
    // of reincarnations ends at 10080 / 10 = 1008, the number the chart must state in place of the
    // marks.
    for (int minute = 0; minute <= 7 * 24 * 60; ++minute) {
        report.Add(At(minute / 60.0, minute % 10 * 20, std::pow(10.0, minute % 10), minute / 10));
    }
    test::TempDir dir;
    std::string error;
    ASSERT_TRUE(report.WriteChart(dir.path() + "/week.svg", "a week", error)) << error;
    // A file that cannot be read becomes an empty text, which fails the searches for the note and
    // the band below.
    const std::string svg = ReadWholeFile(dir.path() + "/week.svg", 1 << 22).value_or("");
    EXPECT_NE(svg.find(">1008 reincarnations, too many to mark each<"), std::string::npos);
    EXPECT_EQ(svg.find("class=\"reborn\""), std::string::npos);
    EXPECT_NE(svg.find("<polygon class=\"band\""), std::string::npos);
    EXPECT_LT(svg.size(), 200000u) << "a unit of width holds a dozen samples, drawn as one";
}

}  // namespace
}  // namespace tf
