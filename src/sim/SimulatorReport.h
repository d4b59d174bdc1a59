#pragma once
// What a simulated play leaves behind: the progression sampled once a minute of game time, as a
// table for the terminal, a CSV file and an SVG chart of level and attack over time.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct SimulatorSample {
    double seconds = 0.0;  // of game time since the start, away time included
    double level = 0.0;
    double gold = 0.0;
    double attack = 0.0;
    double diamonds = 0.0;
    int reincarnations = 0;
    std::string rank;              // as the game shows it; empty before the main scene
    std::string goldText = "0";    // the game's short forms
    std::string attackText = "0";
};

class SimulatorReport {
public:
    void Add(SimulatorSample sample) { samples_.push_back(std::move(sample)); }
    const std::vector<SimulatorSample>& samples() const { return samples_; }

    // A row every `step` seconds of game time, and the last sample.
    void PrintTable(std::FILE* out, double step) const;
    // False, with the reason, when the file cannot be written.
    bool WriteCsv(const std::string& path, std::string& error) const;
    bool WriteChart(const std::string& path, std::string_view title, std::string& error) const;

    // "0:00", "13:05", "2d 04:00".
    static std::string TimeText(double seconds);

private:
    std::vector<SimulatorSample> samples_;
};

}  // namespace tf
