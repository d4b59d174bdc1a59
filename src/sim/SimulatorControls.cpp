/*
 * Turns the active main scene into a flat set of pointers that SimulatorPlayer presses. Find
 * resolves objects through component fields and through object names, walking up the tree to reach
 * a button around an image and down it to reach a button by name. Whatever it cannot reach stays
 * null instead of stopping the search, and Missing then says which of those gaps matter to the
 * given strategy. The pointers belong to the scene, so Find has to run again once a scene is
 * reloaded.
 */
#include "sim/SimulatorControls.h"

#include <string_view>

#include "economy/Upgrades.h"
#include "equipment/EquipmentWindow.h"
#include "equipment/Rewards.h"
#include "play/NameLookup.h"
#include "state/Player.h"
#include "ui/LockedCategories.h"

namespace tf {

namespace {

// The relics' buy images, in the order of the shop.
constexpr std::string_view kRelicImages[] = {"Upgrades.bookOfLifeButtonImage", "Upgrades.fireGodPilButtonImage",
                                             "Upgrades.scrollsOfSinsButtonImage", "Upgrades.havensWritButtonImage"};

// The button a tap on the object reaches: its own, or the nearest one around it.
Button* ButtonOf(const GameObject* object) {
    // The walk starts at the object itself, so a button on it wins over one further out. A null
    // object skips the loop and gives null, which lets callers pass an unresolved lookup straight
    // in.
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (Button* b = o->GetElement<Button>()) return b;
    }
    return nullptr;
}

// The first button in the subtree on an object of that name.
Button* FindButton(const GameObject& root, std::string_view name) {
    // A name match without a Button does not end the search: the children and then the later
    // siblings are still tried, depth first.
    if (root.name() == name) {
        if (Button* b = root.GetElement<Button>()) return b;
    }
    for (const auto& child : root.children()) {
        if (Button* b = FindButton(*child, name)) return b;
    }
    return nullptr;
}

// A window's close button, named after the window as the scene's window helper names it:
// "ArmorWindow" has "CloseArmorButton".
Button* CloseButtonOf(const GameObject* window) {
    if (window == nullptr) return nullptr;
    std::string_view stem = window->name();
    constexpr std::string_view kWindow = "Window";
    // The length test comes first, as the subtraction would wrap around for a name shorter than
    // "Window". A window named just "Window" keeps its name and is looked up as
    // "CloseWindowButton".
    if (stem.size() > kWindow.size() && stem.substr(stem.size() - kWindow.size()) == kWindow) {
        stem.remove_suffix(kWindow.size());
    }
    return FindButton(*window, "Close" + std::string(stem) + "Button");
}

// A kind's window, its close button and its item cards.
void FindWindow(Engine& engine, EquipmentKind k, SimulatorControls::Kind& kind) {
    // A component that is absent or of another class leaves the kind's window, close button and
    // cards null.
    auto* w = dynamic_cast<EquipmentWindow*>(engine.FindComponent(WindowKindOf(k).className));
    if (w == nullptr) return;
    kind.window = w->window;
    kind.close = CloseButtonOf(kind.window);
    // SimulatorPlayer::Wear picks a card by IndexInKind, so the window's items have to stand in
    // the order of VariantsOf, and there may be no more of them than `wear` has places.
    for (std::size_t i = 0; i < w->items().size(); ++i) {
        const Image* image = w->slot(i).listImage;
        kind.wear[i] = image != nullptr ? ButtonOf(&image->gameObject()) : nullptr;
    }
}

}  // namespace

Button* FindButton(const Engine& engine, std::string_view name) {
    for (const auto& root : engine.roots()) {
        if (Button* b = FindButton(*root, name)) return b;
    }
    return nullptr;
}

// The kind is taken from the id itself, so the caller need not know it. The 0 at the end is also a
// valid index and does not tell a caller that the id was not found.
std::size_t IndexInKind(Equipment id) {
    const std::span<const EquipmentVariant> variants = VariantsOf(Variant(id).kind);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (variants[i].id == id) return i;
    }
    return 0;
}

