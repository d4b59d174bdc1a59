#include "sdl/GameWindow.h"

#include <algorithm>
#include <cmath>

#include "base/Preferences.h"

namespace tf {

namespace {

// The key's name as the game knows it; Shift+Tab goes back through the keyboard's focus.
const char* KeyName(const SDL_Keysym& key) {
    if (key.sym == SDLK_TAB && (key.mod & KMOD_SHIFT) != 0) return "Shift+Tab";
    return SDL_GetKeyName(key.sym);
}

using Steady = std::chrono::steady_clock;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);  // 60 frames a second
constexpr auto kIdlePeriod = std::chrono::milliseconds(100);     // minimised or hidden
// A frame never moves the game on by more than this, so a stalled window (dragged, suspended)
// does not leap; time spent away is the offline earnings' business.
constexpr float kLongestFrame = 0.25f;
constexpr float kScreenShare = 0.9f;  // of the usable screen height the window starts with

// The largest portrait size that fits the screen, or the canvas size when it is unknown.
void StartingSize(int& w, int& h) {
    SDL_Rect usable{0, 0, 0, 0};
    float scale = 1.0f;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        scale = std::fmin(static_cast<float>(usable.w) * kScreenShare / kCanvasWidth,
                          static_cast<float>(usable.h) * kScreenShare / kCanvasHeight);
    }
    scale = std::clamp(scale, static_cast<float>(GameWindow::kLeastWidth) / kCanvasWidth, 4.0f);
    w = static_cast<int>(std::lround(kCanvasWidth * scale));
    h = static_cast<int>(std::lround(kCanvasHeight * scale));
}

// SDL falls back on its invisible drivers when there is no display; only asked for by name
// (SDL_VIDEODRIVER, as tests do) do they count as a window.
bool IsInvisibleFallback(const char* driver) {
    if (driver == nullptr) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted == nullptr || name != wanted;
}

