/*
 * Plays the whole game without a window, driven by a scripted player, and reports how it went as a
 * table, a CSV file and an SVG chart. RunSimulator parses the arguments, claims a data directory
 * and hands both to Simulator::Play, whose loop steps game time in frames. The loop alternates
 * between visits, when an Engine exists and runs frames, and absences, when engine_ is null and
 * only the frame counter jumps ahead. The player outlives each engine and is attached anew to the
 * next one, while the data directory stays the same for all of them. Samples gathered along the
 * way fill the report, which is printed and written even when play stops early on a problem.
 */
#include "sim/Simulator.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "base/Files.h"
#include "base/NumberText.h"
#include "base/ParseNumber.h"
#include "economy/PlayerStats.h"
#include "play/Game.h"
#include "play/NameLookup.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"

namespace tf {

namespace {

// Ten years is far beyond what anyone waits for, and keeps the frame count well inside a long long.
constexpr double kMostHours = 24.0 * 3650.0;

constexpr const char* kSimulateUsage =
    "usage: tapforge simulate --strategy NAME --hours H [--seed N] [--out DIR] [--rate TAPS]\n"
    "                         [--fps 10|20|30|60] [--clock HH:MM] [--data-dir DIR]\n";

std::string StrategyList() {
    std::string list;
    for (const SimulatorStrategy& s : SimulatorStrategies()) list += "  " + std::string(s.name) + ": " + std::string(s.about) + "\n";
    return list;
}

// A row of the table every so often, about two dozen rows in all.
double TableStep(double hours) {
    // Hours between rows, finest first; the first that gives at most 24 rows wins. For 100 hours,
    // 3 would give 33 rows and is passed over, 8 gives 12.5, so the step is 8 * 3600 = 28800
    // seconds.
    const double steps[] = {1.0 / 6, 0.5, 1, 3, 8, 24, 24 * 7, 24 * 30};
    for (double s : steps) {
        if (hours / s <= 24.0) return s * 3600.0;
    }
    // Reached only above 17280 hours, 24 rows of 30 days; the longest run allowed, 87600 hours,
    // then has ten yearly rows.
    return 24.0 * 365 * 3600.0;
}

// A fresh directory for the game's files, in memory where the system offers it: every purchase
// saves and flushes the save file, which on a disk would take longer than the play.
std::optional<std::string> MakeTemporaryDirectory() {
    // The error code overloads keep a failed lookup from throwing; the failure then shows up in
    // mkdtemp.
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                                : std::filesystem::temp_directory_path(ec);
    std::string pattern = (base / "tapforge-simulate-XXXXXX").string();
    // mkdtemp makes the directory and writes its real name over the X's in place, so pattern is
    // the finished path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return pattern;
}

}  // namespace

// Arguments come strictly in pairs, a name and its value, in whatever order; a repeated one
// overrides the earlier. On failure nothing is returned and error holds the reason, without the
// program's name, which the caller puts in front.
std::optional<SimulatorOptions> ParseSimulatorOptions(std::span<char* const> args, std::string& error) {
    SimulatorOptions o;
    bool hours = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (i + 1 >= args.size()) {
            error = std::string(arg) + (arg.rfind("--", 0) == 0 ? " needs a value" : ": unknown argument");
            return std::nullopt;
        }
        const std::string_view value = args[++i];
        if (arg == "--strategy") {
            o.strategy = FindSimulatorStrategy(value);
            if (o.strategy == nullptr) {
                error = "no strategy " + std::string(value) + "; the strategies are:\n" + StrategyList();
                return std::nullopt;
            }
        } else if (arg == "--hours") {
            // Written as not above 0, so that a NaN, which fails every comparison, is refused as
            // well; infinity falls to the upper bound.
            if (!ParseNumber(value, o.hours) || !(o.hours > 0.0) || o.hours > kMostHours) {
                error = "--hours needs a number of hours above 0 and at most " + FormatDefault(kMostHours);
                return std::nullopt;
            }
            hours = true;
        } else if (arg == "--seed") {
            if (!ParseNumber(value, o.seed)) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
        } else if (arg == "--out") {
            o.outDir = value;
        } else if (arg == "--rate") {
            if (!ParseNumber(value, o.tapsPerSecond) || !(o.tapsPerSecond > 0.0)) {
                error = "--rate needs taps a second above 0";
                return std::nullopt;
            }
        } else if (arg == "--fps") {
            if (!ParseNumber(value, o.framesPerSecond) ||
                std::find(std::begin(Simulator::kFrameRates), std::end(Simulator::kFrameRates), o.framesPerSecond) ==
                    std::end(Simulator::kFrameRates)) {
                error = "--fps is 10, 20, 30 or 60";
                return std::nullopt;
            }
        } else if (arg == "--clock") {
            if (!ParseClockTime(std::string(value).c_str(), o.clock)) {
                error = "--clock needs a time HH:MM";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            o.dataDir = value;
        } else {
            error = "unknown argument " + std::string(arg);
            return std::nullopt;
        }
    }
    // Checks involving more than one argument wait until all are read, since their order is free.
    // The hours flag tells a given value from the default.
    if (o.strategy == nullptr || !hours) {
        error = "--strategy and --hours are needed; the strategies are:\n" + StrategyList();
        return std::nullopt;
    }
    // Three frames or more between taps: a boss that a tap kills is replaced two frames later
    // (its kill is counted twice), and a tap before that would find it dead and strike nothing.
    if (o.tapsPerSecond * 3 > o.framesPerSecond) {
        // The limit is shown to two decimals: 20 frames a second allow 6.67 taps.
        error = "--rate is at most a third of --fps (" + FormatFixed(o.framesPerSecond / 3.0, 2) + ")";
        return std::nullopt;
    }
    return o;
}

// Returns the process's exit status: 0 when all went well, 2 for bad arguments or a data directory
// that could not be claimed, 1 when playing or writing failed.
int RunSimulator(std::span<char* const> args) {
    std::string error;
    const auto options = ParseSimulatorOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "tapforge simulate: %s\n%s", error.c_str(), kSimulateUsage);
        return 2;
    }
    const std::optional<std::string> temporary = options->dataDir ? std::nullopt : MakeTemporaryDirectory();
    if (!options->dataDir && !temporary) {
        std::fprintf(stderr, "tapforge simulate: cannot make a temporary directory for the game's files\n");
        return 1;
    }
    const std::string dataDir = options->dataDir.value_or(temporary.value_or(""));
    // Held in a local until the function returns, so the claim covers the whole play and the
    // removal of a temporary directory too.
    const auto claim = ClaimDataDirectory(dataDir, "tapforge simulate");
    int status = 0;
    if (!claim) {
        status = 2;
    } else if (!EnsureDirectory(options->outDir)) {
        std::fprintf(stderr, "tapforge simulate: cannot make the directory %s\n", options->outDir.c_str());
        status = 1;
    } else {
        // Lives only inside this branch: the simulator, and any engine it holds, is gone before
        // the temporary directory is deleted below.
        Simulator simulator(*options, dataDir);
        const bool played = simulator.Play(error);
        const SimulatorReport& report = simulator.report();
        report.PrintTable(stdout, TableStep(options->hours));
        const SimulatorPlayer& player = simulator.player();
        const double compute = simulator.computeSeconds();
        std::printf("%s: %s of play in %lld frames of %s s, computed in %s s (%s frames a second); %lld taps, "
                    "%lld purchases, %d reincarnations, %s offline gold collected\n",
                    std::string(options->strategy->name).c_str(), SimulatorReport::TimeText(options->hours * 3600).c_str(),
                    simulator.frames(), FormatDefault(1.0 / options->framesPerSecond).c_str(), FormatFixed(compute, 2).c_str(),
                    FormatFixed(compute > 0 ? static_cast<double>(simulator.frames()) / compute : 0.0, 0).c_str(),
                    player.taps(), player.purchases(), player.reincarnations(),
                    FormatDefault(std::round(player.offlineGold())).c_str());
        // A problem during play doesn't end the function: the table above and the files below
        // still show the play up to that point.
        if (!played) {
            std::fprintf(stderr, "tapforge simulate: %s\n", error.c_str());
            status = 1;
        }
        const std::string stem = options->outDir + "/" + std::string(options->strategy->name);
        const std::string title = "tapforge: " + std::string(options->strategy->name) + ", " +
                                  SimulatorReport::TimeText(options->hours * 3600) + " of play, seed " +
                                  std::to_string(options->seed);
        // The chart is not tried once the CSV has failed, so error holds the first failure.
        if (!report.WriteCsv(stem + ".csv", error) || !report.WriteChart(stem + ".svg", title, error)) {
            std::fprintf(stderr, "tapforge simulate: %s\n", error.c_str());
            status = 1;
        } else {
            std::printf("wrote %s.csv and %s.svg\n", stem.c_str(), stem.c_str());
        }
    }
    // Only a directory made here is removed; one given with --data-dir keeps its files. A failed
    // removal is ignored and leaves the status as it was.
    if (temporary) {
        std::error_code ec;
        std::filesystem::remove_all(*temporary, ec);
    }
    return status;
}

