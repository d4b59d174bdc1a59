// A session played in the window (on SDL's offscreen driver, driven by synthetic events at real
// frame times) is recorded as a script; replayed headless on a copy of the data directory it began
// on, it ends with the very save file and player. A recording cut off by a kill replays too.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "TestSupport.h"
#include "app/CommandLine.h"
#include "art/GameArt.h"
#include "base/Files.h"
#include "play/Game.h"
#include "play/NameLookup.h"
#include "play/ScriptRunner.h"
#include "play/SessionRecorder.h"
#include "render/SceneRenderer.h"
#include "sdl/GameWindow.h"
#include "state/SaveSystem.h"

namespace tf {
namespace {

constexpr std::uint64_t kSeed = 7;
constexpr ClockTime kClock{9, 30};

std::string ReadAll(const std::string& path) { return ReadWholeFile(path, 1 << 24).value_or(""); }

void Push(SDL_Event event) { SDL_PushEvent(&event); }

SDL_Event LeftButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// A press and release of the left button at a point of the 540 x 960 window, which is the canvas.
void Click(int x, int y) {
    Push(LeftButton(SDL_MOUSEBUTTONDOWN, x, y));
    Push(LeftButton(SDL_MOUSEBUTTONUP, x, y));
}

void Drag(int x, int fromY, int toY) {
    Push(LeftButton(SDL_MOUSEBUTTONDOWN, x, fromY));
    for (int y = fromY; y != toY; y += fromY < toY ? 10 : -10) {
        SDL_Event m{};
        m.type = SDL_MOUSEMOTION;
        m.motion.x = x;
        m.motion.y = y;
        Push(m);
    }
    Push(LeftButton(SDL_MOUSEBUTTONUP, x, toY));
}

void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Push(e);
}

void Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    Push(e);
}

void Focus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Push(e);
}

std::string DumpPlayer(Engine& engine) {
    std::FILE* out = std::tmpfile();
    ScriptRunner runner(engine, out);
    runner.Execute("dump player");
    std::rewind(out);
    std::string line(1 << 16, '\0');
    const std::size_t n = std::fread(line.data(), 1, line.size(), out);
    std::fclose(out);
    line.resize(n);
    return line;
}

double Gold(Engine& engine) {
    std::string error;
    auto target = Resolve(engine, "Player.gold", error);
    return target && target->value ? *std::get<double*>(*target->value) : 0.0;
}

// Where on the canvas the text input of the name entry lies.
bool FindInput(Engine& engine, int& x, int& y) {
    SceneRenderer look;
    for (y = 0; y < 960; y += 8) {
        for (x = 0; x < 540; x += 8) {
            if (look.HitTest(engine, static_cast<float>(x), static_cast<float>(y)).input != nullptr) return true;
        }
    }
    return false;
}

// Where a tap reaches the shown button of that name, if one does.
std::optional<SceneRenderer::Reachable> Reachable(Engine& engine, std::string_view name) {
    SceneRenderer look;
    std::vector<SceneRenderer::Reachable> reachable;
    look.ReachableButtons(engine, {0.0f, 0.0f, Engine::kCanvasWidth, engine.canvasHeight()}, reachable);
    for (const SceneRenderer::Reachable& r : reachable) {
        if (r.object->name() == name) return r;
    }
    return std::nullopt;
}

// Clicks the shown button of that name once a tap can reach it, wherever the layout put it.
std::function<bool()> ClickOn(Engine& engine, std::string name) {
    return [&engine, name] {
        const auto r = Reachable(engine, name);
        if (r) Click(static_cast<int>(std::lround(r->x)), static_cast<int>(std::lround(r->y)));
        return r.has_value();
    };
}

// What the window session ended with.
struct Ending {
    std::string save;
    std::string player;
};

// A session's steps, each true once done: an action, or a wait for what the next one needs.
using Steps = std::vector<std::function<bool()>>;
std::function<bool()> InScene(Engine& engine, int n) {
    return [&engine, n] { return engine.activeScene() == n; };
}
std::function<bool()> Act(std::function<void()> f) {
    return [f] { f(); return true; };
}
void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
}