SimulatorControls SimulatorControls::Find(Engine& e) {
    SimulatorControls c;
    // The reason for a failed lookup is dropped here, as Missing words its own from the null
    // pointer.
    auto named = [&e](std::string_view name) -> GameObject* {
        std::string error;
        const auto target = Resolve(e, name, error);
        return target ? target->object : nullptr;
    };
    c.player = static_cast<Player*>(e.FindComponent("Player"));
    c.tap = ButtonOf(named("EnemyManager.enemyImage"));
    c.buyMine = ButtonOf(named("Upgrades.goldMineButtonImage"));
    // Each kind's buy button on its shop row, its window, and, for a kind that starts locked, its
    // shop entry.
    const auto* shop = dynamic_cast<const Upgrades*>(e.FindComponent(Upgrades::Names::kClass));
    const auto* ui = dynamic_cast<const UIManager*>(e.FindComponent(UIManager::Names::kClass));
    for (std::size_t k = 0; k < kEquipmentKindCount; ++k) {
        Kind& kind = c.kinds[k];
        const auto equipment = static_cast<EquipmentKind>(k);
        // The shop row's image is reached through a pointer to member, so a kind's row in the
        // table decides which field of Upgrades is read.
        const Image* image = shop != nullptr ? shop->*Upgrades::RowAt(RowOf(equipment)).image.member : nullptr;
        const GameObject* buy = image != nullptr ? &image->gameObject() : nullptr;
        kind.buy = ButtonOf(buy);
        // A tap on the shop row anywhere but its buy button opens the kind's window.
        kind.open = buy != nullptr ? ButtonOf(buy->parent()) : nullptr;
        // A kind not listed here keeps a null entry. SimulatorPlayer::Unlocked counts weapons as
        // unlocked without one and takes a null entry of another kind as still locked.
        for (const LockedCategory& locked : LockedCategories()) {
            if (locked.kind == equipment && ui != nullptr) kind.entry = ui->*locked.entry.member;
        }
        FindWindow(e, equipment, kind);
    }
    // The index r has to mean the same relic here and in SimulatorPlayer's price list, or the
    // player would weigh one relic's price and press another's button.
    for (std::size_t r = 0; r < std::size(kRelicImages); ++r) c.relics[r] = ButtonOf(named(kRelicImages[r]));
    c.mainTab = FindButton(e, "MainTabButton");
    c.relicsTab = FindButton(e, "RelicsTabButton");

    c.reincarnationIcon = ui != nullptr ? ButtonOf(ui->reincarnationIcon) : nullptr;
    // The search stays inside this window, so a button of the same name elsewhere in the scene is
    // not taken.
    if (GameObject* window = named("ReincarnationManagement.reincarnationWindow")) {
        c.reincarnate = FindButton(*window, "ReincarnateButton");
    }
    c.rewardsOpen = FindButton(e, "RewardsButton");
    if (auto* rewards = dynamic_cast<Rewards*>(e.FindComponent("Rewards"))) {
        // A row without a button adds a null, which ClaimRewards skips.
        for (const Rewards::Row& row : Rewards::Rows()) c.claims.push_back(rewards->*row.button.member);
        c.rewardsDot = rewards->rewardNotification;
        c.rewardsClose = CloseButtonOf(rewards->rewardWindow);
    }
    if (GameObject* popUp = named("OfflineProgress.OfflineProgressPopUpWindow")) {
        // The window itself is kept beside its button, because the player collects only while the
        // pop-up is shown.
        c.offlinePopUp = popUp;
        c.collect = FindButton(*popUp, "CollectButton");
    }
    // Missing does not ask for this one: the player presses it only when it exists and is shown.
    c.tutorialCircle = FindButton(e, "TutorialCircle");
    return c;
}

std::string SimulatorControls::Missing(const SimulatorStrategy& strategy) const {
    std::string missing;
    // A phrase already in the sentence is not added again, so three kinds without a buy button are
    // named once. With no Player and no mine button the result reads "the game has no Player, no
    // buy button of the gold mine".
    auto need = [&missing](bool found, std::string_view what) {
        if (found || missing.find(what) != std::string::npos) return;
        missing += (missing.empty() ? "the game has no " : ", no ") + std::string(what);
    };
    need(player != nullptr, "Player");
    // Conditions of this shape hold at once when the strategy does not use the feature, so a scene
    // without it still passes.
    need(!strategy.taps || tap != nullptr, "tap button on the monster");
    need(buyMine != nullptr, "buy button of the gold mine");
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const Kind& kind = kinds[k];
        need(kind.buy != nullptr, "buy button of a shop row of equipment");
        need(kind.open != nullptr, "button on a shop row that opens its window");
        need(kind.window != nullptr && kind.close != nullptr, "window of equipment with a close button");
        // Counted by the kind's variants and not by the size of `wear`, whose places past the last
        // variant stay null.
        for (std::size_t i = 0; i < VariantsOf(static_cast<EquipmentKind>(k)).size(); ++i) {
            need(kind.wear[i] != nullptr, "button of an item in its window");
        }
    }
    need(!strategy.relics || (mainTab != nullptr && relicsTab != nullptr), "main and relics tab buttons");
    for (Button* relic : relics) need(!strategy.relics || relic != nullptr, "buy button of a relic");
    need(strategy.reincarnateAt <= 0.0 || (reincarnationIcon != nullptr && reincarnate != nullptr),
         "reincarnation icon and reincarnate button");
    // Tied to the relics, since Think claims rewards only for a strategy that buys them.
    need(!strategy.relics || (rewardsOpen != nullptr && rewardsClose != nullptr && rewardsDot != nullptr &&
                               !claims.empty()),
         "rewards button, window and notification");
    need(strategy.awayHours <= 0.0 || (offlinePopUp != nullptr && collect != nullptr),
         "offline pop-up with a collect button");
    return missing;
}

}  // namespace tf
