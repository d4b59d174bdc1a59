// The offline pop-up of the main scene, with its collect and double buttons, and the advert
// manager's references to this scene.
#include <vector>

#include "lifecycle/AdManager.h"
#include "lifecycle/OfflineProgress.h"
#include "lifecycle/WatchAds.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"

namespace tf {

namespace {
constexpr float kPopUpHeight = 346.0f;
constexpr float kButtonWidth = 300.0f;
constexpr float kButtonHeight = 56.0f;
}  // namespace

void BuildOffline(MainScene& s) {
    using namespace layout;
    Engine& e = s.engine;
    OfflineProgress& offline = *s.offlineProgress;
    WatchAds& watch = *s.watchAds;
    AdManager& ads = *s.adManager;

    // Closing the pop-up collects, so the reward is never lost by a tap on the corner.
    const kit::Window w = kit::MakeWindow(e, *s.windows, "OfflineProgressPopUp", "Welcome back", kPopUpHeight,
                                          [&offline] { offline.AddMoney(); });
    GameObject& box = w.box;
    kit::MakeLabel(e, box, "OfflineCaption", Across(box, kWindowContentTop, 440, 24), "Gold earned while you were away",
                   kRowSize, palette::kWhite, TextAlign::Center);
    Label& reward = kit::MakeAmount(e, box, "OfflineReward", Across(box, kWindowContentTop + 34, 320, 64),
                                    "OfflineRewardText", "0",
                                    {kit::icon::kGold, kAmountSize + 8, palette::kGold, TextAlign::Center});
    const float buttonsTop = kWindowContentTop + 118;
    Button& collect = kit::MakeButton(e, box, "CollectButton", Across(box, buttonsTop, kButtonWidth, kButtonHeight),
                                      "COLLECT", palette::kGreen, kTitleSize);
    collect.onClick.push_back([&offline] { offline.AddMoney(); });

    // The double button says whether a video is ready to watch.
    Button& twice = kit::MakeButton(e, box, "DoubleGoldButton",
                                    Across(box, buttonsTop + kButtonHeight + kPadding, kButtonWidth, kButtonHeight), "",
                                    palette::kSlateLight);
    GameObject& button = twice.gameObject();
    button.GetElement<Panel>()->borderColor = palette::kGold;
    button.GetElement<Panel>()->borderWidth = 2;
    twice.onClick.push_back([&watch] { watch.DoubleOfflineGold(); });
    Label& ready = kit::MakeLabel(e, button, "DoubleGoldReady", Fill(button), "WATCH A VIDEO: GOLD x2", kRowSize,
                                  palette::kGold, TextAlign::Center, true);
    Label& waiting = kit::MakeLabel(e, button, "DoubleGoldWaiting", Fill(button), "VIDEO LOADING...", kRowSize,
                                    palette::kMuted, TextAlign::Center, true);

    TF_WIRE(offline, player, s.player);
    TF_WIRE(offline, offlineRewardText, &reward);
    TF_WIRE(offline, OfflineProgressPopUpWindow, &w.window);
    TF_WIRE(ads, player, s.player);
    TF_WIRE(ads, offlineProgress, &offline);
    TF_WIRE(ads, offlineProgressWindow, &w.window);
    TF_WIRE(watch, videoReadyLooks, std::vector<GameObject*>{&ready.gameObject()});
    TF_WIRE(watch, videoWaitingLooks, std::vector<GameObject*>{&waiting.gameObject()});
}

}  // namespace tf