// Plays a new player's session in the window, the steps made for its engine, each waiting for
// what it needs at the window's own pace, and records it.
Ending PlayWindowSession(const std::string& dataDir, const std::string& recording,
                         const std::function<Steps(Engine&)>& makeSteps) {
    GameStart start;
    start.dataDir = dataDir;
    start.seed = kSeed;
    start.clock = kClock;
    Engine engine;
    EXPECT_TRUE(StartGame(engine, start));
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const GameArt art;
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::Open(engine, art, std::chrono::steady_clock::now(), error);
    if (window == nullptr) {
        ADD_FAILURE() << error;
        return {};
    }
    SDL_SetWindowSize(window->sdlWindow(), 540, 960);
    auto recorder = std::make_unique<SessionRecorder>(engine, std::fopen(recording.c_str(), "w"),
                                                      SessionRecorder::Start{kSeed, kClock, false});
    window->SetListener(recorder.get());

    const Steps steps = makeSteps(engine);
    std::size_t step = 0;
    int frames = 0;
    engine.SetFrameObserver([&] {
        ++frames;
        if (step < steps.size() && steps[step]()) ++step;
        if (frames == 60 * 60) {  // a minute: a step waits for what never comes
            ADD_FAILURE() << "stuck at step " << step;
            PushQuit();
        }
    });
    window->Run();
    engine.SetFrameObserver(nullptr);
    window->SetListener(nullptr);
    recorder.reset();
    window.reset();
    CloseMediaLibraries();
    EXPECT_EQ(step, steps.size());
    return {ReadAll(dataDir + "/" + std::string(SaveSystem::kFileName)), DumpPlayer(engine)};
}

// A typed name (with a typing slip mended), taps on the monster and by key, the settings window
// opened and closed three ways (its button, Escape, its backdrop), the advert video watched to its reward and closed, a focus loss, a purchase
// once the gold mine has paid for it, a scroll of the upgrade list, and the window closed.
Steps PointerSession(Engine& engine) {
    const auto scene = [&engine](int n) { return InScene(engine, n); };
    const auto act = Act;
    auto inputX = std::make_shared<int>(0);
    auto inputY = std::make_shared<int>(0);
    const auto settingsClosed = [&engine] { return !Reachable(engine, "CloseSettingsButton"); };
    return {
        scene(1),
        [&engine, inputX, inputY] { return FindInput(engine, *inputX, *inputY); },
        act([inputX, inputY] { Click(*inputX, *inputY); }),
        act([] { Text("Her"); }),
        act([] { Text("a"); }),
        act([] { Key(SDLK_BACKSPACE); }),
        act([] { Text("o"); }),
        ClickOn(engine, "ConfirmButton"),
        scene(2),
        ClickOn(engine, "TapButton"),  // the monster
        act([] { Key(SDLK_SPACE); }),
        // The settings window closed three ways: its button, Escape, and a click on the backdrop.
        ClickOn(engine, "SettingsButton"),
        ClickOn(engine, "CloseSettingsButton"),
        settingsClosed,
        ClickOn(engine, "SettingsButton"),
        [&engine] { return Reachable(engine, "CloseSettingsButton").has_value(); },
        act([] { Key(SDLK_ESCAPE); }),
        settingsClosed,
        ClickOn(engine, "SettingsButton"),
        [&engine] { return Reachable(engine, "CloseSettingsButton").has_value(); },
        act([] { Click(270, 160); }),
        settingsClosed,
        [&engine] { return engine.localRewardedVideo().state() == LocalRewardedVideo::State::Loaded; },
        ClickOn(engine, "WatchAdsButton"),  // the free diamonds' window, and its video
        ClickOn(engine, "WatchAdsFreeDiamondsButton"),
        act([] { Click(300, 300); }),  // a tap on the advert, which only the advert hears
        [&engine] { return engine.localRewardedVideo().rewardGranted(); },
        ClickOn(engine, "AdvertClose"),
        ClickOn(engine, "CloseWatchAdsButton"),
        act([] { Focus(false); }),
        act([] { Focus(true); }),
        [&engine] { return Gold(engine) >= 10.0; },  // the gold mine's first price
        ClickOn(engine, "GoldMineBuyButton"),
        act([] { Drag(270, 700, 620); }),  // the upgrade list
        ClickOn(engine, "TapButton"),
        act(PushQuit),
    };
}

