// The web build's entry: the game in a browser page. The page's script calls the tf_* functions
// below; they call back into it through library.js.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "play/Game.h"
#include "play/NameLookup.h"
#include "play/ScriptRunner.h"
#include "art/GameArt.h"
#include "base/Files.h"
#include "state/Player.h"
#include "state/SaveSystem.h"
#include "web/WebPage.h"

extern "C" {
// storage.js: fills the directory from the browser's storage once this tab is the only one
// playing, then calls tf_storage_ready; keeps the directory in storage after every save.
void tf_js_storage_mount(const char* directory);
void tf_js_download(const char* name, const char* bytes, int size);
void tf_js_started();
}

namespace {

// The data directory in the browser's storage: the save file and the preferences, the very
// files of the desktop game.
constexpr const char* kDataDirectory = "/tapforge";
constexpr float kLongestFrame = 0.25f;  // as in the window: a stalled page does not leap
constexpr float kScriptDt = 1.0f / 60.0f;

struct Game {
    tf::CommandLine options;
    tf::Engine engine;
    std::unique_ptr<tf::WebPage> page;
    double lastFrame = -1.0;
    std::string answer;  // the last text handed to the page
};

Game* game = nullptr;
bool held = false;  // asked for before the game starts, too

const tf::GameArt kArt;

EM_BOOL OnAnimationFrame(double now, void*) {
    if (game == nullptr || game->page == nullptr) return EM_FALSE;
    const double dt = game->lastFrame < 0.0 ? 0.0 : (now - game->lastFrame) / 1000.0;
    game->lastFrame = now;
    return game->page->Frame(dt > kLongestFrame ? kLongestFrame : static_cast<float>(dt)) ? EM_TRUE : EM_FALSE;
}

tf::WebPage* Page() { return game != nullptr ? game->page.get() : nullptr; }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tf_storage_ready() {
    if (game == nullptr || game->page != nullptr) return;
    if (!tf::StartGame(game->engine, game->options)) return;
    game->page = std::make_unique<tf::WebPage>(game->engine, kArt);
    game->page->Hold(held);
    emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
    tf_js_started();
}

EMSCRIPTEN_KEEPALIVE void tf_resize(int width, int height) {
    if (tf::WebPage* page = Page()) page->Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE void tf_pointer_down(float x, float y) {
    if (tf::WebPage* page = Page()) page->PointerDown(x, y);
}

EMSCRIPTEN_KEEPALIVE void tf_pointer_move(float x, float y) {
    if (tf::WebPage* page = Page()) page->PointerMove(x, y);
}

EMSCRIPTEN_KEEPALIVE void tf_pointer_up(float x, float y) {
    if (tf::WebPage* page = Page()) page->PointerUp(x, y);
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

EMSCRIPTEN_KEEPALIVE const char* tf_text_changed(const char* text) {
    tf::WebPage* page = Page();
    return page != nullptr ? page->TextChanged(text).c_str() : "";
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
    if (auto* player = dynamic_cast<tf::Player*>(game->engine.FindComponent("Player"))) player->Save();
    const std::string path = tf::SaveSystem::SavePath(game->engine);
    const std::optional<std::string> bytes = tf::ReadWholeFile(path, tf::SaveSystem::kMaxFileBytes);
    if (!bytes) return 0;
    tf_js_download(path.substr(path.rfind('/') + 1).c_str(), bytes->data(), static_cast<int>(bytes->size()));
    return 1;
}

// Takes a save file the player chose: checked whole before it replaces the one in storage. The
// game then stops without saving, and the page reloads to start from it. Returns "" or the reason.
EMSCRIPTEN_KEEPALIVE const char* tf_import(const char* bytes, int size) {
    if (Page() == nullptr) return "the game has not started";
    std::string error;
    const std::string_view file(bytes, static_cast<std::size_t>(size < 0 ? 0 : size));
    if (file.size() > tf::SaveSystem::kMaxFileBytes || !tf::SaveSystem::Decode(file, error)) {
        game->answer = "this is not a save file of the game" + (error.empty() ? std::string() : " (" + error + ")");
        return game->answer.c_str();
    }
    if (!tf::WriteFileAtomically(tf::SaveSystem::SavePath(game->engine), file, error)) {
        game->answer = error;
        return game->answer.c_str();
    }
    game->page->Stop();
    return "";
}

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
    for (int i = 0; i < frames && !game->engine.quitRequested(); ++i) game->engine.RunFrame(kScriptDt);
    game->page->Invalidate();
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
