// A long session of a restless player: random presses on whatever buttons are shown, focus lost
// and regained, adverts that load or fail and are watched or closed, sudden riches and levels,
// reincarnations and restarts on the same data directory, all through scripted play's commands. Nothing may crash, no amount may turn into not-a-number,
// the save file must always load, and the heap must not grow from one quiet moment to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "TestSupport.h"
#include "base/Files.h"
#include "play/Game.h"
#include "state/Player.h"
#include "state/PlayerFields.h"
#include "state/SaveSystem.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's count of the bytes the program holds (its header is not always installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace tf {
namespace {

// Bytes the program holds on its heap now.
std::size_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct TapPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The interactable entries of a `buttons` line.
std::vector<TapPoint> InteractablePoints(std::string_view json) {
    std::vector<TapPoint> points;
    for (std::size_t at = json.find("\"x\": "); at != std::string_view::npos; at = json.find("\"x\": ", at + 1)) {
        TapPoint p;
        const std::size_t y = json.find("\"y\": ", at);
        const std::size_t flag = json.find("\"interactable\": ", at);
        if (y == std::string_view::npos || flag == std::string_view::npos) break;
        p.x = std::strtof(std::string(json.substr(at + 5, 24)).c_str(), nullptr);
        p.y = std::strtof(std::string(json.substr(y + 5, 24)).c_str(), nullptr);
        if (json.substr(flag + 16, 4) == "true") points.push_back(p);
    }
    return points;
}

// One run of the application on the data directory, from its start to its quitting, driven
// through scripted play as a piped program would drive it.
class Session {
public:
    Session(const std::string& dir, std::uint64_t seed) {
        GameStart options;
        options.headless = true;
        options.dataDir = dir;
        options.seed = seed;
        options.clock = ClockTime{static_cast<int>(seed % 24), static_cast<int>(seed % 60)};
        started_ = StartGame(engine_, options);
        engine_.log().SetEchoToStderr(false);  // a debug line of every frame would flood the test's output
        out_ = open_memstream(&buffer_, &size_);
        runner_ = std::make_unique<ScriptRunner>(engine_, out_);
    }
    ~Session() {
        runner_.reset();
        std::fclose(out_);
        std::free(buffer_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool started() const { return started_; }
    Engine& engine() { return engine_; }

    // Runs one command and returns what it printed. The stream starts over every time, so what
    // it keeps never grows.
    std::string Run(const std::string& line) {
        runner_->Execute(line);
        std::fflush(out_);
        std::string printed(buffer_, size_);
        std::rewind(out_);
        if (printed.rfind("error: ", 0) == 0) ADD_FAILURE() << line << ": " << printed;
        return printed;
    }

private:
    Engine engine_;
    bool started_ = false;
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* out_ = nullptr;
    std::unique_ptr<ScriptRunner> runner_;
};

// A not-a-number among the player's amounts, by its field's name; empty when there is none.
std::string NanField(Engine& engine) {
    auto* player = static_cast<Player*>(engine.FindComponent("Player"));
    if (player == nullptr) return "";
    for (const PlayerField& f : PlayerFields()) {
        if (const auto* member = std::get_if<double Player::*>(&f.member); member && std::isnan(player->**member)) {
            return std::string(f.name);
        }
    }
    return "";
}

// The save file, when there is one, holds a snapshot the game reads.
void ExpectSaveLoads(const std::string& dir, long frame) {
    const std::string path = dir + "/player136.tovak";
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged")) << "frame " << frame;
    if (!std::filesystem::exists(path)) return;
    const auto bytes = ReadWholeFile(path, SaveSystem::kMaxFileBytes);
    ASSERT_TRUE(bytes.has_value()) << "frame " << frame;
    std::string error;
    EXPECT_TRUE(SaveSystem::Decode(*bytes, error).has_value()) << "frame " << frame << ": " << error;
}

TEST(SoakTest, ARestlessPlayerBreaksNothing) {
    constexpr long kFrames = 200000;
    constexpr long kFramesPerRun = 25000;  // then the player quits and starts the game again
    constexpr long kQuietEvery = 10000;    // frames between two samples of the heap
    const float kSteps[] = {1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 30.0f, 0.1f, 0.25f, 0.6f, 2.5f};

    test::TempDir dir;
    std::mt19937_64 rng(15);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; };
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };

