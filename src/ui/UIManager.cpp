#include "ui/UIManager.h"

#include <bit>
#include <span>
#include <type_traits>
#include <utility>

#include "base/NumberText.h"
#include "engine/Engine.h"
#include "state/Player.h"
#include "ui/LockedCategories.h"

namespace tf {

namespace {

constexpr double kReincarnationLevel = 200;
constexpr float kNoticeSeconds = 2.0f;
constexpr int kStatDecimals = 2;

// A statistic line's number form: its words, then the number with two decimals.
template <const char* Words>
void StatLine(std::string& text, double value) {
    text += Words;
    AppendFixed(text, value, kStatDecimals);
}
constexpr char kStrength[] = "STRENGTH: ";
constexpr char kIntelligence[] = "INTELLIGENCE: ";
constexpr char kAgility[] = "AGILITY: ";
constexpr char kSwordArt[] = "SWORD ART: ";
constexpr char kMagicArt[] = "MAGIC ART: ";
constexpr char kGoldPerClick[] = "GOLD PER CLICK: ";
constexpr char kGoldPerSec[] = "GOLD PER SEC: ";
constexpr char kWisdom[] = "WISDOM: ";

constexpr const auto& kCategories = LockedCategories();

// What unlocks each category, worked out once: its gold and the variants whose wearing does.
struct Unlock {
    double gold;
    std::span<const EquipmentVariant> variants;
};
const std::array<Unlock, UIManager::kCategoryCount>& Unlocks() {
    static const auto unlocks = [] {
        std::array<Unlock, UIManager::kCategoryCount> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i] = {UnlockGold(kCategories[i]), VariantsOf(kCategories[i].kind)};
        }
        return table;
    }();
    return unlocks;
}

constexpr std::size_t kNecklaces = 6;

// Unlocking visits the dearest category first; the notices come helmets, shields, armours, then
// on up. Both orders show in which notice's routine ends first within a frame.
constexpr std::array<std::size_t, UIManager::kCategoryCount> kUnlockOrder = {6, 5, 4, 3, 2, 1, 0};
constexpr std::array<std::size_t, UIManager::kCategoryCount> kNoticeOrder = {0, 2, 1, 3, 4, 5, 6};

// The frame's steps over the categories as the compiler unrolls them, in the order given: each
// step sees its category's number as a constant, so its fields are read at fixed places.
template <const auto& kOrder, class Step, std::size_t... I>
[[gnu::always_inline]] inline void InOrder(Step&& step, std::index_sequence<I...>) {
    (step(std::integral_constant<std::size_t, kOrder[I]>{}), ...);
}
template <const auto& kOrder, class Step>
[[gnu::always_inline]] inline void InOrder(Step&& step) {
    InOrder<kOrder>(step, std::make_index_sequence<kOrder.size()>{});
}

}  // namespace

void UIManager::OpenWeaponWindow() { weaponWindow->SetActive(true); }
void UIManager::OpenHelmetWindow() { helmetWindow->SetActive(true); }
void UIManager::OpenArmorWindow() { armorWindow->SetActive(true); }
void UIManager::OpenShieldWindow() { shieldWindow->SetActive(true); }
void UIManager::OpenGlovesWindow() { glovesWindow->SetActive(true); }
void UIManager::OpenBootsWindow() { bootsWindow->SetActive(true); }
void UIManager::OpenRingstWindow() { ringsWindow->SetActive(true); }
void UIManager::OpenNecklaceWindow() { necklaceWindow->SetActive(true); }
void UIManager::OpenReincarnationWindow() { reincarnationWindow->SetActive(true); }
void UIManager::GoToRewardsWindow() { rewardsWindow->SetActive(true); }
void UIManager::PressSettingsButton() { settingsWindow->SetActive(true); }
void UIManager::SettingsWindowClose() { settingsWindow->SetActive(false); }
void UIManager::OpenDiamondShop() { diamondShopWindow->SetActive(true); }
void UIManager::CloseDiamondShop() { diamondShopWindow->SetActive(false); }
void UIManager::OpenCreditsWindow() { creditsWindow->SetActive(true); }
void UIManager::CloseCreditsWindow() { creditsWindow->SetActive(false); }
void UIManager::OpenWatchAdsWindow() { watchAdsWindow->SetActive(true); }
void UIManager::CloseWatchAdsWindow() { watchAdsWindow->SetActive(false); }

// The name is written once: a later change of the name shows from the next start.
void UIManager::Start() { playerNameText->SetText(player->playerName ? *player->playerName : std::string_view()); }

void UIManager::Update(float /*dt*/) {
    UnlockEquipments();
    SetStats();
    ItemsUnlockedPopUp();
    ObjectiveManagement();
    CheckReincarnationIcon();
}