// The later initialisers read options_, not the moved-from parameter, so options_ must stay
// declared before player_ and step_. A strategy that doesn't tap gets a rate of 0, whatever --rate
// says.
Simulator::Simulator(SimulatorOptions options, std::string dataDir)
    : options_(std::move(options)),
      dataDir_(std::move(dataDir)),
      player_(*options_.strategy, options_.strategy->taps ? options_.tapsPerSecond : 0.0, "Simulated"),
      step_(1.0f / static_cast<float>(options_.framesPerSecond)),
      terminal_(::isatty(STDERR_FILENO) == 1) {}

Simulator::~Simulator() = default;

// Two counters run here: now_ is game time in frames and includes absences, frames_ counts only
// frames the engine ran. Returns false with the reason in error when the player reports a problem.
bool Simulator::Play(std::string& error) {
    started_ = std::chrono::steady_clock::now();
    lastProgress_ = started_;
    // Times are kept as whole frames so that no rounding adds up over long runs. At 30 frames a
    // second a minute is 1800 frames and two hours end at 216000.
    const long long fps = options_.framesPerSecond;
    const long long minute = 60 * fps;
    const auto end = static_cast<long long>(std::llround(options_.hours * 3600.0 * static_cast<double>(fps)));
    const SimulatorStrategy& strategy = *options_.strategy;
    const auto visit = static_cast<long long>(std::llround(strategy.visitMinutes * static_cast<double>(minute)));
    // Counted from the start of one visit to the start of the next, so the visit is part of it:
    // with 5-minute visits every 4 hours at 30 frames a second, 9000 of 432000 frames are played.
    // Zero means the player never leaves.
    const auto period = static_cast<long long>(std::llround(strategy.awayHours * 60.0 * static_cast<double>(minute)));
    long long nextSample = 0;
    long long nextVisit = 0;
    bool ok = true;
    while (now_ < end) {
        if (engine_ == nullptr) {
            // Away: no frame runs; the table and the chart show the game as it was left.
            const long long back = std::min(nextVisit, end);
            // Repeats the last sample for each minute away, the minute of return included;
            // nextSample then lies past it, so that minute isn't sampled twice. The first pass has
            // no samples to repeat and goes straight to starting a run.
            while (nextSample <= back && nextSample < end && !report_.samples().empty()) {
                SimulatorSample same = report_.samples().back();
                same.seconds = static_cast<double>(nextSample) / static_cast<double>(fps);
                report_.Add(std::move(same));
                nextSample += minute;
            }
            now_ = back;
            if (now_ >= end) break;
            StartRun();
            nextVisit = now_ + period;
        }
        // Sampled before the frame runs, so the first sample shows the game at 0 seconds, just
        // started.
        if (now_ >= nextSample) {
            Sample();
            nextSample += minute;
        }
        player_.BeforeFrame(step_);
        engine_->RunFrame(step_);
        ++frames_;
        ++now_;
        FollowClock();
        // The player thinks once per second of game time, counted from the start of this visit,
        // after the frame and the clock have moved on.
        if ((now_ - runStart_) % fps == 0) player_.Think();
        // Leaving the loop here keeps the engine, so the code below still takes a last sample and
        // closes the run properly.
        if (!player_.problem().empty()) {
            error = player_.problem() + " (at " + SimulatorReport::TimeText(Seconds(now_)) + " of play)";
            ok = false;
            break;
        }
        if (period > 0 && now_ - runStart_ >= visit) EndRun();
        // Looks at progress every 1024 frames, which spares the other frames a reading of the
        // system clock.
        if ((frames_ & 1023) == 0) ShowProgress(false);
    }
    if (engine_ != nullptr) {
        // Sample reads the engine's components, so it must come before EndRun destroys them.
        Sample();
        EndRun();
    } else if (!report_.samples().empty() && report_.samples().back().seconds < Seconds(end)) {
        SimulatorSample same = report_.samples().back();  // the end, away from the game
        same.seconds = Seconds(end);
        report_.Add(std::move(same));
    }
    computeSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    ShowProgress(true);
    return ok;
}

