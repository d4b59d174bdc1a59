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
    lastPlain_.assign(span.begin, span.end);
    lastTexts_.clear();
    ChangedSinceLastLook();
    engine().WatchForChanges(*this);
}

bool Player::ChangedSinceLastLook() {
    const unsigned char* plain = reinterpret_cast<const unsigned char*>(this) + plainOffset_;
    bool changed = false;
    if (std::memcmp(plain, lastPlain_.data(), lastPlain_.size()) != 0) {
        std::memcpy(lastPlain_.data(), plain, lastPlain_.size());
        changed = true;
    }
    Texts texts{lastTexts_};
#define TF_TEXT(kind, member, name, start) texts.Take(member);
    TF_PLAYER_FIELDS(TF_TEXT, TF_TEXT)
#undef TF_TEXT
    return changed || texts.changed;
}

}  // namespace tf
