#pragma once
// What a listener who cannot see the canvas is told: short sentences of what a sighted player
// sees change (a level reached, a boss, an unlock, a reward to claim, a purchase, the offline
// reward, the keyboard's focus). The components say them as they happen; the announcer lets out
// at most one a second of game time, and a newer sentence of a topic still waiting replaces the
// older one in its place, so a burst of kills or purchases is heard as its latest state (unlock
// notices that come together are said together). The
// page reads each one as it is let out into its live region; scripts read the ones let out since
// they last asked. The sentences live in strings kept for reuse: steady play allocates nothing.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Engine;

class Element;
class GameObject;
class Label;

// What a listener hears of the keyboard's focus: the focused button's name, the price it shows
// (empty for none) and what a press does now ("can be bought", "not enough to buy", "button").
// `focused` tells one focus from another; null when nothing has the focus.
struct SpokenFocus {
    const void* focused = nullptr;
    std::string name;
    std::string price;
    std::string_view state;
};

// What a button's component tells a listener beyond the button's own texts: its name, the label
// of its price, and what a press does now (`state(owner, index)`).
struct ButtonWords {
    const GameObject* button = nullptr;
    std::string_view name;
    const Label* price = nullptr;
    std::string_view (*state)(const void* owner, std::size_t index) = nullptr;
    const void* owner = nullptr;
    std::size_t index = 0;
};

class Announcer {
public:
    enum class Topic : std::uint8_t { Level, Boss, Unlock, Reward, Purchase, Offline, Focus };
    static constexpr std::size_t kTopicCount = 7;
    // The least time between two announcements, in seconds of game time.
    static constexpr double kGap = 1.0;
    // How many of the announcements let out scripts can still read; older ones are dropped.
    static constexpr std::size_t kKept = 32;

    // Says a sentence that `write(std::string&)` appends: at once when the last one was let out a
    // gap ago, else when its turn comes.
    template <class Write>
        requires std::invocable<Write, std::string&>
    void Say(Topic topic, double now, Write&& write) {
        Slot& slot = slots_[static_cast<std::size_t>(topic)];
        // Unlocks that come together are each heard; of the rest only the latest state counts.
        if (slot.waiting && topic == Topic::Unlock) {
            slot.text += ' ';
        } else {
            slot.text.clear();
        }
        write(slot.text);
        if (!slot.waiting) {
            slot.waiting = true;
            slot.order = nextOrder_++;
            ++waiting_;
        }
        LetOut(now);
    }
    void Say(Topic topic, double now, std::string_view text) {
        Say(topic, now, [text](std::string& out) { out += text; });
    }
    // A name written as code writes it ("mortalNecklace") in words: "mortal necklace".
    static void AppendWords(std::string& text, std::string_view name);
    // A sentence of that topic still waiting is not said after all.
    void Withdraw(Topic topic);

    // Lets the next waiting one out if its turn has come: the engine calls it as a frame begins.
    void Follow(double now) {
        if (waiting_ != 0 && now >= nextAllowed_) LetOut(now);
    }

    // The keyboard's focus (Engine::keyFocus) moved, or what it lies on changed: says so. Cheap,
    // but a front end calls it only when the scene changed.
    void FollowFocus(const Engine& engine, double now);
    // A button's words, kept until the scene is left (Forget).
    void AddButtonWords(const ButtonWords& words) { buttons_.push_back(words); }
    void ForgetButtonWords() { buttons_.clear(); }
    // The focus now, in words: its component's where it gave them, else the labels on it.
    void DescribeFocus(const Element* focused, SpokenFocus& out) const;

    // Every announcement let out so far is numbered from 1; the last one and its number.
    std::uint64_t spokenCount() const { return spokenCount_; }
    const std::string& lastSpoken() const { return spoken_[(spokenCount_ + kKept - 1) % kKept]; }
    // For scripts: appends the ones let out since the last take that are still kept, oldest first.
    void TakeSpoken(std::vector<std::string>& out);

private:
    struct Slot {
        std::string text;
        std::uint64_t order = 0;
        bool waiting = false;
    };
    void LetOut(double now);

    std::array<Slot, kTopicCount> slots_{};
    std::array<std::string, kKept> spoken_{};
    std::uint64_t spokenCount_ = 0;
    std::uint64_t taken_ = 0;  // the count scripts have read up to
    std::uint64_t nextOrder_ = 0;
    std::size_t waiting_ = 0;
    double nextAllowed_ = -1e300;
    SpokenFocus heard_;    // what was last said of the focus
    SpokenFocus looking_;  // the focus now, kept for its strings' room
    std::vector<ButtonWords> buttons_;
};

}  // namespace tf
