#include "sim/SimulatorPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lifecycle/EnterInformationManager.h"
#include "play/NameLookup.h"
#include "render/WindowInput.h"
#include "state/Player.h"

namespace tf {

namespace {

// The relics' prices, in the order of the shop and of SimulatorControls::relics.
constexpr double Player::*kRelicPrices[] = {&Player::bookOfLifePrice, &Player::fireGodPillPrice,
                                            &Player::scrollOfSinsPrice, &Player::havensWritPrice};
constexpr std::size_t kBookOfLife = 0;

// A player buys at most this many levels in one go; the rest waits for the next second.
constexpr int kMostPurchasesAtOnce = 400;

bool Shown(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

}  // namespace

SimulatorPlayer::SimulatorPlayer(const SimulatorStrategy& strategy, double tapsPerSecond, std::string name)
    : strategy_(strategy), tapPeriod_(tapsPerSecond > 0.0 ? 1.0 / tapsPerSecond : 0.0), name_(std::move(name)) {}

void SimulatorPlayer::Attach(Engine& engine) {
    engine_ = &engine;
    c_ = SimulatorControls{};
    tapClock_ = 0.0;
}

void SimulatorPlayer::BeforeFrame(float dt) {
    if (!strategy_.taps || c_.player == nullptr || tapPeriod_ <= 0.0) return;
    tapClock_ += static_cast<double>(dt);
    // A little slack, so a rate that the frames divide evenly taps on every one it should.
    if (tapClock_ + 1e-4 < tapPeriod_) return;
    tapClock_ -= tapPeriod_;
    if (Press(c_.tap, "the tap button")) ++taps_;
}

bool SimulatorPlayer::Press(Button* button, std::string_view what) {
    if (button == nullptr) {
        if (problem_.empty()) problem_ = "the game has no " + std::string(what);
        return false;
    }
    return button->Press();
}

void SimulatorPlayer::Think() {
    if (engine_ == nullptr) return;
    if (engine_->activeScene() == 1) return EnterName();
    if (engine_->activeScene() != 2) {
        c_ = SimulatorControls{};
        return;
    }
    if (c_.player == nullptr || engine_->FindComponent("Player") != c_.player) {
        c_ = SimulatorControls::Find(*engine_);
        problem_ = c_.Missing(strategy_);
    }
    if (c_.player == nullptr) return;
    if (Shown(c_.offlinePopUp)) {
        const double before = c_.player->gold;
        if (Press(c_.collect, "collect button on the offline pop-up")) offlineGold_ += c_.player->gold - before;
    }
    if (Shown(c_.tutorialCircle != nullptr ? &c_.tutorialCircle->gameObject() : nullptr)) c_.tutorialCircle->Press();
    // The shop's rows, which open the windows and buy, are on the main tab.
    if (c_.mainTab != nullptr && c_.buyMine != nullptr && !Shown(&c_.buyMine->gameObject())) c_.mainTab->Press();
    Wear();
    if (strategy_.reincarnateAt > 0.0 && c_.player->level >= strategy_.reincarnateAt && Reincarnate()) return;
    if (strategy_.relics) {
        ClaimRewards();
        BuyRelics();
    }
    BuyGold();
}

void SimulatorPlayer::EnterName() {
    const auto* entry =
        dynamic_cast<const EnterInformationManager*>(engine_->FindComponent(EnterInformationManager::Names::kClass));
    TextInput* input =
        entry != nullptr && entry->inputField != nullptr ? entry->inputField->GetElement<TextInput>() : nullptr;
    if (input == nullptr) {
        if (problem_.empty()) problem_ = "the game has no name input";
        return;
    }
    if (input->text().empty()) TypeInto(*input, name_);
    Press(FindButton(*engine_, "ConfirmButton"), "confirm button of the name entry");
}

bool SimulatorPlayer::Unlocked(EquipmentKind kind) const {
    const SimulatorControls::Kind& k = c_.kinds[static_cast<std::size_t>(kind)];
    return kind == EquipmentKind::Weapons || Shown(k.entry);
}

std::optional<Equipment> SimulatorPlayer::Worn(EquipmentKind kind) const {
    for (const EquipmentVariant& v : VariantsOf(kind)) {
        if (c_.player->*v.equipped) return v.id;
    }
    return std::nullopt;
}

Equipment SimulatorPlayer::Wanted(EquipmentKind kind) const {
    const std::span<const EquipmentVariant> variants = VariantsOf(kind);
    if (!strategy_.bestItems) return Worn(kind).value_or(variants.front().id);
    // The best item is the strongest one the player has bought; among equals (all unbought, as
    // after a reincarnation) the one that feeds the attack, which decides how fast the climb goes.
    // The mace is never best: its purchases add to the attack only until the next frame.
    const EquipmentVariant* best = nullptr;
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
        if (Worn(kind) == wanted) continue;
        SimulatorControls::Kind& controls = c_.kinds[k];
        Press(controls.open, "button that opens a window of equipment");
        Press(controls.wear[IndexInKind(wanted)], "button of an item in its window");
        Press(controls.close, "close button of a window of equipment");
    }
}

void SimulatorPlayer::BuyGold() {
    Player& p = *c_.player;
    std::array<bool, kEquipmentKindCount + 1> refused{};  // a press that bought nothing is not tried again now
    for (int n = 0; n < kMostPurchasesAtOnce; ++n) {
        Button* cheapest = nullptr;
        std::size_t which = 0;
        double price = std::numeric_limits<double>::infinity();
        if (!refused[0] && p.goldMinePrice <= p.gold && p.goldMinePrice < price) {
            cheapest = c_.buyMine;
            price = p.goldMinePrice;
        }
        for (std::size_t k = 0; k < kEquipmentKindCount; ++k) {
            const auto worn = Worn(static_cast<EquipmentKind>(k));
            if (refused[k + 1] || !worn || !Unlocked(static_cast<EquipmentKind>(k))) continue;
            const double cost = p.*Variant(*worn).price;
            if (cost <= p.gold && cost < price) {
                cheapest = c_.kinds[k].buy;
                which = k + 1;
                price = cost;
            }
        }
        if (!std::isfinite(price)) return;
        const double before = p.gold;
        Press(cheapest, "buy button of a shop row");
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
        return useful && p.*kRelicPrices[r] <= p.diamond;
    };
    bool any = false;
    for (std::size_t r = 0; r < std::size(kRelicPrices); ++r) any = any || affordable(r);
    if (!any) return;
    if (c_.relicsTab != nullptr) c_.relicsTab->Press();
    for (int n = 0; n < kMostPurchasesAtOnce; ++n) {
        std::size_t cheapest = std::size(kRelicPrices);
        for (std::size_t r = 0; r < std::size(kRelicPrices); ++r) {
            if (affordable(r) && (cheapest == std::size(kRelicPrices) || p.*kRelicPrices[r] < p.*kRelicPrices[cheapest])) {
                cheapest = r;
            }
        }
        if (cheapest == std::size(kRelicPrices)) break;
        const double before = p.diamond;
        Press(c_.relics[cheapest], "buy button of a relic");
        if (p.diamond == before) break;
        ++purchases_;
    }
    if (c_.mainTab != nullptr) c_.mainTab->Press();
}

void SimulatorPlayer::ClaimRewards() {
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
    if (!Press(c_.reincarnate, "reincarnate button")) return false;
    ++reincarnations_;
    // The scene starts again at the end of the next frame: nothing of this one is pressed again.
    c_ = SimulatorControls{};
    return true;
}

}  // namespace tf
