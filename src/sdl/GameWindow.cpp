#include "sdl/GameWindow.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace tf {

namespace {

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

SDL_Renderer* SurfaceRenderer(SDL_Window* window) {
    // The window's pixels straight from the display server, not through a GPU texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    return surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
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
    // The software renderer draws into the window's own pixels, so that a frame can update just
    // the parts that changed; other renderers redraw whole frames.
    const char* wanted = SDL_getenv("SDL_RENDER_DRIVER");
    bool onSurface = wanted != nullptr && std::string(wanted) == "software";
    SDL_Renderer* renderer = nullptr;
    if (window != nullptr && !onSurface) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (window != nullptr && renderer == nullptr) {
        onSurface = true;
        renderer = SurfaceRenderer(window);
    }
    if (renderer == nullptr) {
        error = SDL_GetError();
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    return std::unique_ptr<GameWindow>(new GameWindow(engine, assets, window, renderer, onSurface, started));
}

GameWindow::GameWindow(Engine& engine, const Assets& assets, SDL_Window* window, SDL_Renderer* renderer, bool onSurface,
                       TimePoint started)
    : engine_(engine),
      assets_(assets),
      window_(window),
      renderer_(renderer),
      onSurface_(onSurface),
      painter_(std::make_unique<SdlPainter>(renderer, assets, engine.log())),
      input_(engine, look_),
      audio_(assets, engine.log()),
      started_(started) {
    SDL_StopTextInput();  // typed text is asked for only while a text input has focus
    if (audio_.open()) engine_.SetAudioOutput(&audio_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) engine_.log().Debug(std::string("Drawing with ") + info.name);
    Refit();
    lastFrame_ = Steady::now();
    nextFrame_ = lastFrame_;
}

GameWindow::~GameWindow() {
    engine_.SetAudioOutput(nullptr);
    engine_.SetFrameObserver(nullptr);
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::Draw() {
    list_.Record(engine_, look_, *painter_);
    if (!onSurface_ || mustDraw_) {
        painter_->BeginFrame();
        list_.Replay(*painter_);
        painter_->EndFrame();
        if (onSurface_) {
            SDL_RenderFlush(renderer_);
            SDL_UpdateWindowSurface(window_);
        } else {
            SDL_RenderPresent(renderer_);
        }
        return;
    }
    updated_.clear();
    for (const Rect& region : list_.Changed()) {
        // Everything that reaches into the cleared pixels is drawn again, the soft edges around
        // the region included.
        const SDL_Rect pixels = painter_->BeginRegion(region);
        list_.Replay(*painter_, painter_->CanvasArea(pixels));
        if (pixels.w > 0 && pixels.h > 0) updated_.push_back(pixels);
    }
    painter_->EndFrame();
    if (updated_.empty()) return;
    SDL_RenderFlush(renderer_);
    SDL_UpdateWindowSurfaceRects(window_, updated_.data(), static_cast<int>(updated_.size()));
}

void GameWindow::Run() {
    while (!engine_.quitRequested()) {
        HandleEvents();
        if (engine_.quitRequested()) break;
        const float dt = TakeElapsed();
        engine_.RunFrame(dt);
        Show(dt);
        WaitForNextFrame();
    }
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
    if (!draw || idle_) return;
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

void GameWindow::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
}

void GameWindow::ToCanvas(int wx, int wy, float& x, float& y) const {
    painter_->ToCanvas(static_cast<float>(wx) * pixelsPerWindowUnitX_, static_cast<float>(wy) * pixelsPerWindowUnitY_,
                       x, y);
}

void GameWindow::Handle(const SDL_Event& event) {
    float x = 0.0f;
    float y = 0.0f;
    switch (event.type) {
        case SDL_QUIT:
            if (!engine_.quitRequested()) engine_.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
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
            input_.Key(SDL_GetKeyName(event.key.keysym.sym), event.key.repeat != 0);
            break;
        case SDL_TEXTINPUT:
            input_.Text(event.text.text);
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
            mustDraw_ = true;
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
            if (focus != hasFocus_) engine_.SetFocus(focus);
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
    if (onSurface_) {
        // The window's pixels are new at every size, and so must be what draws into them.
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        renderer_ = SurfaceRenderer(window_);
        if (renderer_ == nullptr) {
            engine_.log().Error(std::string("Cannot draw into the window: ") + SDL_GetError());
            engine_.Quit();
            return;
        }
        painter_ = std::make_unique<SdlPainter>(renderer_, assets_, engine_.log());
    }
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
        pw = ww;
        ph = wh;
    }
    pixelsPerWindowUnitX_ = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    pixelsPerWindowUnitY_ = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    painter_->FitTo(pw, ph);
    mustDraw_ = true;
}

void CloseMediaLibraries() {
    if (TTF_WasInit() != 0) TTF_Quit();
    SDL_Quit();
}

}  // namespace tf
