/*
 * Plays the game by pressing its buttons, as a strategy decides. Think takes the larger decisions:
 * it enters a name in scene 1, and in scene 2 collects offline gold, wears items, reincarnates,
 * claims rewards and buys, in that order; BeforeFrame only taps. Both work on c_, the controls
 * FindControls looked up in the current scene, which hold plain pointers and must be dropped when
 * that scene goes. Progress is read from the Player's fields, while changes go through buttons and
 * the name input. A control that cannot be found is noted in problem_ and play goes on without it.
 */
#include "app/SimulatorPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/NameLookup.h"
#include "equipment/ArmourManager.h"
#include "equipment/BootsManager.h"
#include "equipment/GlovesManager.h"
#include "equipment/HelmetManager.h"
#include "equipment/NecklaceManager.h"
#include "equipment/Rewards.h"
#include "equipment/RingManager.h"
#include "equipment/ShieldManager.h"
#include "equipment/WeponManager.h"
#include "render/WindowInput.h"
#include "state/Player.h"

namespace tf {

namespace {

// clang-format off
constexpr SimulatorStrategy kStrategies[] = {
    {"tapper", "taps, and buys the cheapest affordable upgrade of the worn items and the gold mine; wears the "
               "first item each window offers as its kind unlocks, and keeps it",
     true, false, false, 0.0, 0.0, 0.0},
    {"best-item", "taps and buys as the tapper, but wears the best item of each kind, claims the level rewards, "
                  "buys relics and reincarnates at level 200",
     true, true, true, 200.0, 0.0, 0.0},
    {"idler", "never taps: comes back every 8 hours, collects the offline gold, buys as the tapper and leaves "
              "the game again after 5 minutes",
     false, false, false, 0.0, 8.0, 5.0},
};
// clang-format on

// A shop row, the kind's shop entry and its window, by the names the scene wires them under.
struct KindNames {
    // Names have the form Component.field, which Resolve follows to the object that the scene put
    // in that field.
    std::string_view buyImage;
    std::string_view entry;  // empty for the weapons, which are never locked
    std::string_view window;
};
// Wear and BuyGold turn an index of this table into an EquipmentKind and back, so the rows must
// stand in the order of that enum, as must the FindWindow calls in FindControls.
constexpr KindNames kKindNames[kEquipmentKindCount] = {
    {"Upgrades.weponsButtonImage", "", "WeponManager"},
    {"Upgrades.helmateButtonImage", "UIManager.helmetUI", "HelmetManager"},
    {"Upgrades.armorsButtonImage", "UIManager.armorUI", "ArmourManager"},
    {"Upgrades.shieldsButtonImage", "UIManager.shieldUI", "ShieldManager"},
    {"Upgrades.glovesButtonImage", "UIManager.glovesUI", "GlovesManager"},
    {"Upgrades.bootsButtonImage", "UIManager.bootsUI", "BootsManager"},
    {"Upgrades.ringsButtonImage", "UIManager.ringsUI", "RingManager"},
    {"Upgrades.necklaceButtonImage", "UIManager.necklaceUI", "NecklaceManager"},
};

// Relics in the order of the shop, with what they cost and how much the player has bought.
struct RelicRow {
    std::string_view buyImage;
    // A pointer to the field and not a number, because the price is read afresh before each
    // purchase.
    double Player::*price;
};
constexpr RelicRow kRelics[] = {
    {"Upgrades.bookOfLifeButtonImage", &Player::bookOfLifePrice},
    {"Upgrades.fireGodPilButtonImage", &Player::fireGodPillPrice},
    {"Upgrades.scrollsOfSinsButtonImage", &Player::scrollOfSinsPrice},
    {"Upgrades.havensWritButtonImage", &Player::havensWritPrice},
};
// The position of the book of life in kRelics; it has to move with the row.
constexpr std::size_t kBookOfLife = 0;

// A player buys at most this many levels in one go; the rest waits for the next second.
constexpr int kMostPurchasesAtOnce = 400;

bool Shown(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// The button a tap on the object reaches: its own, or the nearest one around it.
Button* ButtonOf(const GameObject* object) {
    // Climbs from the object to its ancestors. A null object gives null, so the result of a failed
    // lookup can be passed straight in.
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (Button* b = o->GetElement<Button>()) return b;
    }
    return nullptr;
}

// The first button in the subtree on an object of that name.
Button* FindButton(const GameObject& root, std::string_view name) {
    // Goes depth first, the object before its children. An object with the right name but no
    // button does not end the search, and whether an object is shown is not asked.
    if (root.name() == name) {
        if (Button* b = root.GetElement<Button>()) return b;
    }
    for (const auto& child : root.children()) {
        if (Button* b = FindButton(*child, name)) return b;
    }
    return nullptr;
}

Button* FindButton(const Engine& engine, std::string_view name) {
    for (const auto& root : engine.roots()) {
        if (Button* b = FindButton(*root, name)) return b;
    }
    return nullptr;
}

// A window's close button, named after the window as the scene's window helper names it:
// "ArmorWindow" has "CloseArmorButton".
Button* CloseButtonOf(const GameObject* window) {
    if (window == nullptr) return nullptr;
    std::string_view stem = window->name();
    constexpr std::string_view kWindow = "Window";
    // A name without the ending is used whole, and so is the bare name "Window", since the
    // comparison is strict: its button is "CloseWindowButton".
    if (stem.size() > kWindow.size() && stem.substr(stem.size() - kWindow.size()) == kWindow) {
        stem.remove_suffix(kWindow.size());
    }
    return FindButton(*window, "Close" + std::string(stem) + "Button");
}

// The item's place among the variants of its kind, which is also its place in the wear array. That
// array has 4 places, so a kind cannot have more variants without enlarging it.
std::size_t IndexInKind(Equipment id) {
    const std::span<const EquipmentVariant> variants = VariantsOf(Variant(id).kind);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (variants[i].id == id) return i;
    }
    return 0;
}

template <class W>
void FindWindow(Engine& engine, std::string_view className, GameObject*& window, Button*& close,
                std::array<Button*, 4>& wear) {
    auto* w = dynamic_cast<W*>(engine.FindComponent(className));
    // The outputs stay as they were. FindControls passes freshly cleared ones, so MissingControls
    // sees null and reports the window.
    if (w == nullptr) return;
    const WindowLayout<W>& layout = W::Layout();
    window = w->*layout.window.member;
    close = CloseButtonOf(window);
    for (const WindowVariant<W>& v : layout.variants) {
        const Image* image = w->*v.listImage.member;
        // The button is placed by the item it belongs to, so the layout may list the items in
        // another order than VariantsOf.
        wear[IndexInKind(v.item)] = image != nullptr ? ButtonOf(&image->gameObject()) : nullptr;
    }
}

}  // namespace

