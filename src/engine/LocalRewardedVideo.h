#pragma once
// The rewarded-video service of this machine, which has no advertising network. In headless
// play it acts only when told (a load completes or fails, a video plays to its end or is
// closed); in the window it acts on its own: a load completes after a second, and a shown video
// is a full-screen advert panel that counts down five seconds, grants the reward and offers a
// close button. Closing it before the end grants nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RewardedVideoAd.h"

namespace tf {

class Engine;
class GameObject;
class Label;
class Bar;

class LocalRewardedVideo final : public RewardedVideoAd {
public:
    enum class State : std::uint8_t { Idle, Loading, Loaded, Showing };

    explicit LocalRewardedVideo(Engine& engine) : engine_(engine) {}

    void LoadAd(const Request& request, std::string_view unitId) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    void Show() override;

    // On its own timers and with its panel (the window), or only through the calls below.
    void SetAutomatic(bool automatic) { automatic_ = automatic; }
    // What the panel's screen shows while a video plays: the game dresses it (its own pictures);
    // without a look it shows a line of text.
    void SetScreenLook(std::function<void(GameObject& screen)> look) { screenLook_ = std::move(look); }
    State state() const { return state_; }
    // "idle", "loading", "loaded" or "showing".
    std::string_view StateName() const;
    // Whether the showing video has already played to its end.
    bool rewardGranted() const { return rewardGranted_; }

    // What happens to a pending load or a showing video; false when there is none (or the
    // video has already played to its end), and then nothing happens.
    bool CompleteLoad();
    bool FailLoad(std::string message);
    bool Finish();
    bool Close();

    // The engine's calls: the timers as a frame begins, the events that came in between frames.
    void Step(float dt);
    void DeliverEvents();
    bool HasEvents() const { return !pending_.empty(); }

private:
    enum class Kind : std::uint8_t { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed };
    struct Pending {
        Kind kind;
        std::string message;
    };

    void Queue(Kind kind, std::string message = {});
    void Raise(const Pending& event);
    void OpenPanel();
    void ShowCountdown();
    void ShowProgress();

    Engine& engine_;
    bool automatic_ = false;
    State state_ = State::Idle;
    bool rewardGranted_ = false;
    float loadLeft_ = 0.0f;
    float showLeft_ = 0.0f;
    int shownSeconds_ = -1;
    std::vector<Pending> pending_;
    std::vector<Pending> delivering_;  // the events of one delivery; those they cause wait

    // The advert panel of the window while a video shows.
    GameObject* panel_ = nullptr;
    Label* countdown_ = nullptr;
    Bar* progress_ = nullptr;  // how much of the video has played
    GameObject* skip_ = nullptr;
    GameObject* close_ = nullptr;
    std::function<void(GameObject& screen)> screenLook_;
};

}  // namespace tf
