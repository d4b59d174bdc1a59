#pragma once
// The loading scene's one component: after a short pause it sends a new player to the name
// entry and a returning one to the main game. Who is new is told by the count of name entries
// kept in the preferences, not by the save file.
#include <cstdint>

#include "engine/Component.h"

namespace tf {

class GameLoading : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "GameLoading";
        static constexpr std::string_view oneTimeInt = "oneTimeInt";
    };

    std::string_view ClassName() const override { return Names::kClass; }
    void Awake() override;
    void Start() override;
    void Describe(Inspector& inspector) override;

    // The completed name entries as this run knows them, shared by the whole class.
    static std::int32_t oneTimeInt;
    // The pause before the next scene opens.
    static constexpr float kPauseSeconds = 1.5f;

private:
    void ReadCounter();
    // Logs the count, waits, then opens the next scene; a negative count opens nothing.
    void Load();
    void OpenNextScene();
};

}  // namespace tf