std::span<const SimulatorStrategy> SimulatorStrategies() { return kStrategies; }

// The name must match exactly. The result points into the constant table and stays valid for the
// whole run; an unknown name gives null.
const SimulatorStrategy* FindSimulatorStrategy(std::string_view name) {
    for (const SimulatorStrategy& s : kStrategies) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// The rate becomes seconds between taps: 4 a second give 0.25. A rate of 0 or below gives a period
// of 0, which BeforeFrame takes as no tapping.
SimulatorPlayer::SimulatorPlayer(const SimulatorStrategy& strategy, double tapsPerSecond, std::string name)
    : strategy_(strategy), tapPeriod_(tapsPerSecond > 0.0 ? 1.0 / tapsPerSecond : 0.0), name_(std::move(name)) {}

// The engine is borrowed and must outlive its use here. Controls of the engine before it are
// dropped, while the counts of taps, purchases and reincarnations run on, so one player can go
// through several engines.
void SimulatorPlayer::Attach(Engine& engine) {
    engine_ = &engine;
    c_ = Controls{};
    tapClock_ = 0.0f;
}

void SimulatorPlayer::BeforeFrame(float dt) {
    // Without a Player the clock does not advance either, so time spent outside the main scene
    // builds up no taps.
    if (!strategy_.taps || c_.player == nullptr || tapPeriod_ <= 0.0) return;
    tapClock_ += dt;
    // A little slack, so a rate that the frames divide evenly taps on every one it should.
    if (static_cast<double>(tapClock_) + 1e-4 < tapPeriod_) return;
    // Taking off one period keeps the remainder, so the average rate holds when frames and taps do
    // not line up. At 10 taps a second and 30 frames a second, every third frame taps. A frame
    // makes at most one tap, whatever the rate.
    tapClock_ -= static_cast<float>(tapPeriod_);
    if (Press(c_.tap, "the tap button")) ++taps_;
}

bool SimulatorPlayer::Press(Button* button, std::string_view what) {
    if (button == nullptr) {
        // The first problem is kept, as later ones often follow from it. False means either a
        // missing button or a press the button did not take; only the first is a problem.
        if (problem_.empty()) problem_ = "the game has no " + std::string(what);
        return false;
    }
    return button->Press();
}

void SimulatorPlayer::Think() {
    if (engine_ == nullptr) return;
    if (engine_->activeScene() == 1) return EnterName();
    if (engine_->activeScene() != 2) {
        c_ = Controls{};
        return;
    }
    // A reloaded scene has a Player of its own, so a different pointer shows that the controls are
    // out of date. After Attach or a reincarnation the pointer is null and the lookup runs as
    // well.
    if (c_.player == nullptr || engine_->FindComponent("Player") != c_.player) FindControls();
    if (c_.player == nullptr) return;
    if (Shown(c_.offlinePopUp)) {
        // The gain is measured on the player's gold around the press, so it counts what was really
        // paid out.
        const double before = c_.player->gold;
        if (Press(c_.collect, "collect button on the offline pop-up")) offlineGold_ += c_.player->gold - before;
    }
    if (Shown(c_.tutorialCircle != nullptr ? &c_.tutorialCircle->gameObject() : nullptr)) c_.tutorialCircle->Press();
    // Items are changed before buying, because BuyGold upgrades only what is worn.
    Wear();
    // A successful reincarnation ends the turn: it has cleared c_, and the purchases below need
    // c_.player. When the icon is not shown yet, play goes on as usual.
    if (strategy_.reincarnateAt > 0.0 && c_.player->level >= strategy_.reincarnateAt && Reincarnate()) return;
    if (strategy_.relics) {
        // Claims come first, so that diamonds gained from them can be spent on relics in the same
        // turn.
        ClaimRewards();
        BuyRelics();
    }
    BuyGold();
}

void SimulatorPlayer::FindControls() {
    Engine& e = *engine_;
    // Starting empty matters for the claims too, which are appended below and would otherwise pile
    // up.
    c_ = Controls{};
    // Gives null both for a name that does not resolve and for one that leads to something other
    // than a scene object. The error text is dropped, since MissingControls words its own.
    auto named = [&e](std::string_view name) -> GameObject* {
        std::string error;
        const auto target = Resolve(e, name, error);
        return target ? target->object : nullptr;
    };
    c_.player = static_cast<Player*>(e.FindComponent("Player"));
    c_.tap = ButtonOf(named("EnemyManager.enemyImage"));
    c_.buyMine = ButtonOf(named("Upgrades.goldMineButtonImage"));
    for (std::size_t k = 0; k < kEquipmentKindCount; ++k) {
        Kind& kind = c_.kinds[k];
        const GameObject* buy = named(kKindNames[k].buyImage);
        kind.buy = ButtonOf(buy);
        // A tap on the shop row anywhere but its buy button opens the kind's window.
        kind.open = buy != nullptr ? ButtonOf(buy->parent()) : nullptr;
        kind.entry = kKindNames[k].entry.empty() ? nullptr : named(kKindNames[k].entry);
    }
    // The component type is a template argument because each window class has its own layout of
    // member pointers. The index must agree with kKindNames.
    FindWindow<WeponManager>(e, "WeponManager", c_.kinds[0].window, c_.kinds[0].close, c_.kinds[0].wear);
    FindWindow<HelmetManager>(e, "HelmetManager", c_.kinds[1].window, c_.kinds[1].close, c_.kinds[1].wear);
    FindWindow<ArmourManager>(e, "ArmourManager", c_.kinds[2].window, c_.kinds[2].close, c_.kinds[2].wear);
    FindWindow<ShieldManager>(e, "ShieldManager", c_.kinds[3].window, c_.kinds[3].close, c_.kinds[3].wear);
    FindWindow<GlovesManager>(e, "GlovesManager", c_.kinds[4].window, c_.kinds[4].close, c_.kinds[4].wear);
    FindWindow<BootsManager>(e, "BootsManager", c_.kinds[5].window, c_.kinds[5].close, c_.kinds[5].wear);
    FindWindow<RingManager>(e, "RingManager", c_.kinds[6].window, c_.kinds[6].close, c_.kinds[6].wear);
    FindWindow<NecklaceManager>(e, "NecklaceManager", c_.kinds[7].window, c_.kinds[7].close, c_.kinds[7].wear);
    for (std::size_t r = 0; r < std::size(kRelics); ++r) c_.relics[r] = ButtonOf(named(kRelics[r].buyImage));
    c_.mainTab = FindButton(e, "MainTabButton");
    c_.relicsTab = FindButton(e, "RelicsTabButton");

    c_.reincarnationIcon = ButtonOf(named("UIManager.reincarnatioIcon"));
    if (GameObject* window = named("ReincarnationManagement.reincarnationWindow")) {
        c_.reincarnate = FindButton(*window, "ReincarnateButton");
    }
    c_.rewardsOpen = FindButton(e, "RewardsButton");
    if (auto* rewards = dynamic_cast<Rewards*>(e.FindComponent("Rewards"))) {
        // One entry for each row, null included, which is why ClaimRewards checks before pressing.
        for (const Rewards::Row& row : Rewards::Rows()) c_.claims.push_back(rewards->*row.button.member);
        c_.rewardsDot = rewards->rewardNotification;
        c_.rewardsClose = CloseButtonOf(rewards->rewardWindow);
    }
    if (GameObject* popUp = named("OfflineProgress.OfflineProgressPopUpWindow")) {
        c_.offlinePopUp = popUp;
        c_.collect = FindButton(*popUp, "CollectButton");
    }
    c_.tutorialCircle = FindButton(e, "TutorialCircle");
    // Replaces whatever was noted earlier, so a complete scene clears the problem.
    problem_ = MissingControls();
}

// Lists what this strategy needs and the scene lacks; empty when all is there. For an idler
// without a Player and a mine button it begins "the game has no Player, no buy button of the gold
// mine". Conditions that start with the strategy pass at once when it does not use the control.
std::string SimulatorPlayer::MissingControls() const {
    std::string missing;
    auto need = [&missing](bool found, std::string_view what) {
        // Each description is named once, so eight shop rows without a buy button make one entry.
        if (found || missing.find(what) != std::string::npos) return;
        missing += (missing.empty() ? "the game has no " : ", no ") + std::string(what);
    };
    need(c_.player != nullptr, "Player");
    need(!strategy_.taps || c_.tap != nullptr, "tap button on the monster");
    need(c_.buyMine != nullptr, "buy button of the gold mine");
    for (const Kind& k : c_.kinds) {
        need(k.buy != nullptr, "buy button of a shop row of equipment");
        need(k.open != nullptr, "button on a shop row that opens its window");
        need(k.window != nullptr && k.close != nullptr, "window of equipment with a close button");
        for (std::size_t i = 0; i < k.wear.size(); ++i) {
            // The fourth place may stay empty for every kind but the first, the weapons, which
            // must fill all four.
            need(k.wear[i] != nullptr || (&k != &c_.kinds[0] && i == 3), "button of an item in its window");
        }
    }
    need(!strategy_.relics || (c_.mainTab != nullptr && c_.relicsTab != nullptr), "main and relics tab buttons");
    for (Button* relic : c_.relics) need(!strategy_.relics || relic != nullptr, "buy button of a relic");
    need(strategy_.reincarnateAt <= 0.0 || (c_.reincarnationIcon != nullptr && c_.reincarnate != nullptr),
         "reincarnation icon and reincarnate button");
    need(!strategy_.relics || (c_.rewardsOpen != nullptr && c_.rewardsClose != nullptr && c_.rewardsDot != nullptr &&
                               !c_.claims.empty()),
         "rewards button, window and notification");
    need(strategy_.awayHours <= 0.0 || (c_.offlinePopUp != nullptr && c_.collect != nullptr),
         "offline pop-up with a collect button");
    return missing;
}

void SimulatorPlayer::EnterName() {
    std::string error;
    const auto field = Resolve(*engine_, "EneterInformationManager.inputField", error);
    TextInput* input = field ? field->As<TextInput>() : nullptr;
    if (input == nullptr) {
        if (problem_.empty()) problem_ = "the game has no name input";
        return;
    }
    // Think comes back here while the scene lasts, so the name is typed only into an empty field
    // and not added again.
    if (input->text().empty()) TypeInto(*input, name_);
    Press(FindButton(*engine_, "ConfirmButton"), "confirm button of the name entry");
}

bool SimulatorPlayer::Unlocked(EquipmentKind kind) const {
    const Kind& k = c_.kinds[static_cast<std::size_t>(kind)];
    // The entry counts only while it is really on screen; one inside a hidden parent reads as
    // locked.
    return kind == EquipmentKind::Weapons || Shown(k.entry);
}

// The first variant whose flag is set, or nothing when the kind has no item on.
std::optional<Equipment> SimulatorPlayer::Worn(EquipmentKind kind) const {
    for (const EquipmentVariant& v : VariantsOf(kind)) {
        if (c_.player->*v.equiped) return v.id;
    }
    return std::nullopt;
}

Equipment SimulatorPlayer::Wanted(EquipmentKind kind) const {
    const std::span<const EquipmentVariant> variants = VariantsOf(kind);
    // Keeps what is worn and falls back to the first item only while nothing is, which is how a
    // newly unlocked kind gets its item.
    if (!strategy_.bestItems) return Worn(kind).value_or(variants.front().id);
    // The best item is the strongest one the player has bought; among equals (all unbought, as
    // after a reincarnation) the one that feeds the attack, which decides how fast the climb goes.
    // The mace is never best: its purchases add to the attack only until the next frame.
    const EquipmentVariant* best = nullptr;
    // Below any strength of 0, so the first item considered is always taken. With three unbought
    // items, of which the second feeds the attack, the first wins by 0 over -1, the second takes
    // the tie and the third changes nothing.
    double strongest = -1.0;
    for (const EquipmentVariant& v : variants) {
        if (v.storedValue == nullptr) continue;
        const double strength = c_.player->*v.level > 0.0 ? c_.player->*v.value : 0.0;
        const bool better = strength > strongest || (strength == strongest && v.feeds == Statistic::Attack);
        if (better) {
            best = &v;
            strongest = strength;
        }
    }
    return best->id;
}

void SimulatorPlayer::Wear() {
    for (std::size_t k = 0; k < kEquipmentKindCount; ++k) {
        const auto kind = static_cast<EquipmentKind>(k);
        if (!Unlocked(kind)) continue;
        const Equipment wanted = Wanted(kind);
        // Windows are opened only for a change. If the presses below do not take effect, the next
        // turn finds the same difference and tries again.
        if (Worn(kind) == wanted) continue;
        Kind& controls = c_.kinds[k];
        Press(controls.open, "button that opens a window of equipment");
        Press(controls.wear[IndexInKind(wanted)], "button of an item in its window");
        Press(controls.close, "close button of a window of equipment");
    }
}

void SimulatorPlayer::BuyGold() {
    Player& p = *c_.player;
    // The shop rows are pressed as a player would, so the main tab is brought up first when the
    // mine's button is hidden.
    if (c_.mainTab != nullptr && c_.buyMine != nullptr && !Shown(&c_.buyMine->gameObject())) c_.mainTab->Press();
    // Place 0 is the gold mine and place k + 1 is kind k.
    std::array<bool, kEquipmentKindCount + 1> refused{};  // a press that bought nothing is not tried again now
    // The limit counts attempts, refused ones included.
    for (int n = 0; n < kMostPurchasesAtOnce; ++n) {
        Button* cheapest = nullptr;
        std::size_t which = 0;
        double price = std::numeric_limits<double>::infinity();
        // Also compared with infinity, so a price that has grown to infinity is never picked. On
        // equal prices the mine wins, then the earlier kind.
        if (!refused[0] && p.goldMinePrice <= p.gold && p.goldMinePrice < price) {
            cheapest = c_.buyMine;
            price = p.goldMinePrice;
        }
        for (std::size_t k = 0; k < kEquipmentKindCount; ++k) {
            const auto worn = Worn(static_cast<EquipmentKind>(k));
            if (refused[k + 1] || !worn || !Unlocked(static_cast<EquipmentKind>(k))) continue;
            // With 100 gold, a mine at 40, a weapon at 30 and a helmet at 120, the weapon is
            // bought; the next round compares the new prices with the gold left.
            const double cost = p.*Variant(*worn).price;
            if (cost <= p.gold && cost < price) {
                cheapest = c_.kinds[k].buy;
                which = k + 1;
                price = cost;
            }
        }
        // Still infinite when nothing is affordable or all that is has been refused.
        if (!std::isfinite(price)) return;
        const double before = p.gold;
        Press(cheapest, "buy button of a shop row");
        // The gold decides whether something was bought, not the result of the press. A missing
        // button changes no gold either, so its row is left out and the loop moves on to the
        // others.
        if (p.gold == before) {
            refused[which] = true;
        } else {
            ++purchases_;
        }
    }
}

void SimulatorPlayer::BuyRelics() {
    Player& p = *c_.player;
    auto affordable = [&](std::size_t r) {
        // The book of life multiplies the offline gold: worth nothing to a player who never
        // leaves, or while the rate shows 0.
        const bool useful = r != kBookOfLife || (strategy_.awayHours > 0.0 && p.offlineGold > 0.0);
        return useful && p.*kRelics[r].price <= p.diamond;
    };
    // Looked at first, so the tab is not switched when there is nothing to buy.
    bool any = false;
    for (std::size_t r = 0; r < std::size(kRelics); ++r) any = any || affordable(r);
    if (!any) return;
    if (c_.relicsTab != nullptr) c_.relicsTab->Press();
    for (int n = 0; n < kMostPurchasesAtOnce; ++n) {
        // The size of the table stands for no relic found.
        std::size_t cheapest = std::size(kRelics);
        for (std::size_t r = 0; r < std::size(kRelics); ++r) {
            if (affordable(r) && (cheapest == std::size(kRelics) || p.*kRelics[r].price < p.*kRelics[cheapest].price)) {
                cheapest = r;
            }
        }
        if (cheapest == std::size(kRelics)) break;
        const double before = p.diamond;
        Press(c_.relics[cheapest], "buy button of a relic");
        // Ends the buying altogether, unlike in BuyGold: prices and diamonds are unchanged, so the
        // same relic would be chosen again.
        if (p.diamond == before) break;
        ++purchases_;
    }
    // Back to the main tab, where BuyGold and the next turn look for the shop rows.
    if (c_.mainTab != nullptr) c_.mainTab->Press();
}

void SimulatorPlayer::ClaimRewards() {
    // The notification is the sign that something can be claimed; without it the window is not
    // opened.
    if (!Shown(c_.rewardsDot)) return;
    Press(c_.rewardsOpen, "button that opens the rewards");
    for (Button* claim : c_.claims) {
        if (claim != nullptr && claim->interactable()) claim->Press();
    }
    Press(c_.rewardsClose, "close button of the rewards");
}

bool SimulatorPlayer::Reincarnate() {
    if (!Shown(c_.reincarnationIcon != nullptr ? &c_.reincarnationIcon->gameObject() : nullptr)) return false;
    Press(c_.reincarnationIcon, "reincarnation icon");
    // If the button does not take the press, the controls are kept and Think carries on with its
    // purchases.
    if (!Press(c_.reincarnate, "reincarnate button")) return false;
    ++reincarnations_;
    // The scene starts again at the end of the next frame: nothing of this one is pressed again.
    c_ = Controls{};
    return true;
}

}  // namespace tf
