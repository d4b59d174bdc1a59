/*
 * Flips the two settings, stores each in the preferences and redraws what depends on it. The
 * current notation is read from the converter, the vibration choice from the preferences on each
 * use. A notation press also rewrites the scene's labels and the texts registered through
 * ShowAmount.
 */
#include "ui/PlayerSettings.h"

#include "base/Preferences.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "state/CurrencyConverter.h"

namespace tf {

namespace {

// Every label that shows a number in a form, written again: a walk over the scene, once per press.
void Reformat(const GameObject& object) {
    // No check for active objects, so labels in hidden windows are rewritten too.
    for (const auto& element : object.elements()) {
        if (Label* label = As<Label>(element.get())) label->Reformat();
    }
    for (const auto& child : object.children()) {
        if (child != nullptr) Reformat(*child);
    }
}

}  // namespace

bool PlayerSettings::VibrationOn(const Preferences& preferences) {
    // The stored flag means off, so any number but 1 counts as on.
    return preferences.GetInt(settings_key::kVibrationOff) != 1;
}

void PlayerSettings::NotationPressed() {
    using Notation = CurrencyConverter::Notation;
    const Notation next = converter->notation() == Notation::Letters ? Notation::Scientific : Notation::Letters;
    // Write formats through the converter, so the switch must come before the texts are rewritten.
    converter->SetNotation(next);
    engine().preferences().SetInt(settings_key::kNumberNotation, next == Notation::Scientific ? 1 : 0);
    for (const auto& root : engine().roots()) {
        if (root != nullptr) Reformat(*root);
    }
    for (const FixedAmount& text : fixedAmounts_) Write(text);
    ShowChoices();
}

void PlayerSettings::ShowAmount(Label& label, std::string before, double amount, std::string after) {
    // The label is kept by address and must outlive this component. A second call for the same
    // label adds an entry, and the later one wins at each rewrite.
    fixedAmounts_.push_back({&label, std::move(before), amount, std::move(after)});
    Write(fixedAmounts_.back());
}

void PlayerSettings::Write(const FixedAmount& text) const {
    text.label->SetText(text.before + converter->GetCurrencyIntoString(text.amount, false, false) + text.after);
}

void PlayerSettings::VibrationPressed() {
    Preferences& preferences = engine().preferences();
    // On now stores 1, which turns it off; off stores 0.
    preferences.SetInt(settings_key::kVibrationOff, VibrationOn(preferences) ? 1 : 0);
    ShowChoices();
}

void PlayerSettings::ShowChoices() {
    const bool scientific = converter->notation() == CurrencyConverter::Notation::Scientific;
    notationText->SetLastingText(scientific ? "1.23e15" : "1.23Qa");
    vibrationText->SetLastingText(VibrationOn(engine().preferences()) ? "ON" : "OFF");
}

void PlayerSettings::Describe(Inspector& in) {
    in.Operation(Names::NotationPressed, [this] { NotationPressed(); });
    in.Operation(Names::VibrationPressed, [this] { VibrationPressed(); });
}

}  // namespace tf