// A category once available stays so, and most of a game has them all: only the others are
// tested. Each available category's shop entry shows; one category's step reads nothing another's
// writes, so each is unlocked and shown in turn.
void UIManager::UnlockEquipments() {
    Player& p = *player;
    InOrder<kUnlockOrder>([this, &p](auto category) {
        constexpr std::size_t i = decltype(category)::value;
        constexpr const LockedCategory& c = kCategories[i];
        bool& available = p.*c.uiUnlocked;
        if (!available) {
            const Unlock& unlock = Unlocks()[i];
            bool worn = false;
            for (const EquipmentVariant& v : unlock.variants) worn = worn || p.*v.equipped;
            if (p.gold >= unlock.gold || worn) {
                available = true;
                NoteRecordWrite();
            }
        }
        if (available) (this->*c.entry.member)->SetActive(true);
    });
}

// What the statistics lines are written from: the record's numbers they show (their bits), and
// the worn necklaces, a bit each.
UIManager::StatInputs UIManager::StatsFrom() const {
    const Player& p = *player;
    const auto necklaces = static_cast<std::uint64_t>(p.mortalNecklaceEquipped) |
                           static_cast<std::uint64_t>(p.deathNecklaceEquipped) << 1 |
                           static_cast<std::uint64_t>(p.seaNecklaceEquipped) << 2;
    return {std::bit_cast<std::uint64_t>(p.playerAttack), std::bit_cast<std::uint64_t>(p.staff),
            std::bit_cast<std::uint64_t>(p.bow),          std::bit_cast<std::uint64_t>(p.sword),
            std::bit_cast<std::uint64_t>(p.goldPerClick), std::bit_cast<std::uint64_t>(p.goldPerSec),
            std::bit_cast<std::uint64_t>(p.mortalNecklace), std::bit_cast<std::uint64_t>(p.deathNecklace),
            std::bit_cast<std::uint64_t>(p.seaNecklace),  necklaces};
}

// The lines' text revisions added up: as each only grows, the sum grows with any new text.
std::uint64_t UIManager::StatsRevisions() const {
    return strengthText->revision() + intelligenceText->revision() + agilityText->revision() +
           wisdomText->revision() + swordArtText->revision() + magicArtText->revision() +
           goldPerClickText->revision() + goldPerSecText->revision();
}

// The lines are looked at again only for other numbers than they were last written from, or when
// another writer changed one of them (and on the first frame: a revision is never 0).
void UIManager::SetStats() {
    const StatInputs from = StatsFrom();
    std::uint64_t differ = StatsRevisions() ^ statsRevisions_;
    for (std::size_t i = 0; i < from.size(); ++i) differ |= from[i] ^ statsFrom_[i];
    if (differ == 0) return;
    WriteStats();
    statsFrom_ = from;
    statsRevisions_ = StatsRevisions();
}

// Each line is written out again only when its number changed (or something else wrote the line).
void UIManager::WriteStats() {
    const Player& p = *player;
    strengthText->SetNumber(p.playerAttack / 1.2, StatLine<kStrength>);
    intelligenceText->SetNumber(p.staff * 1.8, StatLine<kIntelligence>);
    agilityText->SetNumber(p.bow / 1.2 + p.sword * 0.5, StatLine<kAgility>);
    swordArtText->SetNumber(p.sword, StatLine<kSwordArt>);
    magicArtText->SetNumber(p.staff, StatLine<kMagicArt>);
    goldPerClickText->SetNumber(p.goldPerClick, StatLine<kGoldPerClick>);
    goldPerSecText->SetNumber(p.goldPerSec, StatLine<kGoldPerSec>);
    // Until a necklace is worn the line keeps the text the scene gave it.
    if (p.mortalNecklaceEquipped || p.deathNecklaceEquipped || p.seaNecklaceEquipped) {
        wisdomText->SetNumber(p.mortalNecklace * 0.5 + p.deathNecklace * 0.5 + p.seaNecklace * 0.5, StatLine<kWisdom>);
    }
}

// A notice shows once its entry can be seen, and only until its first hiding routine ends. The
// record's flag is looked at first: past its notice a category needs no look at its entry.
void UIManager::ItemsUnlockedPopUp() {
    InOrder<kNoticeOrder>([this](auto category) {
        constexpr std::size_t i = decltype(category)::value;
        constexpr const LockedCategory& c = kCategories[i];
        if (player->*c.unlocked || !(this->*c.entry.member)->activeInHierarchy()) return;
        (this->*c.notice.member)->SetActive(true);
        if (hidingPending_[i]) return;
        hidingPending_[i] = true;
        if (c.logged) LogNotice("Notice of ", c.name, " shown");
        AnnounceNotice(*(this->*c.notice.member));
        engine().StartRoutine(*this, c.hidingRoutine, kNoticeSeconds, [this] { DisableUnlockedText(i); });
    });
}

