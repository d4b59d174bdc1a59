#pragma once
// The advert buttons: doubling the offline reward, and free diamonds. Each says which reward the
// next watched video pays and asks for the video. The buttons look as waiting while no video is
// loaded; a press then still sets the reward, and the video shows nothing.
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace tf {

class GameObject;

class WatchAds : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "WatchAds";
        static constexpr std::string_view videoReadyLooks = "videoReadyLooks";
        static constexpr std::string_view videoWaitingLooks = "videoWaitingLooks";
        static constexpr std::string_view DoubleOfflineGold = "DoubleOfflineGold";
        static constexpr std::string_view FreeDiamond = "FreeDiamond";
    };

    WatchAds() { ReportsRecordWrites(); }
    std::string_view ClassName() const override { return Names::kClass; }
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    void DoubleOfflineGold();
    void FreeDiamond();

    // Parts of the buttons' look, shown while a video is ready or while none is.
    std::vector<GameObject*> videoReadyLooks;
    std::vector<GameObject*> videoWaitingLooks;

private:
    void Ask(bool freeDiamonds);
    // Kept out of the frame's own code, which then needs no registers saved for the rare change.
    [[gnu::noinline]] void ShowLook(bool ready);

    std::int8_t lookShown_ = -1;  // the look now shown: 1 ready, 0 waiting, -1 none yet
};

}  // namespace tf