float Milliseconds(Steady::duration d) { return std::chrono::duration<float, std::milli>(d).count(); }

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(Engine& engine, const Assets& assets, TimePoint started,
                                             std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the first click on the window taps too
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a runtime directory no Wayland display can be reached, and trying prints a library
    // error of its own beside ours.
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // A software renderer draws into the window's pixels straight from the display server, not
    // through a texture of another renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    if (IsInvisibleFallback(SDL_GetCurrentVideoDriver())) {
        error = "no display";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    int w = 0;
    int h = 0;
    StartingSize(w, h);
    SDL_Window* window = SDL_CreateWindow("tapforge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        error = SDL_GetError();
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    auto shown = std::unique_ptr<GameWindow>(new GameWindow(engine, assets, window, renderer, started));
    if (shown->texture_ == nullptr) {
        error = std::string("cannot make the window's picture: ") + SDL_GetError();
        return nullptr;
    }
    return shown;
}

GameWindow::GameWindow(Engine& engine, const Assets& assets, SDL_Window* window, SDL_Renderer* renderer,
                       TimePoint started)
    : engine_(engine),
      window_(window),
      renderer_(renderer),
      painter_(engine.log(), assets),
      input_(engine, look_),
      audio_(assets, engine.log()),
      started_(started) {
    SDL_StopTextInput();  // typed text is asked for only while a text input has focus
    look_.reducedMotion = engine_.preferences().GetInt(settings_key::kReducedMotion) == 1;
    if (audio_.open()) engine_.SetAudioOutput(&audio_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        keepsPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        engine_.log().Debug(std::string("Presenting with ") + info.name);
    }
    updated_.reserve(16);
    Refit();
    lastFrame_ = Steady::now();
    nextFrame_ = lastFrame_;
}

GameWindow::~GameWindow() {
    engine_.SetAudioOutput(nullptr);
    engine_.SetFrameObserver(nullptr);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::Draw() {
    list_.Record(engine_, look_, painter_);
    if (mustDraw_) {
        painter_.BeginFrame();
        list_.Replay(painter_);
        painter_.EndFrame();
        mustPresent_ = true;
        Present();
        return;
    }
    DrawChangedParts(list_, painter_, updated_);
    Present();
}

void GameWindow::DrawChangedParts(DrawList& list, SoftPainter& painter, std::vector<SDL_Rect>& updated) {
    for (const Rect& region : list.Changed()) {
        const PixelRect area = painter.BeginRegion(region);
        if (area.empty()) continue;
        // Everything that reaches into the cleared pixels is drawn again, the soft edges around
        // the region included.
        float x0 = 0.0f;
        float y0 = 0.0f;
        float x1 = 0.0f;
        float y1 = 0.0f;
        painter.ToCanvas(static_cast<float>(area.x0), static_cast<float>(area.y0), x0, y0);
        painter.ToCanvas(static_cast<float>(area.x1), static_cast<float>(area.y1), x1, y1);
        list.Replay(painter, {x0, y0, x1 - x0, y1 - y0});
        updated.push_back({area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0});
    }
    painter.EndFrame();
}

void GameWindow::Present() {
    if (texture_ == nullptr) {
        updated_.clear();
        return;
    }
    if (mustPresent_) {
        updated_.assign(1, {0, 0, painter_.width(), painter_.height()});
    } else if (updated_.empty()) {
        return;
    }
    const std::uint8_t* pixels = painter_.pixels();
    const int pitch = painter_.width() * 4;
    for (const SDL_Rect& r : updated_) {
        const auto first = static_cast<std::size_t>(r.y) * static_cast<std::size_t>(pitch) +
                           static_cast<std::size_t>(r.x) * 4u;
        SDL_UpdateTexture(texture_, &r, pixels + first, pitch);
    }
    if (keepsPixels_ && !mustPresent_) {
        // The window's pixels hold the last frame: only the changed parts are copied over it, and
        // only they go to the display server (the renderer's present would send the whole window).
        for (const SDL_Rect& r : updated_) SDL_RenderCopy(renderer_, texture_, &r, &r);
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, updated_.data(), static_cast<int>(updated_.size()));
    } else {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }
    updated_.clear();
    mustPresent_ = false;
}

void GameWindow::Run() {
    while (!engine_.quitRequested()) {
        HandleEvents();
        if (engine_.quitRequested()) break;
        const float dt = TakeElapsed();
        if (listener_ != nullptr) listener_->FrameStarting();
        // The window reaches the game between frames only by presses, keys and focus, all marked.
        engine_.RunFrame(dt, Engine::Outside::Marked);
        if (listener_ != nullptr) listener_->FrameRan(dt);
        Show(dt);
        WaitForNextFrame();
    }
}

void GameWindow::SetListener(SessionListener* listener) {
    listener_ = listener;
    input_.SetListener(listener);
}

void GameWindow::ShowRunFrame() {
    Show(TakeElapsed());
    WaitForNextFrame();
    HandleEvents();
}

float GameWindow::TakeElapsed() {
    const TimePoint now = Steady::now();
    const float dt = std::chrono::duration<float>(now - lastFrame_).count();
    lastFrame_ = now;
    return std::clamp(dt, 0.0f, kLongestFrame);
}

void GameWindow::Show(float dt) {
    audio_.Follow(engine_.mixer());
    bool draw = mustDraw_;
    if (engine_.visualRevision() != drawnRevision_) {
        input_.ForgetHidden();
        draw = true;
    }
    if (input_.Tick(dt)) draw = true;
    if (input_.wantsText() != typing_) {
        typing_ = input_.wantsText();
        typing_ ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (idle_) return;
    if (!draw) {
        if (mustPresent_) Present();
        return;
    }
    Draw();
    drawnRevision_ = engine_.visualRevision();
    mustDraw_ = false;
    if (!firstShown_) {
        firstShown_ = true;
        const float ms = Milliseconds(Steady::now() - started_);
        engine_.log().Debug("First frame presented " + std::to_string(static_cast<int>(std::lround(ms))) +
                            " ms after start");
    }
}

void GameWindow::WaitForNextFrame() {
    nextFrame_ += idle_ ? std::chrono::duration_cast<Steady::duration>(kIdlePeriod)
                        : std::chrono::duration_cast<Steady::duration>(kFramePeriod);
    TimePoint now = Steady::now();
    // After a stall the frames start afresh rather than hurrying to catch up.
    if (nextFrame_ < now) nextFrame_ = now;
    while (!engine_.quitRequested()) {
        now = Steady::now();
        const int ms =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(nextFrame_ - now).count());
        if (ms <= 0) break;
        SDL_Event event;
        // Sleeps until the frame is due or input arrives, which is answered at once.
        if (SDL_WaitEventTimeout(&event, ms) != 0) Handle(event);
    }
}

void GameWindow::SettleInput() { engine_.BetweenFrames(); }

void GameWindow::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
}