// A listener hears the notice's words as they show.
void UIManager::AnnounceNotice(const GameObject& notice) {
    for (const auto& child : notice.children()) {
        const Label* words = child->GetElement<Label>();
        if (words == nullptr || words->text().empty()) continue;
        engine().announcer().Say(Announcer::Topic::Unlock, engine().time(), words->text());
        return;
    }
}

void UIManager::DisableUnlockedText(std::size_t category) {
    const LockedCategory& c = kCategories[category];
    hidingPending_[category] = false;
    (this->*c.notice.member)->SetActive(false);
    player->*c.unlocked = true;
    if (c.logged) LogNotice("Notice of ", c.name, " over");
}

void UIManager::LogNotice(std::string_view before, std::string_view name, std::string_view after) {
    line_.assign(before);
    line_ += name;
    line_ += after;
    engine().log().Debug(line_);
}

void UIManager::ObjectiveManagement() {
    const Player& p = *player;
    if (!p.helmetUnlocked) objectiveHelmet->SetActive(true);
    if (p.necklaceUnlocked) {
        objectiveTab->SetActive(false);
        return;
    }
    // Only the most advanced unlocked category hands over to the next one.
    for (std::size_t i = kNecklaces; i-- > 0;) {
        if (!(p.*kCategories[i].unlocked)) continue;
        (this->*kCategories[i].objective.member)->SetActive(false);
        (this->*kCategories[i + 1].objective.member)->SetActive(true);
        return;
    }
}

void UIManager::CheckReincarnationIcon() { reincarnationIcon->SetActive(player->level >= kReincarnationLevel); }

void UIManager::SetBackground() {
    // All four are drawn on every call, whatever the level, so the random sequence after a
    // background change does not depend on the level.
    Random& random = engine().random();
    const int a = random.Range(0, 3);
    const int b = random.Range(1, 5);
    const int c = random.Range(2, 7);
    const int d = random.Range(0, 12);

    // The bands overlap at 100 and 200: both apply there and the later one stays shown.
    const double level = player->level;
    if (level >= 10 && level <= 100) {
        ShowBackground(a);
        LogChoice(a);
    }
    if (level >= 100 && level <= 200) {
        ShowBackground(b);
        LogChoice(b);
    }
    if (level >= 200 && level <= 700) ShowBackground(c);
    if (level >= 701) ShowBackground(d);
}

void UIManager::ShowBackground(int index) {
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        if (backgrounds[i] != nullptr) backgrounds[i]->SetActive(static_cast<int>(i) == index);
    }
}

void UIManager::LogChoice(int index) {
    line_.assign("rand ");
    line_ += static_cast<char>('0' + index);  // a single digit in both bands that say it
    engine().log().Debug(line_);
}

void UIManager::Describe(Inspector& in) {
    in.Operation(Names::OpenWeaponWindow, [this] { OpenWeaponWindow(); });
    in.Operation(Names::OpenHelmetWindow, [this] { OpenHelmetWindow(); });
    in.Operation(Names::OpenArmorWindow, [this] { OpenArmorWindow(); });
    in.Operation(Names::OpenShieldWindow, [this] { OpenShieldWindow(); });
    in.Operation(Names::OpenGlovesWindow, [this] { OpenGlovesWindow(); });
    in.Operation(Names::OpenBootsWindow, [this] { OpenBootsWindow(); });
    in.Operation(Names::OpenRingstWindow, [this] { OpenRingstWindow(); });
    in.Operation(Names::OpenNecklaceWindow, [this] { OpenNecklaceWindow(); });
    in.Operation(Names::OpenReincarnationWindow, [this] { OpenReincarnationWindow(); });
    in.Operation(Names::GoToRewardsWindow, [this] { GoToRewardsWindow(); });
    in.Operation(Names::PressSettingsButton, [this] { PressSettingsButton(); });
    in.Operation(Names::SettingsWindowClose, [this] { SettingsWindowClose(); });
    in.Operation(Names::OpenDiamondShop, [this] { OpenDiamondShop(); });
    in.Operation(Names::CloseDiamondShop, [this] { CloseDiamondShop(); });
    in.Operation(Names::OpenCreditsWindow, [this] { OpenCreditsWindow(); });
    in.Operation(Names::CloseCreditsWindow, [this] { CloseCreditsWindow(); });
    in.Operation(Names::OpenWatchAdsWindow, [this] { OpenWatchAdsWindow(); });
    in.Operation(Names::CloseWatchAdsWindow, [this] { CloseWatchAdsWindow(); });
    in.Operation(Names::SetBackground, [this] { SetBackground(); });
}

}  // namespace tf
