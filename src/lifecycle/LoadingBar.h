#pragma once
// The loading scene's bar, which fills over the pause before the next scene opens.
#include "engine/Component.h"

namespace tf {

class Bar;

class LoadingBar : public Component {
public:
    std::string_view ClassName() const override { return "LoadingBar"; }
    void Update(float dt) override;

    Bar* bar = nullptr;
    float seconds = 1.5f;  // to fill the whole bar

private:
    float elapsed_ = 0.0f;
};

}  // namespace tf
