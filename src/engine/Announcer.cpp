/*
 * Paces spoken sentences so that a listener gets them one at a time. Each topic has one slot; a
 * sentence let out moves into a ring of kept strings, from which TakeSpoken reads what is new
 * since its last call. FollowFocus turns the keyboard's focus into such a sentence, using the
 * buttons' own words or else the labels found under the object.
 */
#include "engine/Announcer.h"

#include <utility>

#include "engine/Elements.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace tf {

void Announcer::Withdraw(Topic topic) {
    Slot& slot = slots_[static_cast<std::size_t>(topic)];
    // waiting_ must equal the number of slots marked waiting; without this check it would wrap
    // below zero.
    if (!slot.waiting) return;
    slot.waiting = false;
    --waiting_;
}

void Announcer::LetOut(double now) {
    if (waiting_ == 0 || now < nextAllowed_) return;
    Slot* first = nullptr;
    for (Slot& slot : slots_) {
        // A replaced sentence keeps its slot's order, so a topic that is often rewritten does not
        // lose its turn.
        if (slot.waiting && (first == nullptr || slot.order < first->order)) first = &slot;
    }
    first->waiting = false;
    --waiting_;
    // The kept string takes the sentence's characters; both keep their room for the next ones.
    spoken_[spokenCount_ % kKept].assign(first->text);
    ++spokenCount_;
    nextAllowed_ = now + kGap;
}

void Announcer::AppendWords(std::string& text, std::string_view name) {
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            // "GoldMine" on an empty text gives "gold mine", with no space in front.
            if (!text.empty() && text.back() != ' ') text += ' ';
            text += static_cast<char>(c - 'A' + 'a');
        } else {
            text += c;
        }
    }
}

void Announcer::TakeSpoken(std::vector<std::string>& out) {
    // With 40 let out and 5 taken, oldest is 8, so 8 to 39 are read and 5 to 7 are skipped.
    const std::uint64_t oldest = spokenCount_ > kKept ? spokenCount_ - kKept : 0;
    for (std::uint64_t n = taken_ > oldest ? taken_ : oldest; n < spokenCount_; ++n) out.push_back(spoken_[n % kKept]);
    taken_ = spokenCount_;
}

namespace {

// The shown labels on the object and in it, in tree order, " " between.
void AppendLabels(const GameObject& object, std::string& out) {
    // A hidden object silences everything below it too.
    if (!object.activeInHierarchy()) return;
    if (const Label* label = object.GetElement<Label>(); label != nullptr && !label->text().empty()) {
        if (!out.empty()) out += ' ';
        out += label->text();
    }
    for (const auto& child : object.children()) AppendLabels(*child, out);
}

}  // namespace

void Announcer::DescribeFocus(const Element* focused, SpokenFocus& out) const {
    out.focused = focused;
    out.name.clear();
    out.price.clear();
    out.state = {};
    if (focused == nullptr) return;
    const GameObject& object = focused->gameObject();
    for (const ButtonWords& words : buttons_) {
        // The first entry for the object wins, and its labels are then not read.
        if (words.button != &object) continue;
        out.name += words.name;
        if (words.price != nullptr) out.price += words.price->text();
        if (words.state != nullptr) out.state = words.state(words.owner, words.index);
        return;
    }
    AppendLabels(object, out.name);
    if (out.name.empty()) out.name += object.name();
    const Button* button = As<Button>(focused);
    out.state = button == nullptr ? "text field" : button->interactable() ? "button" : "button, unavailable";
}

void Announcer::FollowFocus(const Engine& engine, double now) {
    DescribeFocus(engine.keyFocus().focused(), looking_);
    SpokenFocus& heard = heard_;
    if (looking_.focused == heard.focused && looking_.state == heard.state && looking_.price == heard.price &&
        looking_.name == heard.name) {
        return;
    }
    // Swapping hands the old strings to looking_, whose room the next look reuses.
    std::swap(heard, looking_);
    if (heard.focused == nullptr) {
        // Losing the focus is not announced, and a focus sentence still waiting is dropped.
        Withdraw(Topic::Focus);
        return;
    }
    // "Weapons, 1.20K, can be bought"
    Say(Topic::Focus, now, [&heard](std::string& text) {
        text += heard.name;
        for (std::string_view part : {std::string_view(heard.price), heard.state}) {
            if (part.empty()) continue;
            text += ", ";
            text += part;
        }
    });
}

}  // namespace tf
