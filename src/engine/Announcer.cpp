#include "engine/Announcer.h"

#include <utility>

namespace tf {

void Announcer::Withdraw(Topic topic) {
    Slot& slot = slots_[static_cast<std::size_t>(topic)];
    if (!slot.waiting) return;
    slot.waiting = false;
    --waiting_;
}

void Announcer::LetOut(double now) {
    if (waiting_ == 0 || now < nextAllowed_) return;
    Slot* first = nullptr;
    for (Slot& slot : slots_) {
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
            if (!text.empty() && text.back() != ' ') text += ' ';
            text += static_cast<char>(c - 'A' + 'a');
        } else {
            text += c;
        }
    }
}

void Announcer::TakeSpoken(std::vector<std::string>& out) {
    const std::uint64_t oldest = spokenCount_ > kKept ? spokenCount_ - kKept : 0;
    for (std::uint64_t n = taken_ > oldest ? taken_ : oldest; n < spokenCount_; ++n) out.push_back(spoken_[n % kKept]);
    taken_ = spokenCount_;
}

void Announcer::FollowFocus(const Engine& engine, double now) {
    DescribeFocus(engine, looking_);
    SpokenFocus& heard = heard_;
    if (looking_.focused == heard.focused && looking_.pressable == heard.pressable && looking_.price == heard.price &&
        looking_.name == heard.name) {
        return;
    }
    std::swap(heard, looking_);
    if (heard.focused == nullptr) {
        Withdraw(Topic::Focus);
        return;
    }
    Say(Topic::Focus, now, [&heard](std::string& text) {
        text += heard.name;
        if (!heard.price.empty()) {
            text += ", ";
            text += heard.price;
            text += heard.pressable ? ", can be bought" : ", not enough to buy";
        } else {
            text += heard.pressable ? ", button" : ", button, unavailable";
        }
    });
}

}  // namespace tf