// Keyboard alone: Tab to the name's input, the name typed and Enter to leave it, Tab to the
// confirm button and Enter; Shift+Tab to the tutorial's circle, whose window's sword Space wears;
// Space on the monster, the settings opened by Enter and closed by Escape, and the window closed.
Steps KeyboardSession(Engine& engine) {
    return {
        InScene(engine, 1),
        Act([] { Key(SDLK_TAB); }),
        Act([] { Text("Hero"); }),
        Act([] { Key(SDLK_RETURN); }),
        Act([] { Key(SDLK_TAB); }),
        Act([] { Key(SDLK_RETURN); }),
        InScene(engine, 2),
        Act([] { Key(SDLK_TAB, KMOD_LSHIFT); }),
        Act([] { Key(SDLK_RETURN); }),
        Act([] { Key(SDLK_TAB); }),
        Act([] { Key(SDLK_TAB); }),
        Act([] { Key(SDLK_SPACE); }),
        Act([] { Key(SDLK_SPACE); }),
        Act([] { Key(SDLK_TAB); }),
        Act([] { Key(SDLK_RETURN); }),
        Act([] { Key(SDLK_ESCAPE); }),
        Act(PushQuit),
    };
}

// Replays the recording headless on the data directory the session began on; what it ended with.
Ending Replay(const std::string& dataDir, const std::string& recording) {
    GameStart start;
    start.headless = true;
    start.dataDir = dataDir;
    start.seed = kSeed;
    start.clock = kClock;
    Engine engine;
    EXPECT_TRUE(StartGame(engine, start));
    std::FILE* out = std::tmpfile();
    ScriptRunner runner(engine, out);
    std::ifstream in(recording);
    EXPECT_EQ(runner.Run(in), 0);
    std::fclose(out);
    return {ReadAll(dataDir + "/" + std::string(SaveSystem::kFileName)), DumpPlayer(engine)};
}

// Each line in the script, in this order.
void ExpectLines(const std::string& script, std::initializer_list<const char*> lines) {
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = script.find(line, at);
        EXPECT_NE(found, std::string::npos) << "no " << line << "after byte " << at << " of\n" << script;
        if (found != std::string::npos) at = found + 1;
    }
}

// A session played in the window on a new data directory, recorded, and a copy of that directory
// to replay it on.
class Recording : public ::testing::Test {
protected:
    Recording() {
        std::filesystem::create_directories(played);
        std::filesystem::copy(played, replayed);
    }
    Ending Play(const std::function<Steps(Engine&)>& steps) { return PlayWindowSession(played, recording, steps); }
    // Replayed headless on the copy, the recording ends with the window's save and player.
    void ExpectReplayEndsAs(const Ending& window) {
        const Ending replay = Replay(replayed, recording);
        EXPECT_EQ(replay.player, window.player);
        EXPECT_TRUE(replay.save == window.save) << "the save files differ";
    }

    const test::TempDir dir;
    const std::string played = dir.path() + "/played";
    const std::string replayed = dir.path() + "/replayed";
    const std::string recording = dir.path() + "/session.script";
};

