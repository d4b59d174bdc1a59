#include "equipment/EquipmentWindow.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "base/NumberText.h"
#include "state/CurrencyConverter.h"

namespace tf {

namespace {

constexpr double Start(int band) { return 10.0 + 20.0 * band; }

using K = EquipmentKind;

// Every window's names as scripts and tests outside the game know them, misspellings and all
// ("WeponManager", "uiGlodRingImage", "CheckCurrentHelmate"): they are kept here and only here.
// clang-format off
constexpr WindowKind kWindowKinds[kEquipmentKindCount] = {
    {K::Weapons, "WeponManager", "currentWepon", "weaponEquipedText", "weponsWindow", "CheckCurrentWepon", true, {{
        {"SWORD", "SwordPressed", "swordImage", "uiSwordImage", "swordLevel", 14},
        {"BOW", "BowPressed", "bowImage", "uiBowImage", "bowLevel", 14},
        {"STAFF", "StaffPressed", "staffImage", "uiStaffImage", "staffLevel", 14},
        // The mace follows the first three bands of the others.
        {"MACE", "MacePressed", "maceImage", "uiMaceImage", "maceLevel", 3},
    }}},
    {K::Helmets, "HelmetManager", "currentHelmet", "helmetEquipedText", "helmetWindow", "CheckCurrentHelmate", true, {{
        {"LIGHT HELMET", "LightHelmatePressed", "lightHelmetImage", "uiLightHelmetImage", "lightHelmetLevel", 9},
        {"MEDIUM HELMET", "MediumHelmatePressed", "mediumHelmetImage", "uiMediumHelmetImage", "mediumHelmetLevel", 9},
        {"HEAVY HELMET", "HeavyHelmatePressed", "heavyHelmetImage", "uiHeavyHelmetImage", "heavyHelmetLevel", 9},
    }}},
    {K::Armours, "ArmourManager", "currentArmor", "armorEquipedText", "armorWindow", "CheckCurrentArmor", false, {{
        {"LIGHT ARMOR", "LightArmorPressed", "lightArmorImage", "uiLightArmorImage", "lightArmorLevel", 10},
        {"MEDIUM ARMOR", "MediumArmorPressed", "mediumArmorImage", "uiMediumArmorImage", "mediumArmorLevel", 10},
        {"HEAVY ARMOR", "HeavyArmorPressed", "heavyArmorImage", "uiHeavyArmorImage", "heavyArmorLevel", 10},
    }}},
    {K::Shields, "ShieldManager", "currentShield", "shieldEquipedText", "shieldsWindow", "CheckCurrentShield", false, {{
        {"LIGHT SHIELD", "LightShieldPressed", "lightShieldImage", "uiLightShieldImage", "lightShieldLevel", 14},
        {"MEDIUM SHIELD", "MediumShieldPressed", "mediumShieldImage", "uiMediumShieldImage", "mediumShieldLevel", 14},
        {"HEAVY SHIELD", "HeavyShieldPressed", "heavyShieldImage", "uiHeavyShieldImage", "heavyShieldLevel", 14},
    }}},
    {K::Gloves, "GlovesManager", "currentGloves", "glovesEquipedText", "glovesWindow", "CheckCurrentGloves", false, {{
        {"LIGHT GLOVES", "LightGlovesPressed", "lightGlovesImage", "uiLightGlovesImage", "lightGlovesLevel", 13},
        {"MEDIUM GLOVES", "MediumGlovesPressed", "mediumGlovesImage", "uiMediumGlovesImage", "mediumGlovesLevel", 13},
        {"HEAVY GLOVES", "HeavyGlovesPressed", "heavyGlovesImage", "uiHeavyGlovesImage", "heavyGlovesLevel", 13},
    }}},
    {K::Boots, "BootsManager", "currentBoots", "bootsEquipedText", "bootsWindow", "CheckCurrentBoots", false, {{
        {"LIGHT BOOTS", "LightBootsPressed", "lightBootsImage", "uiLightBootsImage", "lightBootsLevel", 16},
        {"MEDIUM BOOTS", "MediumBootsPressed", "mediumBootsImage", "uiMediumBootsImage", "mediumBootsLevel", 16},
        {"HEAVY BOOTS", "HeavyBootsPressed", "heavyBootsImage", "uiHeavyBootsImage", "heavyBootsLevel", 16},
    }}},
    {K::Rings, "RingManager", "currentRing", "ringEquipedText", "ringsWindow", "CheckCurrentRings", false, {{
        {"GOLD RING", "GoldRingPressed", "goldRingImage", "uiGlodRingImage", "goldRingLevel", 14},
        {"BLOOD RING", "BloodRingPressed", "bloodRingImage", "uiBloodRingImage", "bloodRingLevel", 14},
        {"EARTH RING", "EarthRingPressed", "earthRingImage", "uiEarthRingImage", "earthRingLevel", 14},
    }}},
    {K::Necklaces, "NecklaceManager", "currentNecklace", "necklaceEquipedText", "necklaceWindow", "CheckCurrentNecklace", false, {{
        {"MORTAL NECKLACE", "MortalNecklacePressed", "mortalNecklaceImage", "uiMortalNecklaceImage", "mortalNecklaceLevel", 14},
        {"DEATH NECKLACE", "DeathNecklacePressed", "deathNecklaceImage", "uiDeathNecklaceImage", "deathNecklaceLevel", 14},
        {"SEA NECKLACE", "SeaNecklacePressed", "seaNecklaceImage", "uiSeaNecklaceImage", "seaNecklaceLevel", 14},
    }}},
};
// clang-format on

constexpr bool KindsInOrder() {
    for (std::size_t k = 0; k < kEquipmentKindCount; ++k) {
        const WindowKind& w = kWindowKinds[k];
        if (static_cast<std::size_t>(w.kind) != k) return false;
        const std::size_t count = VariantsOf(w.kind).size();
        if (count > kMostWindowVariants) return false;
        for (std::size_t i = 0; i < kMostWindowVariants; ++i) {
            if ((i < count) != !w.variants[i].press.empty()) return false;
            if (i < count && w.variants[i].bands <= 0) return false;
        }
    }
    return true;
}
static_assert(KindsInOrder(), "one window per kind, in the kinds' order, with a row for each of its variants");

}  // namespace

int LevelBand(double level, int bands) {
    if (bands <= 0 || !(level >= Start(0))) return -1;
    if (level >= Start(bands - 1)) return bands - 1;
    // Below the last start the quotient is small; it may round across a start, so the starts
    // themselves settle it, as a test of every start from the highest down would.
    int band = static_cast<int>((level - Start(0)) / 20.0);
    if (level < Start(band)) --band;
    if (level >= Start(band + 1)) ++band;
    return band;
}

const WindowKind& WindowKindOf(EquipmentKind kind) { return kWindowKinds[static_cast<std::size_t>(kind)]; }

std::string_view FeedName(Statistic statistic) {
    switch (statistic) {
        case Statistic::Attack: return "ATTACK";
        case Statistic::MonsterGold: return "GOLD/KILL";
        case Statistic::GoldPerClick: return "GOLD/TAP";
    }
    return "";
}

namespace {

// A card's value: two decimals below 1000 ("1.20", where the short form would say "1"), the
// short form from there ("1.50K").
void AppendCardValue(std::string& text, double value) {
    if (value > -1000.0 && value < 1000.0) {
        AppendFixed(text, value, 2);
    } else {
        CurrencyConverter::AppendAmount(text, value);
    }
}

void AppendLevel(std::string& text, double level) {
    text += "Lv";
    AppendDefault(text, level);
}
}  // namespace

EquipmentWindow::EquipmentWindow(EquipmentKind kind) : names_(&WindowKindOf(kind)), items_(VariantsOf(kind)) {
    UpdateOnChangeOnly();
    IgnoresBusiestRecordField();
    ReportsRecordWrites();  // only the choice of a variant, a press, writes it  // the cards show levels, values and what is worn, never the gold
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const WindowVariantKind& v = names_->variants[i];
        const auto bands = static_cast<std::size_t>(v.bands);
        slots_[i].label = v.label;
        slots_[i].bands = bands;
        if (!names_->pictureFields) continue;
        slots_[i].pictures.resize(bands);
        pictureNames_[i].reserve(bands);
        for (std::size_t k = 0; k < bands; ++k) {
            pictureNames_[i].push_back(std::string(v.pictures) + std::to_string(k + 2));
        }
    }
}