void GameWindow::ToCanvas(int wx, int wy, float& x, float& y) const {
    painter_.ToCanvas(static_cast<float>(wx) * pixelsPerWindowUnitX_, static_cast<float>(wy) * pixelsPerWindowUnitY_,
                       x, y);
}

void GameWindow::Handle(const SDL_Event& event) {
    float x = 0.0f;
    float y = 0.0f;
    switch (event.type) {
        case SDL_QUIT:
            if (engine_.quitRequested()) break;
            if (listener_ != nullptr) listener_->Quitting();
            engine_.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_RENDER_TARGETS_RESET:
            mustPresent_ = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The texture went with the device.
            SDL_DestroyTexture(texture_);
            texture_ = nullptr;
            Refit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            ToCanvas(event.button.x, event.button.y, x, y);
            input_.PointerDown(x, y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            ToCanvas(event.button.x, event.button.y, x, y);
            input_.PointerUp(x, y);
            SettleInput();
            break;
        case SDL_MOUSEMOTION:
            ToCanvas(event.motion.x, event.motion.y, x, y);
            input_.PointerMove(x, y);
            break;
        case SDL_MOUSEWHEEL: {
            int wx = 0;
            int wy = 0;
            SDL_GetMouseState(&wx, &wy);
            ToCanvas(wx, wy, x, y);
            const float notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            input_.Wheel(x, y, notches);
            break;
        }
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11) {
                const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                break;
            }
            // Escape and a phone's back close the topmost window. With none open, the back leaves
            // the game as a phone's app does; Escape then does nothing, so a slip on a desktop's
            // keyboard never ends a run (closing the window quits).
            if (!input_.Key(KeyName(event.key.keysym), event.key.repeat != 0) &&
                event.key.keysym.sym == SDLK_AC_BACK && event.key.repeat == 0 && !input_.wantsText() &&
                engine_.TopmostWindow() == nullptr) {
                if (listener_ != nullptr) listener_->Quitting();
                engine_.Quit();
            }
            SettleInput();
            break;
        case SDL_TEXTINPUT:
            input_.Text(event.text.text);
            SettleInput();
            break;
        default:
            break;
    }
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Refit();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            mustPresent_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            idle_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            idle_ = false;
            mustDraw_ = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            input_.PointerLeft();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            // The components hear of changes only, as the window starts with focus.
            const bool focus = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            if (focus != hasFocus_) {
                engine_.SetFocus(focus);
                if (listener_ != nullptr) listener_->FocusChanged(focus);
                SettleInput();
            }
            hasFocus_ = focus;
            break;
        }
        default:
            break;
    }
}

void GameWindow::Refit() {
    int ww = 0;
    int wh = 0;
    int pw = 0;
    int ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
        pw = ww;
        ph = wh;
    }
    pixelsPerWindowUnitX_ = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    pixelsPerWindowUnitY_ = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    // A window taller than 9:16 shows a taller canvas, as a phone's screen does.
    const float canvasHeight = CanvasHeightFor(pw, ph);
    engine_.SetCanvasHeight(canvasHeight);
    painter_.FitTo(pw, ph, canvasHeight);
    mustDraw_ = true;
    if (texture_ != nullptr && textureWidth_ == painter_.width() && textureHeight_ == painter_.height()) return;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    textureWidth_ = painter_.width();
    textureHeight_ = painter_.height();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, textureWidth_,
                                 textureHeight_);
    if (texture_ == nullptr) {
        engine_.log().Error(std::string("Cannot make the window's picture: ") + SDL_GetError());
        engine_.Quit();
        return;
    }
    // Every pixel is opaque: copied, not blended.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
}

void CloseMediaLibraries() { SDL_Quit(); }

}  // namespace tf
