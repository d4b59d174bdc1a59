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
    std::string_view ClassName() const override { return "WatchAds"; }
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    void DoubleOfflineGold();
    void FreeDiamond();

    // Parts of the buttons' look, shown while a video is ready or while none is.
    std::vector<GameObject*> videoReadyLooks;
    std::vector<GameObject*> videoWaitingLooks;

private:
    void Ask(bool freeDiamonds);
    void ShowLook(bool ready);

    std::int8_t lookShown_ = -1;  // the look now shown: 1 ready, 0 waiting, -1 none yet
};

}  // namespace tf