void EquipmentWindow::Describe(Inspector& in) {
    for (std::size_t i = 0; i < items_.size(); ++i) in.Operation(names_->variants[i].press, [this, i] { Press(i); });
    in.Operation(names_->checkCurrent, [this] { CheckCurrent(); });
    in.Operation("GoBack", [this] { GoBack(); });
}

// Every frame; a level below 10 leaves the pictures as they are. The pictures a level shows never
// change, so only a variant whose level changed since its pictures were chosen is looked at. Every
// place is looked at, those without a variant too (their level never changes), so the loop has a
// fixed length the compiler unrolls.
inline void EquipmentWindow::CheckLevels() {
    for (Slot& s : slots_) {
        const auto bits = std::bit_cast<std::uint64_t>(*s.level);
        if (bits != s.chosenFor) ChoosePictures(s, bits);
    }
}

// A list shorter than the variant's bands keeps its last picture from its last band on.
void EquipmentWindow::ChoosePictures(Slot& s, std::uint64_t levelBits) {
    s.chosenFor = levelBits;
    const int band =
        LevelBand(std::bit_cast<double>(levelBits), static_cast<int>(std::min(s.pictures.size(), s.bands)));
    if (band < 0) return;
    s.present = s.pictures[static_cast<std::size_t>(band)];
    s.listImage->SetSprite(s.present);
}

