#pragma once
// The loading scene's bar, which fills over the pause before the next scene opens.
#include "engine/Component.h"

namespace tf {

class Bar;

class LoadingBar : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "LoadingBar";
        static constexpr std::string_view bar = "bar";
    };

    std::string_view ClassName() const override { return Names::kClass; }
    void Update(float dt) override;

    Bar* bar = nullptr;
    float seconds = 1.5f;  // to fill the whole bar

private:
    float elapsed_ = 0.0f;
};

}  // namespace tf
