// The offline pop-up of the main scene, with its collect and double buttons, the free-diamond
// offers' binding, and the advert manager's references to this scene.
#include <string>
#include <string_view>
#include <vector>

#include "lifecycle/AdManager.h"
#include "lifecycle/OfflineProgress.h"
#include "lifecycle/WatchAds.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"

namespace tf {

namespace {
constexpr float kPopUpHeight = 372.0f;
constexpr float kAwayHeight = 26.0f;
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
    // The time away and what was paid for, which the rules count in whole clock hours or minutes.
    Label& away = kit::MakeLabel(e, box, "OfflineAway", Across(box, kWindowContentTop + 30, 440, kAwayHeight), "",
                                 kRowSize, palette::kMuted, TextAlign::Center);
    Label& reward = kit::MakeAmount(e, box, "OfflineReward", Across(box, kWindowContentTop + 34 + kAwayHeight, 320, 64),
                                    "OfflineRewardText", "0",
                                    {kit::icon::kGold, kAmountSize + 8, palette::kGold, TextAlign::Center});
    const float buttonsTop = kWindowContentTop + 118 + kAwayHeight;
    Button& collect = kit::MakeButton(e, box, "CollectButton", Across(box, buttonsTop, kButtonWidth, kButtonHeight),
                                      "COLLECT", palette::kGreen, kTitleSize);
    collect.onClick.push_back([&offline] { offline.AddMoney(); });

    // Each advert button says whether a video is ready to watch.
    std::vector<GameObject*> readyLooks;
    std::vector<GameObject*> waitingLooks;
    const auto captions = [&](Button& b, const std::string& stem, std::string_view readyText, Color readyColor,
                              Color waitingColor) {
        GameObject& o = b.gameObject();
        readyLooks.push_back(&kit::MakeLabel(e, o, stem + "Ready", Fill(o), readyText, kRowSize, readyColor,
                                             TextAlign::Center, true)
                                  .gameObject());
        waitingLooks.push_back(&kit::MakeLabel(e, o, stem + "Waiting", Fill(o), "VIDEO LOADING...", kRowSize,
                                               waitingColor, TextAlign::Center, true)
                                    .gameObject());
    };
    Button& twice = kit::MakeButton(e, box, "DoubleGoldButton",
                                    Across(box, buttonsTop + kButtonHeight + kPadding, kButtonWidth, kButtonHeight), "",
                                    palette::kSlateLight);
    twice.gameObject().GetElement<Panel>()->borderColor = palette::kGold;
    twice.gameObject().GetElement<Panel>()->borderWidth = 2;
    twice.onClick.push_back([&watch] { watch.DoubleOfflineGold(); });
    captions(twice, "DoubleGold", "WATCH A VIDEO: GOLD x2", palette::kGold, palette::kMuted);
    // The free-diamond offers of the diamond shop and the advert window.
    for (Button* offer : {s.shopFreeDiamondsButton, s.advertFreeDiamondsButton}) {
        if (offer == nullptr) continue;
        offer->onClick.push_back([&watch] { watch.FreeDiamond(); });
        captions(*offer, offer->gameObject().name(), "WATCH VIDEO: 20 DIAMONDS", palette::kWhite, palette::kSlate);
    }

    TF_WIRE(offline, player, s.player);
    TF_WIRE(offline, offlineRewardText, &reward);
    TF_WIRE(offline, OfflineProgressPopUpWindow, &w.window);
    TF_WIRE(offline, awayText, &away);
    TF_WIRE(ads, player, s.player);
    TF_WIRE(ads, offlineProgress, &offline);
    TF_WIRE(ads, offlineProgressWindow, &w.window);
    TF_WIRE(watch, videoReadyLooks, readyLooks);
    TF_WIRE(watch, videoWaitingLooks, waitingLooks);
}

}  // namespace tf