inline void EquipmentWindow::ShowWorn(const Slot& s) {
    wornText->SetLastingText(s.label);
    current->SetSprite(s.present);
    current->SetTint(kWornTint);
}

// Every place in order, those without a variant never worn. With one worn, what it wrote is kept:
// the place and the name's text revision after the writing.
inline void EquipmentWindow::ShowWorn() {
    const Slot* alone = nullptr;
    int worn = 0;
    for (const Slot& s : slots_) {
        if (!*s.worn) continue;
        ShowWorn(s);
        alone = &s;
        ++worn;
    }
    wornShown_ = worn == 1 ? alone : nullptr;
    wornTextRevision_ = wornText->revision();
}

// Whether the frame's checks would change nothing: no level moved, the window is closed, and
// nothing or one variant is worn whose name (by its text revision, unchanged since it was
// written), picture and tint show. Only reads, so the frame needs no more while all is settled.
inline bool EquipmentWindow::Settled() const {
    for (const Slot& s : slots_) {
        if (std::bit_cast<std::uint64_t>(*s.level) != s.chosenFor) return false;
    }
    const Slot* alone = nullptr;
    int worn = 0;
    for (const Slot& s : slots_) {
        if (!*s.worn) continue;
        alone = &s;
        ++worn;
    }
    if (worn > 1) return false;
    if (worn == 1 && (alone != wornShown_ || wornText->revision() != wornTextRevision_ ||
                      current->sprite() != alone->present || !SameColor(current->tint(), kWornTint))) {
        return false;
    }
    return !window->activeInHierarchy();
}

// Only an open window's cards are looked at: opening one is a change, so its cards are written
// before it is first drawn.
inline void EquipmentWindow::ShowCards() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.valueText == nullptr) continue;
        s.valueText->SetNumber(*s.value, AppendCardValue);
        s.levelText->SetNumber(*s.level, AppendLevel);
        s.wornBadge->SetActive(*s.worn);
    }
}

// The frame's two checks, in this order so that the worn picture is the one the levels chose in
// the same frame; then the cards. Most frames find all settled and end there.
void EquipmentWindow::Update(float) {
    if (!Settled()) Refresh();
}

void EquipmentWindow::Refresh() {
    CheckLevels();
    ShowWorn();
    if (window->activeInHierarchy()) ShowCards();
}

void EquipmentWindow::CheckCurrent() { ShowWorn(); }

void EquipmentWindow::Press(std::size_t variant) {
    for (std::size_t i = 0; i < items_.size(); ++i) player_->*items_[i].equipped = i == variant;
}

void EquipmentWindow::GoBack() { window->SetActive(false); }

void EquipmentWindow::WirePlayer(Player* state) {
    player_ = state;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        slots_[i].level = state != nullptr ? &(state->*items_[i].level) : nullptr;
        slots_[i].worn = state != nullptr ? &(state->*items_[i].equipped) : nullptr;
        slots_[i].value = state != nullptr ? &(state->*items_[i].value) : nullptr;
    }
}

void EquipmentWindow::WireCurrent(Image* image) { Wire(*this, names_->current, current, image); }
void EquipmentWindow::WireWornText(Label* label) { Wire(*this, names_->wornText, wornText, label); }
void EquipmentWindow::WireWindow(GameObject* panel) { Wire(*this, names_->window, window, panel); }

void EquipmentWindow::WirePresent(std::size_t variant, const Sprite* picture) {
    Wire(*this, names_->variants[variant].present, slots_[variant].present, picture);
}

void EquipmentWindow::WireListImage(std::size_t variant, Image* image) {
    Wire(*this, names_->variants[variant].listImage, slots_[variant].listImage, image);
}

void EquipmentWindow::WireCard(std::size_t variant, Label* value, Label* level, GameObject* wornBadge) {
    Slot& s = slots_[variant];
    s.valueText = value;
    s.levelText = level;
    s.wornBadge = wornBadge;
}

void EquipmentWindow::WirePictures(std::size_t variant, std::vector<const Sprite*> pictures) {
    std::vector<const Sprite*>& kept = slots_[variant].pictures;
    if (!names_->pictureFields) {
        Wire(*this, names_->variants[variant].pictures, kept, std::move(pictures));
        return;
    }
    const std::vector<std::string>& fieldNames = pictureNames_[variant];
    for (std::size_t k = 0; k < kept.size(); ++k) {
        Wire(*this, fieldNames[k], kept[k], k < pictures.size() ? pictures[k] : nullptr);
    }
}

}  // namespace tf