// Starts a visit with a new engine over the same data directory. Each run's seed is one above the
// previous run's, so visits differ from each other yet the whole simulation follows from --seed.
void Simulator::StartRun() {
    engine_ = std::make_unique<Engine>();
    GameStart start;
    start.dataDir = dataDir_;
    start.seed = options_.seed + static_cast<std::uint64_t>(runs_++);
    StartGame(*engine_, start);
    runStart_ = now_;
    // No minute of the day is -1, so FollowClock is sure to set the new engine's clock.
    shownMinute_ = -1;
    FollowClock();
    player_.Attach(*engine_);
}

void Simulator::EndRun() {
    // The player puts the phone away, which the game hears as a focus loss, and later closes it.
    engine_->SetFocus(false);
    engine_->Quit();
    // A null engine_ is what tells Play that the player is away.
    engine_.reset();
}

double Simulator::Seconds(long long frames) const {
    return static_cast<double>(frames) / static_cast<double>(options_.framesPerSecond);
}

void Simulator::FollowClock() {
    // Game time is added to the starting time and wraps at midnight: with --clock 22:30, 96
    // minutes in gives 1350 + 96 = 1446, which is minute 6, 00:06. Time away counts too, as now_
    // includes it.
    const long long minutes = now_ / (60LL * options_.framesPerSecond) + options_.clock.hour * 60 + options_.clock.minute;
    const int minute = static_cast<int>(minutes % (24 * 60));
    if (minute == shownMinute_) return;
    shownMinute_ = minute;
    engine_->clock().Set({minute / 60, minute % 60});
}

