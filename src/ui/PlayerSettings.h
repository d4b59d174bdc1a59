#pragma once
// The player's own settings beside the sound toggle, kept in the preferences (never in the save
// file): how amounts are written, letters or scientific notation, and whether a tap on the
// monster gives a short vibration (the page's; a window has nothing to vibrate). Each button
// flips its setting and shows the new choice at once; nothing runs in the frames between.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace tf {

class CurrencyConverter;
class Label;

class PlayerSettings : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    struct Names {
        static constexpr std::string_view kClass = "PlayerSettings";
        static constexpr std::string_view converter = "converter";
        static constexpr std::string_view notationText = "notationText";
        static constexpr std::string_view vibrationText = "vibrationText";
        static constexpr std::string_view NotationPressed = "NotationPressed";
        static constexpr std::string_view VibrationPressed = "VibrationPressed";
    };

    std::string_view ClassName() const override { return Names::kClass; }
    void Start() override { ShowChoices(); }
    void Describe(Inspector& inspector) override;

    // Letters to scientific notation and back: every amount shown is written again in it.
    void NotationPressed();
    // The haptic tap off, or on again.
    void VibrationPressed();

    // Writes `before`, the amount as the converter writes it now and `after` into the label, and
    // again whenever the notation changes: for the scene's texts of fixed amounts ("Unlocks at
    // 54.00K gold"), which nothing else rewrites.
    void ShowAmount(Label& label, std::string before, double amount, std::string after);

    // Whether the preferences ask for a vibration on a monster tap (the default).
    static bool VibrationOn(const class Preferences& preferences);

    CurrencyConverter* converter = nullptr;
    Label* notationText = nullptr;   // the notation button's caption: an amount as it is written now
    Label* vibrationText = nullptr;  // the vibration button's caption: "ON" or "OFF"

private:
    struct FixedAmount {
        Label* label;
        std::string before;
        double amount;
        std::string after;
    };
    void ShowChoices();
    void Write(const FixedAmount& text) const;

    std::vector<FixedAmount> fixedAmounts_;
};

}  // namespace tf