    long frames = 0;
    long taps = 0;
    long reincarnations = 0;
    long videos = 0;
    int runs = 0;
    std::vector<std::size_t> heap;  // at every quiet moment
    while (frames < kFrames) {
        Session session(dir.path(), static_cast<std::uint64_t>(++runs));
        ASSERT_TRUE(session.started());
        std::vector<TapPoint> points;
        const long runEnd = frames + kFramesPerRun;
        bool focused = true;
        while (frames < runEnd) {
            const long batch = 1 + static_cast<long>(pick(6));
            session.Run("frames " + std::to_string(batch) + " " + std::to_string(kSteps[pick(std::size(kSteps))]));
            frames += batch;
            // What a tap opens or closes changes what can be tapped: a point from an older list
            // may find something else there now, or nothing, as a hasty player's tap does.
            if (points.empty() || chance(0.25)) points = InteractablePoints(session.Run("buttons"));
            if (!points.empty() && chance(0.8)) {
                const TapPoint p = points[pick(points.size())];
                taps += session.Run("tap " + std::to_string(p.x) + " " + std::to_string(p.y)) == "ok\n";
            }
            if (chance(0.01)) {
                session.Run(focused ? "focus lost" : "focus gained");
                focused = !focused;
            }
            {
                // The advert service answers whatever is pending, one way or the other.
                const std::string state = session.Run("ad state");
                if (state == "loading\n") session.Run(chance(0.8) ? "ad load-ok" : "ad load-fail no fill");
                // Now and then the player asks for the free diamonds, as the advert buttons do.
                if (state == "loaded\n" && session.engine().activeScene() == 2 && chance(0.01)) {
                    session.Run("call WatchAds.FreeDiamond");
                }
                if (state == "showing\n") {
                    // Watched to its end or not, the video is closed.
                    if (chance(0.7)) {
                        session.Run("ad finish");
                        ++videos;
                    }
                    session.Run("ad close");
                }
            }
            const bool inGame = session.engine().activeScene() == 2;
            if (inGame && chance(0.002)) {
                // Riches and levels out of nowhere, so the later categories, the reincarnation
                // icon and the dearer rows come into play.
                session.Run("set Player.gold 1e" + std::to_string(pick(16)));
                session.Run("set Player.level " + std::to_string(150 + pick(150)));
            }
            if (inGame && chance(0.0005)) {
                session.Run("call ReincarnationManagement.Reincarnate");
                ++reincarnations;
            }
            const std::string nan = NanField(session.engine());
            ASSERT_EQ(nan, "") << "Player." << nan << " is not a number at frame " << frames;
            if (frames / kQuietEvery != (frames - batch) / kQuietEvery) {
                // A quiet moment: no taps for long enough that every floating text is gone, and
                // the log lines kept for scripted play read.
                session.Run("frames 120");
                session.Run("log");
                heap.push_back(LiveHeapBytes());
                ExpectSaveLoads(dir.path(), frames);
            }
        }
        session.Run("quit");
        ExpectSaveLoads(dir.path(), frames);
    }

    std::printf("%ld frames in %d runs: %ld taps that pressed a button, %ld reincarnations, %ld videos watched; "
                "heap %zu bytes at the first quiet moment, %zu at the last\n",
                frames, runs, taps, reincarnations, videos, heap.empty() ? 0 : heap.front(),
                heap.empty() ? 0 : heap.back());
    EXPECT_GT(taps, kFrames / 20);
    EXPECT_GT(reincarnations, 2);
    EXPECT_GT(videos, 2);
    EXPECT_GE(runs, 8);
    // The heap of the last quiet moments stays within what the first ones needed.
    ASSERT_GE(heap.size(), 8u);
    std::size_t early = 0;
    for (std::size_t i = 0; i < heap.size() / 4; ++i) early = std::max(early, heap[i]);
    for (std::size_t i = heap.size() / 2; i < heap.size(); ++i) {
        EXPECT_LT(heap[i], early + (1u << 20)) << "quiet moment " << i << " of " << heap.size();
    }
}

}  // namespace
}  // namespace tf
