#include "state/Player.h"

#include <cstring>
#include <functional>

#include "engine/Engine.h"
#include "state/SaveSystem.h"

namespace tf {

const Player& Player::NewGame() {
    static const Player fresh;
    return fresh;
}

void Player::Save() { SaveSystem::SavePlayer(*this); }

// The fields are found by their own table (state/PlayerFields.h); the operations here.
void Player::Describe(Inspector& in) {
    in.Operation(Names::Save, [this] { Save(); });
    in.Operation(Names::Load, [this] { Load(); });
}

void Player::Load() {
    // Without a loadable save the player keeps its current fields.
    std::optional<PlayerData> data = SaveSystem::LoadPlayer(engine());
    if (data) data->CopyTo(*this);
}

void Player::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) Save();
}

void Player::OnApplicationQuit() { Save(); }

namespace {

// The bytes from the first plain field to the end of the last (the members are grouped by kind).
struct Span {
    const unsigned char* begin = nullptr;
    const unsigned char* end = nullptr;
    template <class T>
    void Take(const T& member) {
        const auto* at = reinterpret_cast<const unsigned char*>(&member);
        if (begin == nullptr || std::less<>{}(at, begin)) begin = at;
        if (end == nullptr || std::less<>{}(end, at + sizeof member)) end = at + sizeof member;
    }
    void Take(const field_kind::Text&) {}
};

// The texts against their last look, in the list's order; each difference is taken over.
struct Texts {
    std::vector<field_kind::Text>& last;
    std::size_t at = 0;
    bool changed = false;
    void Take(const field_kind::Text& text) {
        if (at == last.size()) {
            last.push_back(text);
        } else if (last[at] != text) {
            last[at] = text;
            changed = true;
        }
        ++at;
    }
    template <class T>
    void Take(const T&) {}
};

}  // namespace

void Player::Awake() {
    Span span;
#define TF_PLAIN(kind, member, name, start) span.Take(member);
    TF_PLAYER_FIELDS(TF_PLAIN, TF_PLAIN)
#undef TF_PLAIN
    const auto* self = reinterpret_cast<const unsigned char*>(this);
    plainOffset_ = static_cast<std::size_t>(span.begin - self);
    goldOffset_ = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&gold) - span.begin);
    lastPlain_.assign(span.begin, span.end);
    lastTexts_.clear();
    ChangedSinceLastLook();
    engine().WatchForChanges(*this);
}

RecordChange Player::ChangedSinceLastLook() {
    const unsigned char* plain = reinterpret_cast<const unsigned char*>(this) + plainOffset_;
    unsigned char* last = lastPlain_.data();
    RecordChange change = RecordChange::None;
    if (std::memcmp(plain, last, lastPlain_.size()) != 0) {
        // Most changes are the gold's alone (a kill, a second's income): said so, some components rest.
        const bool goldMoved = std::memcmp(plain + goldOffset_, last + goldOffset_, sizeof gold) != 0;
        if (goldMoved) std::memcpy(last + goldOffset_, plain + goldOffset_, sizeof gold);
        change = RecordChange::BusiestOnly;
        if (!goldMoved || std::memcmp(plain, last, lastPlain_.size()) != 0) {
            std::memcpy(last, plain, lastPlain_.size());
            change = RecordChange::Other;
        }
    }
    Texts texts{lastTexts_};
#define TF_TEXT(kind, member, name, start) texts.Take(member);
    TF_PLAYER_FIELDS(TF_TEXT, TF_TEXT)
#undef TF_TEXT
    return texts.changed ? RecordChange::Other : change;
}

}  // namespace tf