TEST_F(Recording, AWindowSessionReplaysHeadlessToTheSameSaveAndPlayer) {
    const Ending window = Play(PointerSession);
    ASSERT_FALSE(window.save.empty());
    EXPECT_NE(window.player.find("\"playerName\":\"Name: Hero\""), std::string::npos) << window.player;
    EXPECT_NE(window.player.find("\"goldMineLevel\":1,"), std::string::npos) << window.player;
    EXPECT_NE(window.player.find("\"diamond\":20,"), std::string::npos) << window.player;

    // Every kind of line the session needed, in the order it came.
    const std::string script = ReadAll(recording);
    ExpectLines(script, {"\nclock 09:30\n", "\ncanvas 960\n", "\ntype EneterInformationManager.inputField Hero\n",
                         "\ntap ", "\nkey Space\n", "\ntap ", "\nkey Escape\n", "\ntap 270 160\n", "\nad load-ok\n",
                         "\ntap ", "\nad finish\n", "\nad close\n", "\ntap ", "\nfocus lost\n", "\nfocus gained\n",
                         "\ntap ", "\nscroll 270 700 ", "\ntap ", "\nquit\n"});
    EXPECT_EQ(script.find("\ntap 300 300\n"), std::string::npos) << "the advert took that tap";

    ExpectReplayEndsAs(window);
}

TEST_F(Recording, AKeyboardSessionReplaysHeadlessToTheSameSaveAndPlayer) {
    const Ending window = Play(KeyboardSession);
    ASSERT_FALSE(window.save.empty());
    EXPECT_NE(window.player.find("\"playerName\":\"Name: Hero\""), std::string::npos) << window.player;
    EXPECT_NE(window.player.find("\"swordEquiped\":true"), std::string::npos) << window.player;
    // The Enter that left the input is written, so the replay leaves it too.
    ExpectLines(ReadAll(recording), {"\nkey Tab\n", "\ntype EneterInformationManager.inputField Hero\n",
                                     "\nkey Enter\n", "\nkey Tab\n", "\nkey Enter\n", "\nkey Shift+Tab\n",
                                     "\nkey Space\n", "\nkey Escape\n", "\nquit\n"});

    ExpectReplayEndsAs(window);
}

TEST_F(Recording, RecordGoesWithTheWindowAlone) {
    const auto parse = [](std::vector<std::string> args) {
        args.insert(args.begin(), "tapforge");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        std::string error;
        return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), error).has_value();
    };
    EXPECT_TRUE(parse({"--record", "s.script", "--seed", "3"}));
    EXPECT_FALSE(parse({"--record"}));
    EXPECT_FALSE(parse({"--record", "s.script", "--headless"}));
    EXPECT_FALSE(parse({"--screenshot", "a.png", "--record", "s.script"}));
    EXPECT_FALSE(parse({"--record", "s.script", "--script", "t.script"}));
}

TEST_F(Recording, ARecordingThatCannotBeWrittenStopsTheStart) {
    const test::Ran ran = test::RunBinary(
        {"--data-dir", dir.path() + "/played", "--record", dir.path() + "/no/such/folder/s.script"}, dir.path());
    EXPECT_EQ(ran.status, 2);
    const std::string said = ran.out + ran.err;
    EXPECT_NE(said.find("cannot write the recording"), std::string::npos) << said;
}

TEST_F(Recording, ARecordingCutOffByAKillReplaysUpToItsLastLine) {
    const std::string killed = dir.path() + "/killed.script";
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "
                                            "timeout -s KILL 2 '") +
                                TAPFORGE_BINARY + "' --data-dir '" + dir.path() + "/played' --record '" + killed +
                                "' 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);  // killed
    const std::string script = ReadAll(killed);
    ASSERT_GT(script.size(), 0u);
    EXPECT_EQ(script.back(), '\n');
    EXPECT_NE(script.find("\nframe"), std::string::npos);
    EXPECT_EQ(script.find("\nquit"), std::string::npos);

    // The seed and clock from the recording's own header.
    const std::size_t seed = script.find("--seed ");
    ASSERT_NE(seed, std::string::npos);
    const std::string options = script.substr(seed, script.find(" --script", seed) - seed);
    std::filesystem::create_directories(dir.path() + "/replayed");
    const std::string replay = std::string("'") + TAPFORGE_BINARY + "' --headless " + options + " --data-dir '" +
                               dir.path() + "/replayed' --script '" + killed + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(replay.c_str()), 0) << replay;
}

}  // namespace
}  // namespace tf
