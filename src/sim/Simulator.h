#pragma once
// `tapforge simulate`: plays the real game headless for hours of game time with a named
// strategy, at a fixed frame step, and reports the progression as a table, CSV and an SVG chart.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/Clock.h"
#include "engine/Engine.h"
#include "sim/SimulatorPlayer.h"
#include "sim/SimulatorReport.h"

namespace tf {

struct SimulatorOptions {
    const SimulatorStrategy* strategy = nullptr;
    double hours = 0.0;
    std::uint64_t seed = 1;
    std::string outDir = ".";
    double tapsPerSecond = 5.0;
    int framesPerSecond = 20;
    ClockTime clock{12, 0};
    std::optional<std::string> dataDir;  // a fresh temporary one when not given
};

// Reads the arguments after "simulate"; on a mistake returns nothing and sets error.
std::optional<SimulatorOptions> ParseSimulatorOptions(std::span<char* const> args, std::string& error);

// The command: 0 when the play and its files are done, 1 when the game could not be played
// through or a file not written, 2 for a mistake in the arguments.
int RunSimulator(std::span<char* const> args);

class Simulator {
public:
    // The frame rates offered: at each the hero's strike every 0.6 s and the income every 1 s
    // fall on whole frames of the 32-bit float step (at 60 the income comes every 61st frame,
    // as in the window). 20 is the default: the lowest at which five taps a second play as they
    // do at 60 (at 10, a tap two frames after a boss's death finds it dead).
    static constexpr int kFrameRates[] = {10, 20, 30, 60};

    Simulator(SimulatorOptions options, std::string dataDir);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Plays the whole time; false, with the reason, when the game could not be played through.
    bool Play(std::string& error);

    const SimulatorReport& report() const { return report_; }
    const SimulatorPlayer& player() const { return player_; }
    long long frames() const { return frames_; }
    double computeSeconds() const { return computeSeconds_; }

private:
    void StartRun();
    void EndRun();
    void Sample();
    void FollowClock();
    double Seconds(long long frames) const;
    void ShowProgress(bool last);

    SimulatorOptions options_;
    std::string dataDir_;
    SimulatorPlayer player_;
    SimulatorReport report_;
    std::unique_ptr<Engine> engine_;  // null while the player is away
    int runs_ = 0;
    long long frames_ = 0;
    float step_;
    long long runStart_ = 0;  // game time in frames: whole numbers, no drift
    long long now_ = 0;
    int shownMinute_ = -1;
    double computeSeconds_ = 0.0;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point lastProgress_;
    bool terminal_ = false;
};

}  // namespace tf