void Simulator::Sample() {
    // Begins as a copy of the last sample, so whatever can't be read now, such as a missing Player
    // or rank label, keeps its previous value instead of dropping to zero.
    SimulatorSample s = report_.samples().empty() ? SimulatorSample{} : report_.samples().back();
    s.seconds = Seconds(now_);
    s.reincarnations = player_.reincarnations();
    if (const auto* p = dynamic_cast<const Player*>(engine_->FindComponent("Player"))) {
        s.level = p->level;
        s.gold = p->gold;
        s.attack = p->playerAttack;
        s.diamonds = p->diamond;
        if (const CurrencyConverter* converter = CurrencyConverter::Instance()) {
            s.goldText = converter->GetCurrencyIntoString(s.gold, false, false);
            s.attackText = converter->GetCurrencyIntoString(s.attack, false, false);
        }
    }
    if (const auto* stats = dynamic_cast<const PlayerStats*>(engine_->FindComponent(PlayerStats::Names::kClass))) {
        if (stats->playerAdventurerRank != nullptr) s.rank = stats->playerAdventurerRank->text();
    }
    report_.Add(std::move(s));
}

void Simulator::ShowProgress(bool last) {
    // Progress goes to stderr, and only when that is a terminal, so redirected output gets no
    // control codes. Updates come at most every 200 milliseconds, except the last call, which
    // always goes through and erases the line.
    if (!terminal_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!last && now - lastProgress_ < std::chrono::milliseconds(200)) return;
    lastProgress_ = now;
    if (last) {
        std::fputs("\r\033[K", stderr);
        return;
    }
    const double level = report_.samples().empty() ? 0.0 : report_.samples().back().level;
    std::fprintf(stderr, "\r\033[K%s: %s of %s played, level %s, %s s", std::string(options_.strategy->name).c_str(),
                 SimulatorReport::TimeText(Seconds(now_)).c_str(),
                 SimulatorReport::TimeText(options_.hours * 3600).c_str(), FormatDefault(level).c_str(),
                 FormatFixed(std::chrono::duration<double>(now - started_).count(), 1).c_str());
    std::fflush(stderr);
}

}  // namespace tf
