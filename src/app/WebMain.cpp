// The web build's entry: the game in a browser page. The page's script calls the tf_* functions
// below; they call back into it through library.js.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "art/GameArt.h"
#include "base/Files.h"
#include "base/NumberText.h"
#include "play/Game.h"
#include "play/NameLookup.h"
#include "play/ScriptRunner.h"
#include "play/SessionRecorder.h"
#include "scenes/Layout.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"
#include "state/PlayerData.h"
#include "state/SaveSystem.h"
#include "tools/Json.h"
#include "web/WebPage.h"

extern "C" {
// storage.js: fills the directory from the browser's storage once this tab is the only one
// playing, then calls tf_storage_ready; keeps the directory in storage after every save.
void tf_js_storage_mount(const char* directory);
void tf_js_download(const char* name, const char* bytes, int size);
void tf_js_started();
// library.js: shows or hides the page's own menu button.
void tf_js_menu_shown(int shown);
}

namespace {

// The data directory in the browser's storage: the save file and the preferences, the very
// files of the desktop game.
constexpr const char* kDataDirectory = "/tapforge";
constexpr float kLongestFrame = 0.25f;  // as in the window: a stalled page does not leap
constexpr float kScriptDt = 1.0f / 60.0f;
constexpr double kMenuCheckMs = 250.0;  // how often the menu button's spot is looked at
constexpr std::size_t kMostRecordingBytes = std::size_t{1} << 28;  // days of play

struct Game {
    tf::CommandLine options;
    tf::Engine engine;
    std::unique_ptr<tf::WebPage> page;
    double lastFrame = -1.0;
    double drawnFrameMs = 0.0;  // what the last frame that drew took, presenting included
    // The page's menu button: its middle in device pixels of the canvas, whether it shows, and
    // when that was last looked at.
    float menuX = -1.0f;
    float menuY = -1.0f;
    bool menuShown = true;
    double menuChecked = -1e9;
    std::string answer;  // the last text handed to the page
    // "Record this session": the recorder, and the save file and preferences the recorded game
    // started from, which its replay starts from too.
    std::unique_ptr<tf::SessionRecorder> recorder;
    std::string startSave;
    std::string startPreferences;
};

Game* game = nullptr;
bool held = false;  // asked for before the game starts, too
int canvasWidth = 0;  // the canvas in device pixels, as the page last said (before the start too)
int canvasHeight = 0;

const tf::GameArt kArt;

// The menu button shows while it lies over the battle's backdrop and nothing that takes taps (a
// window opened over the battle hides it), and on scenes with no battle.
void FollowMenu(double now) {
    game->menuChecked = now;
    std::string error;
    const std::optional<tf::Target> backdrop = tf::Resolve(game->engine, "UIManager.backgrounds[0]", error);
    bool shown = true;
    if (backdrop && backdrop->object != nullptr && game->menuX >= 0.0f) {
        const tf::SceneRenderer::Hit hit = game->page->HitAt(game->menuX, game->menuY);
        shown = hit.button == nullptr && hit.input == nullptr && hit.target != nullptr &&
                hit.target->parent() == backdrop->object->parent();
    }
    if (shown == game->menuShown) return;
    game->menuShown = shown;
    tf_js_menu_shown(shown ? 1 : 0);
}

EM_BOOL OnAnimationFrame(double now, void*) {
    if (game == nullptr || game->page == nullptr) return EM_FALSE;
    const double dt = game->lastFrame < 0.0 ? 0.0 : (now - game->lastFrame) / 1000.0;
    game->lastFrame = now;
    const double start = emscripten_get_now();
    const std::uint64_t drawn = game->page->framesDrawn();
    const bool more = game->page->Frame(dt > kLongestFrame ? kLongestFrame : static_cast<float>(dt));
    if (game->page->framesDrawn() != drawn) game->drawnFrameMs = emscripten_get_now() - start;
    if (start - game->menuChecked >= kMenuCheckMs) FollowMenu(start);
    return more ? EM_TRUE : EM_FALSE;
}

void AppendRect(std::string& out, const tf::Rect& r) {
    out += "\"x\": " + tf::ShortestText(r.x) + ", \"y\": " + tf::ShortestText(r.y) + ", \"w\": " + tf::ShortestText(r.w) +
           ", \"h\": " + tf::ShortestText(r.h);
}

// The page's answer as a JSON list of one object per item, whose fields `write` adds.
template <class Item, class Write>
const char* AnswerList(const std::vector<Item>& items, Write&& write) {
    game->answer = "[";
    for (const Item& item : items) {
        game->answer += game->answer.size() > 1 ? ", {" : "{";
        write(item, game->answer);
        game->answer += '}';
    }
    game->answer += ']';
    return game->answer.c_str();
}

tf::WebPage* Page() { return game != nullptr ? game->page.get() : nullptr; }

// The file an import is asked about, until the player answers.
std::string importing;
// A little more than a save file may be, so that a larger one is told apart from a cut one.
constexpr int kLargestImport = static_cast<int>(tf::SaveSystem::kMaxFileBytes) + 1;
// The save an import replaces, kept beside it in storage and handed to the player.
constexpr const char* kBeforeImport = ".before-import";
constexpr const char* kBeforeImportDownload = "player136-before-import.tovak";

// Why a chosen file is no save file of the game, in a player's words; "" when it is one.
std::string WhyNotASave(std::string_view file, std::optional<tf::PlayerData>& data) {
    if (file.empty()) return "the file is empty";
    if (file.size() > tf::SaveSystem::kMaxFileBytes) return "the file is far too large to be a save file";
    std::string error;
    data = tf::SaveSystem::Decode(file, error);
    if (data) return "";
    // Every save file begins with the same header record, whose type is 0.
    return file.front() == '\0' ? "the save file is damaged or cut short"
                                 : "this is not a save file of the game (it holds something else)";
}

// The player's record in the scene, where the scene has one (the main game's).
tf::Player* LivePlayer() { return dynamic_cast<tf::Player*>(game->engine.FindComponent(tf::Player::Names::kClass)); }

// The progress now: the live record in the main game, else the save file, else none.
std::optional<tf::PlayerData> CurrentPlayer() {
    if (tf::Player* player = LivePlayer()) return tf::PlayerData(*player);
    return tf::SaveSystem::LoadPlayer(game->engine);
}

// {"name", "level", "gold"} of a save, as the game's labels write them.
void AppendSummary(std::string& out, const tf::PlayerData& data) {
    static tf::Player shown;  // a record of its own, never part of a scene
    data.CopyTo(shown);
    out += "{\"name\": ";
    if (shown.playerName) {
        tf::AppendJsonString(out, *shown.playerName);
    } else {
        out += "null";
    }
    out += ", \"level\": ";
    tf::AppendJsonString(out, tf::FormatDefault(shown.level));
    out += ", \"gold\": ";
    const tf::CurrencyConverter* converter = tf::CurrencyConverter::Instance();
    tf::AppendJsonString(out, converter != nullptr ? converter->GetCurrencyIntoString(shown.gold, false, false)
                                                   : tf::FormatFixed(shown.gold, 0));
    out += '}';
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tf_storage_ready() {
    if (game == nullptr || game->page != nullptr) return;
    // The scenes are built for the screen's shape from the start.
    if (canvasWidth > 0) game->engine.SetCanvasHeight(tf::CanvasHeightFor(canvasWidth, canvasHeight));
    tf::SessionRecorder::Start recordStart;
    std::FILE* recording = game->options.record ? tf::OpenRecording(game->options, recordStart) : nullptr;
    if (recording != nullptr) {
        const std::string dir = kDataDirectory;
        game->startSave = tf::ReadWholeFile(dir + "/" + std::string(tf::SaveSystem::kFileName),
                                            tf::SaveSystem::kMaxFileBytes).value_or("");
        game->startPreferences = tf::ReadWholeFile(dir + "/preferences.txt", tf::SaveSystem::kMaxFileBytes).value_or("");
    }
    if (!tf::StartGame(game->engine, game->options)) return;
    game->page = std::make_unique<tf::WebPage>(game->engine, kArt);
    if (canvasWidth > 0) game->page->Resize(canvasWidth, canvasHeight);
    if (recording != nullptr) {
        game->recorder = std::make_unique<tf::SessionRecorder>(game->engine, recording, recordStart);
        game->page->SetListener(game->recorder.get());
    }
    game->page->Hold(held);
    emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
    tf_js_started();
}

// The canvas is that many device pixels; said before the game starts too.
EMSCRIPTEN_KEEPALIVE void tf_resize(int width, int height) {
    canvasWidth = width;
    canvasHeight = height;
    if (tf::WebPage* page = Page()) page->Resize(width, height);
}

// Pointers by the browser's pointer id, at device pixels of the canvas.
EMSCRIPTEN_KEEPALIVE void tf_pointer_down(float x, float y, int pointer) {
    if (tf::WebPage* page = Page()) page->PointerDown(x, y, pointer);
}

EMSCRIPTEN_KEEPALIVE void tf_pointer_move(float x, float y, int pointer) {
    if (tf::WebPage* page = Page()) page->PointerMove(x, y, pointer);
}

EMSCRIPTEN_KEEPALIVE void tf_pointer_up(float x, float y, int pointer) {
    if (tf::WebPage* page = Page()) page->PointerUp(x, y, pointer);
}

EMSCRIPTEN_KEEPALIVE void tf_pointer_left() {
    if (tf::WebPage* page = Page()) page->PointerLeft();
}

EMSCRIPTEN_KEEPALIVE void tf_wheel(float x, float y, float notches) {
    if (tf::WebPage* page = Page()) page->Wheel(x, y, notches);
}

EMSCRIPTEN_KEEPALIVE void tf_key(const char* name, int repeat) {
    if (tf::WebPage* page = Page()) page->Key(name, repeat != 0);
}

// The page's history went back: the topmost window closes.
EMSCRIPTEN_KEEPALIVE void tf_back() {
    if (tf::WebPage* page = Page()) page->Back();
}

EMSCRIPTEN_KEEPALIVE const char* tf_text_changed(const char* text) {
    tf::WebPage* page = Page();
    return page != nullptr ? page->TextChanged(text).c_str() : "";
}

// "x y" of the bottom right corner, in device pixels of the canvas, that the page's own menu
// button may take: the battle area's, above the upgrade panel and beside the monster's bar.
EMSCRIPTEN_KEEPALIVE const char* tf_menu_corner() {
    if (Page() == nullptr) return "";
    constexpr float kGap = 8.0f;
    const float panel = tf::layout::kCanvasHeight - tf::layout::kTopBarHeight - tf::layout::kBattleHeight;
    const tf::Rect r = Page()->painter().ToPixels({0.0f, 0.0f, tf::layout::kCanvasWidth - kGap, game->engine.canvasHeight() - panel - kGap});
    game->answer = tf::ShortestText(r.w + r.x) + " " + tf::ShortestText(r.h + r.y);
    return game->answer.c_str();
}

// The page's menu button now lies over this point of the canvas, in device pixels.
EMSCRIPTEN_KEEPALIVE void tf_menu_at(float x, float y) {
    if (game == nullptr) return;
    game->menuX = x;
    game->menuY = y;
    game->menuChecked = -1e9;
}

// The latest thing a listener is told, for the page's live region; "" before the first.
EMSCRIPTEN_KEEPALIVE const char* tf_announcement() {
    tf::WebPage* page = Page();
    return page != nullptr ? page->announcement().c_str() : "";
}

// The page's prefers-reduced-motion matches (1) or not (0).
EMSCRIPTEN_KEEPALIVE void tf_reduced_motion(int reduced) {
    if (tf::WebPage* page = Page()) page->ReduceMotion(reduced != 0);
}

// Whether the text field is over a focused input.
EMSCRIPTEN_KEEPALIVE int tf_typing() { return Page() != nullptr && Page()->typing() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void tf_visible(int visible) {
    if (tf::WebPage* page = Page()) page->Visible(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void tf_leave() {
    if (tf::WebPage* page = Page()) page->Leave();
}

// Saves now and hands the save file to the page as a download.
EMSCRIPTEN_KEEPALIVE int tf_export() {
    if (Page() == nullptr) return 0;
    if (tf::Player* player = LivePlayer()) player->Save();
    const std::string path = tf::SaveSystem::SavePath(game->engine);
    const std::optional<std::string> bytes = tf::ReadWholeFile(path, tf::SaveSystem::kMaxFileBytes);
    if (!bytes) return 0;
    tf_js_download(path.substr(path.rfind('/') + 1).c_str(), bytes->data(), static_cast<int>(bytes->size()));
    return 1;
}

// Ends the recording the page started with and hands it to the page as downloads: the script,
// and the save file and preferences it replays on. 0 when nothing was being recorded.
EMSCRIPTEN_KEEPALIVE int tf_record_stop() {
    if (Page() == nullptr || game->recorder == nullptr) return 0;
    game->page->SetListener(nullptr);
    game->recorder.reset();  // the last frames written, the file closed
    const std::string script = tf::ReadWholeFile(*game->options.record, kMostRecordingBytes).value_or("");
    const auto download = [](const char* name, const std::string& bytes) {
        if (!bytes.empty()) tf_js_download(name, bytes.data(), static_cast<int>(bytes.size()));
    };
    download("tapforge-session.script", script);
    download(std::string(tf::SaveSystem::kFileName).c_str(), game->startSave);
    download("preferences.txt", game->startPreferences);
    return 1;
}

// Importing a save file the player chose: the page hands its bytes over (tf_import_buffer), the
// game checks them whole and says whose progress they hold against the present one
// (tf_import_check), and only on the player's yes (tf_import_confirm) keeps the present save,
// as a download and as a ".before-import" copy in storage, and replaces it. The game then stops
// without saving, and the page reloads to start from the imported file.
EMSCRIPTEN_KEEPALIVE char* tf_import_buffer(int size) {
    importing.assign(static_cast<std::size_t>(std::clamp(size, 0, kLargestImport)), '\0');
    return importing.data();
}

// {"error": why} in a player's words, or {"imported": …, "current": … or null}, each
// {"name", "level", "gold"} as the game shows them.
EMSCRIPTEN_KEEPALIVE const char* tf_import_check() {
    game->answer = "{";
    std::optional<tf::PlayerData> data;
    const std::string why = Page() == nullptr ? "the game has not started" : WhyNotASave(importing, data);
    if (!why.empty()) {
        game->answer += "\"error\": ";
        tf::AppendJsonString(game->answer, why);
    } else {
        game->answer += "\"imported\": ";
        AppendSummary(game->answer, *data);
        game->answer += ", \"current\": ";
        if (const std::optional<tf::PlayerData> current = CurrentPlayer()) {
            AppendSummary(game->answer, *current);
        } else {
            game->answer += "null";
        }
    }
    game->answer += '}';
    return game->answer.c_str();
}

// Returns "" once the imported file is in place, or why not.
EMSCRIPTEN_KEEPALIVE const char* tf_import_confirm() {
    std::optional<tf::PlayerData> data;
    game->answer = Page() == nullptr ? "the game has not started" : WhyNotASave(importing, data);
    if (!game->answer.empty()) return game->answer.c_str();
    const std::string path = tf::SaveSystem::SavePath(game->engine);
    std::string error;
    if (tf::Player* player = LivePlayer()) player->Save();
    if (const std::optional<std::string> replaced = tf::ReadWholeFile(path, tf::SaveSystem::kMaxFileBytes)) {
        if (!tf::WriteFileAtomically(path + kBeforeImport, *replaced, error)) {
            game->answer = "the present save could not be kept (" + error + ")";
            return game->answer.c_str();
        }
        tf_js_download(kBeforeImportDownload, replaced->data(), static_cast<int>(replaced->size()));
    }
    if (!tf::WriteFileAtomically(path, importing, error)) {
        game->answer = error;
        return game->answer.c_str();
    }
    importing.clear();
    game->page->Stop();
    return "";
}

EMSCRIPTEN_KEEPALIVE void tf_import_cancel() { importing.clear(); }

// For tests: the game runs no frames of its own while held.
EMSCRIPTEN_KEEPALIVE void tf_hold(int hold) {
    held = hold != 0;
    if (tf::WebPage* page = Page()) page->Hold(held);
}

// For tests: runs driver commands as headless play does, then that many frames of 1/60 s, as
// --screenshot does, and draws the whole canvas at the next animation frame; returns the output.
EMSCRIPTEN_KEEPALIVE const char* tf_script(const char* commands, int frames) {
    if (Page() == nullptr) return "";
    std::FILE* out = std::tmpfile();
    if (out == nullptr) return "";
    {
        tf::ScriptRunner runner(game->engine, out);
        std::istringstream in(commands);
        runner.Run(in);
    }
    for (int i = 0; i < frames && !game->engine.quitRequested(); ++i) game->engine.RunFrame(kScriptDt, tf::Engine::Outside::Marked);
    game->page->Invalidate();
    game->menuChecked = -1e9;  // a test looks at the menu button right after
    game->answer.clear();
    std::rewind(out);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) game->answer.append(buffer, n);
    std::fclose(out);
    return game->answer.c_str();
}

// For tests: "x y w h" of what a driver name refers to, in device pixels of the canvas, or "".
EMSCRIPTEN_KEEPALIVE const char* tf_where(const char* name) {
    game->answer.clear();
    if (Page() == nullptr) return "";
    std::string error;
    const std::optional<tf::Target> target = tf::Resolve(game->engine, name, error);
    const tf::GameObject* object = !target ? nullptr : target->element != nullptr ? &target->element->gameObject() : target->object;
    if (object == nullptr) return "";
    const tf::Rect r = game->page->painter().ToPixels(tf::PlaceOnCanvas(*object));
    game->answer = std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
    return game->answer.c_str();
}

// For tests: every text drawn now, as [{"text", "size", "x", "y", "w", "h"}] in device pixels.
EMSCRIPTEN_KEEPALIVE const char* tf_drawn_texts() {
    std::vector<tf::WebPage::DrawnText> texts;
    if (tf::WebPage* page = Page()) page->DrawnTexts(texts);
    return AnswerList(texts, [](const tf::WebPage::DrawnText& t, std::string& out) {
        out += "\"text\": ";
        tf::AppendJsonString(out, t.text);
        out += ", \"size\": " + tf::ShortestText(t.size) + ", ";
        AppendRect(out, t.box);
    });
}

// For tests: the shown buttons a tap reaches, as [{"name", "x", "y", "w", "h", "reach", "whole",
// "interactable"}] in device pixels, reach the share of a square of `side` device pixels around
// its middle whose taps it takes.
EMSCRIPTEN_KEEPALIVE const char* tf_buttons(float side) {
    std::vector<tf::WebPage::ShownButton> buttons;
    if (tf::WebPage* page = Page()) page->Buttons(side, buttons);
    return AnswerList(buttons, [](const tf::WebPage::ShownButton& b, std::string& out) {
        out += "\"name\": ";
        tf::AppendJsonString(out, b.object->name());
        out += ", ";
        AppendRect(out, b.box);
        out += ", \"reach\": " + tf::ShortestText(b.reach) + ", \"whole\": " + (b.whole ? "true" : "false") +
               ", \"interactable\": " + (b.interactable ? "true" : "false");
    });
}

// For tests: what the last animation frame that drew took, in milliseconds.
EMSCRIPTEN_KEEPALIVE double tf_drawn_frame_ms() { return game != nullptr ? game->drawnFrameMs : 0.0; }

// For tests: whether a frame waits to be drawn until its pictures are made.
EMSCRIPTEN_KEEPALIVE int tf_behind() { return Page() != nullptr && Page()->behind() ? 1 : 0; }

// For tests: animation frames with a game frame, and those drawn.
EMSCRIPTEN_KEEPALIVE double tf_frames_run() { return Page() != nullptr ? static_cast<double>(Page()->framesRun()) : 0.0; }
EMSCRIPTEN_KEEPALIVE double tf_frames_drawn() { return Page() != nullptr ? static_cast<double>(Page()->framesDrawn()) : 0.0; }

}  // extern "C"

int main(int argc, char** argv) {
    std::string error;
    std::optional<tf::CommandLine> options = tf::ParseCommandLine(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "tapforge: %s\n", error.c_str());
        options = tf::CommandLine{};
    }
    options->dataDir = kDataDirectory;
    static Game instance;
    instance.options = *options;
    game = &instance;
    tf_js_storage_mount(kDataDirectory);
    return 0;
}
