/*
 * Pays diamonds when the gold mine or a piece of equipment reaches a required level, and doubles
 * that requirement with each claim. One constant table ties every reward to a level in Player and
 * to its own requirement, label, image and button, and the loops and click handlers reach them by
 * row index. Awake loads the requirements and lifts them to a floor before Update works from them.
 * Update compares requirements, levels and label revisions with remembered copies, and redoes
 * labels, the claimable bit mask and buttons only where something differs. A click ends in Claim,
 * which changes the numbers and leaves the screen to the next Update.
 */
#include "equipment/Rewards.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "base/NumberText.h"
#include "engine/Engine.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"
#include "state/SaveSystem.h"

namespace tf {

namespace {

// The floor CheckButtonAvalabile puts under every requirement, so the first claim of a reward
// needs level 50.
constexpr std::int32_t kFirstRequirement = 50;
// The same for every row and every step: a claim at 50 and one at 6400 both add 20.
constexpr double kDiamondsPerClaim = 20;
// CheckButtonState tints with one of these two; both are opaque, so a button that can't be claimed
// is darker but not see-through.
constexpr Color kClaimable{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kNotYet{0.5f, 0.5f, 0.5f, 1.0f};

using R = Rewards;

// Builds an equipment row, taking the item's name and level member from its entry in the equipment
// table, so the two can't come from different items. The gold mine's row is written out in full
// because it has no Equipment value to look up. The remaining arguments are positional and must
// all belong to the same item.
constexpr Rewards::Row Of(Equipment item, NamedField<R, std::int32_t> requirement, NamedField<R, Label*> text,
                          NamedField<R, Image*> buttonImage, NamedField<R, Button*> button, std::string_view claimName,
                          void (R::*claim)()) {
    return {Variant(item).name, Variant(item).level, requirement, text, buttonImage, button, claimName, claim};
}

// In field order.
constexpr std::array<Rewards::Row, Rewards::kRowCount> kRewards = {{
    {"goldMine", &Player::goldMineLevel, TF_FIELD(R, goldMineLevelRequirement), TF_FIELD(R, goldMineRequirementText),
     TF_FIELD(R, goldMineRequirementButtonImage), TF_FIELD(R, goldMineRequirementButton), "GoldMineRewardClicked",
     &R::GoldMineRewardClicked},
    Of(Equipment::Sword, TF_FIELD(R, swordLevelRequirement), TF_FIELD(R, swordRequirementText),
       TF_FIELD(R, swordRequirementButtonImage), TF_FIELD(R, swordRequirementButton), "SwordRewardClicked",
       &R::SwordRewardClicked),
    Of(Equipment::Bow, TF_FIELD(R, bowLevelRequirement), TF_FIELD(R, bowRequirementText),
       TF_FIELD(R, bowRequirementButtonImage), TF_FIELD(R, bowRequirementButton), "BowRewardClicked",
       &R::BowRewardClicked),
    Of(Equipment::Staff, TF_FIELD(R, staffLevelRequirement), TF_FIELD(R, staffRequirementText),
       TF_FIELD(R, staffRequirementButtonImage), TF_FIELD(R, staffRequirementButton), "StaffRewardClicked",
       &R::StaffRewardClicked),
    Of(Equipment::HeavyHelmet, TF_FIELD(R, heavyHelmetLevelRequirement), TF_FIELD(R, heavyHelmetRequirementText),
       TF_FIELD(R, heavyHelmetRequirementButtonImage), TF_FIELD(R, heavyHelmetRequirementButton),
       "HeavyHelmetRewardClicked", &R::HeavyHelmetRewardClicked),
    Of(Equipment::MediumHelmet, TF_FIELD(R, mediumHelmetLevelRequirement), TF_FIELD(R, mediumHelmetRequirementText),
       TF_FIELD(R, mediumHelmetRequirementButtonImage), TF_FIELD(R, mediumHelmetRequirementButton),
       "MediumHelmetRewardClicked", &R::MediumHelmetRewardClicked),
    Of(Equipment::LightHelmet, TF_FIELD(R, lightHelmetLevelRequirement), TF_FIELD(R, lightHelmetRequirementText),
       TF_FIELD(R, lightHelmetRequirementButtonImage), TF_FIELD(R, lightHelmetRequirementButton),
       "LightHelmetRewardClicked", &R::LightHelmetRewardClicked),
    Of(Equipment::HeavyArmor, TF_FIELD(R, heavyArmorLevelRequirement), TF_FIELD(R, heavyArmorRequirementText),
       TF_FIELD(R, heavyArmorRequirementButtonImage), TF_FIELD(R, heavyArmorRequirementButton),
       "HeavyArmorRewardClicked", &R::HeavyArmorRewardClicked),
    Of(Equipment::MediumArmor, TF_FIELD(R, mediumArmorLevelRequirement), TF_FIELD(R, mediumArmorRequirementText),
       TF_FIELD(R, mediumArmorRequirementButtonImage), TF_FIELD(R, mediumArmorRequirementButton),
       "MediumArmorRewardClicked", &R::MediumArmorRewardClicked),
    Of(Equipment::LightArmor, TF_FIELD(R, lightArmorLevelRequirement), TF_FIELD(R, lightArmorRequirementText),
       TF_FIELD(R, lightArmorRequirementButtonImage), TF_FIELD(R, lightArmorRequirementButton),
       "LightArmorRewardClicked", &R::LightArmorRewardClicked),
    Of(Equipment::HeavyShield, TF_FIELD(R, heavyShieldLevelRequirement), TF_FIELD(R, heavyShieldRequirementText),
       TF_FIELD(R, heavyShieldRequirementButtonImage), TF_FIELD(R, heavyShieldRequirementButton),
       "HeavyShieldRewardClicked", &R::HeavyShieldRewardClicked),
    Of(Equipment::MediumShield, TF_FIELD(R, mediumShieldLevelRequirement), TF_FIELD(R, mediumShieldRequirementText),
       TF_FIELD(R, mediumShieldRequirementButtonImage), TF_FIELD(R, mediumShieldRequirementButton),
       "MediumShieldRewardClicked", &R::MediumShieldRewardClicked),
    Of(Equipment::LightShield, TF_FIELD(R, lightShieldLevelRequirement), TF_FIELD(R, lightShieldRequirementText),
       TF_FIELD(R, lightShieldRequirementButtonImage), TF_FIELD(R, lightShieldRequirementButton),
       "LightShieldRewardClicked", &R::LightShieldRewardClicked),
    Of(Equipment::HeavyGloves, TF_FIELD(R, heavyGlovesLevelRequirement), TF_FIELD(R, heavyGlovesRequirementText),
       TF_FIELD(R, heavyGlovesRequirementButtonImage), TF_FIELD(R, heavyGlovesRequirementButton),
       "HeavyGlovesRewardClicked", &R::HeavyGlovesRewardClicked),
    Of(Equipment::MediumGloves, TF_FIELD(R, mediumGlovesLevelRequirement), TF_FIELD(R, mediumGlovesRequirementText),
       TF_FIELD(R, mediumGlovesRequirementButtonImage), TF_FIELD(R, mediumGlovesRequirementButton),
       "MediumGlovesRewardClicked", &R::MediumGlovesRewardClicked),
    Of(Equipment::LightGloves, TF_FIELD(R, lightGlovesLevelRequirement), TF_FIELD(R, lightGlovesRequirementText),
       TF_FIELD(R, lightGlovesRequirementButtonImage), TF_FIELD(R, lightGlovesRequirementButton),
       "LightGlovesRewardClicked", &R::LightGlovesRewardClicked),
    Of(Equipment::HeavyBoots, TF_FIELD(R, heavyBootsLevelRequirement), TF_FIELD(R, heavyBootsRequirementText),
       TF_FIELD(R, heavyBootsRequirementButtonImage), TF_FIELD(R, heavyBootsRequirementButton),
       "HeavyBootsRewardClicked", &R::HeavyBootsRewardClicked),
    Of(Equipment::MediumBoots, TF_FIELD(R, mediumBootsLevelRequirement), TF_FIELD(R, mediumBootsRequirementText),
       TF_FIELD(R, mediumBootsRequirementButtonImage), TF_FIELD(R, mediumBootsRequirementButton),
       "MediumBootsRewardClicked", &R::MediumBootsRewardClicked),
    Of(Equipment::LightBoots, TF_FIELD(R, lightBootsLevelRequirement), TF_FIELD(R, lightBootsRequirementText),
       TF_FIELD(R, lightBootsRequirementButtonImage), TF_FIELD(R, lightBootsRequirementButton),
       "LightBootsRewardClicked", &R::LightBootsRewardClicked),
    Of(Equipment::GoldRing, TF_FIELD(R, goldRingLevelRequirement), TF_FIELD(R, goldRingRequirementText),
       TF_FIELD(R, goldRingRequirementButtonImage), TF_FIELD(R, goldRingRequirementButton), "GoldRingRewardClicked",
       &R::GoldRingRewardClicked),
    Of(Equipment::BloodRing, TF_FIELD(R, bloodRingLevelRequirement), TF_FIELD(R, bloodRingRequirementText),
       TF_FIELD(R, bloodRingRequirementButtonImage), TF_FIELD(R, bloodRingRequirementButton), "BloodRingRewardClicked",
       &R::BloodRingRewardClicked),
    Of(Equipment::EarthRing, TF_FIELD(R, earthRingLevelRequirement), TF_FIELD(R, earthRingRequirementText),
       TF_FIELD(R, earthRingRequirementButtonImage), TF_FIELD(R, earthRingRequirementButton), "EarthRingRewardClicked",
       &R::EarthRingRewardClicked),
    Of(Equipment::MortalNecklace, TF_FIELD(R, mortalNecklaceLevelRequirement),
       TF_FIELD(R, mortalNecklaceRequirementText), TF_FIELD(R, mortalNecklaceRequirementButtonImage),
       TF_FIELD(R, mortalNecklaceRequirementButton), "MortalNecklaceRewardClicked", &R::MortalNecklaceRewardClicked),
    Of(Equipment::DeathNecklace, TF_FIELD(R, deathNecklaceLevelRequirement), TF_FIELD(R, deathNecklaceRequirementText),
       TF_FIELD(R, deathNecklaceRequirementButtonImage), TF_FIELD(R, deathNecklaceRequirementButton),
       "DeathNecklaceRewardClicked", &R::DeathNecklaceRewardClicked),
    Of(Equipment::SeaNecklace, TF_FIELD(R, seaNecklaceLevelRequirement), TF_FIELD(R, seaNecklaceRequirementText),
       TF_FIELD(R, seaNecklaceRequirementButtonImage), TF_FIELD(R, seaNecklaceRequirementButton),
       "SeaNecklaceRewardClicked", &R::SeaNecklaceRewardClicked),
}};

// Row numbers in kRewards, used by the click handlers to tell Claim which reward is meant. The
// order must match the table: kSword is 1 because the sword's row is second. A row moved in one
// list has to move in the other, or a click would test and raise another item's requirement.
enum RewardId : std::size_t {
    kGoldMine,
    kSword,
    kBow,
    kStaff,
    kHeavyHelmet,
    kMediumHelmet,
    kLightHelmet,
    kHeavyArmor,
    kMediumArmor,
    kLightArmor,
    kHeavyShield,
    kMediumShield,
    kLightShield,
    kHeavyGloves,
    kMediumGloves,
    kLightGloves,
    kHeavyBoots,
    kMediumBoots,
    kLightBoots,
    kGoldRing,
    kBloodRing,
    kEarthRing,
    kMortalNecklace,
    kDeathNecklace,
    kSeaNecklace,
};

// Doubling without overflow: a wrapped requirement would be met by every level and pay forever.
std::int32_t Doubled(std::int32_t requirement) {
    // Widened to 64 bits before multiplying, then clamped back. 50 becomes 100; 1677721600 would
    // become 3355443200, which doesn't fit, so it stops at 2147483647.
    const std::int64_t doubled = std::int64_t{requirement} * 2;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(doubled, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A level that is not a number meets no requirement.
bool Meets(double level, std::int32_t requirement) { return level >= static_cast<double>(requirement); }

// A requirement's digits, exact whatever its size.
void AppendRequirement(std::string& text, std::int32_t requirement) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion can't run out
    // of room. No terminating zero is written, which is why the text is appended as a range up to
    // the returned end.
    char digits[16];
    const auto end = std::to_chars(digits, std::end(digits), requirement).ptr;
    text.append(digits, end);
}

// The "Lv 50" over a reward's button. A 32-bit count is exact as a double, so the form gets back
// the very count.
void RequirementLabel(std::string& text, double requirement) {
    text += "Lv ";
    AppendRequirement(text, static_cast<std::int32_t>(requirement));
}

// The frame's loops over the rows as the compiler unrolls them, so each row's fields are read at
// fixed places rather than through the table's member pointers.
template <std::size_t... I>
void LabelEach(Rewards& rewards, std::index_sequence<I...>) {
    ((rewards.*kRewards[I].text.member)->SetNumber(rewards.*kRewards[I].requirement.member, RequirementLabel), ...);
}

// The rewards whose level meets the requirement, bit i for row i.
template <std::size_t... I>
std::uint32_t ClaimableEach(const Rewards& rewards, const Player& p, std::index_sequence<I...>) {
    // Each test gives 0 or 1, shifted to its row's place: if only rows 0 and 2 meet their
    // requirements, the result is 1 | 4 = 5.
    return ((std::uint32_t{Meets(p.*kRewards[I].level, rewards.*kRewards[I].requirement.member)} << I) | ...);
}

// Whether every requirement is the one kept for its row.
template <std::size_t... I>
bool SameRequirements(const Rewards& rewards, const std::array<std::int32_t, Rewards::kRowCount>& kept,
                      std::index_sequence<I...>) {
    // XOR of two equal numbers is 0, and OR keeps any difference: 50 ^ 100 is 86, so one changed
    // row makes the whole result non-zero. Every row is read, with no early exit.
    return ((rewards.*kRewards[I].requirement.member ^ kept[I]) | ...) == 0;
}

// Takes the copy that SameRequirements compares with on the next frame.
template <std::size_t... I>
void KeepRequirements(const Rewards& rewards, std::array<std::int32_t, Rewards::kRowCount>& kept,
                      std::index_sequence<I...>) {
    ((kept[I] = rewards.*kRewards[I].requirement.member), ...);
}

// Whether every row's level has the bits kept for it, and keeping them.
template <std::size_t... I>
bool SameLevels(const Player& p, const std::array<std::uint64_t, Rewards::kRowCount>& kept, std::index_sequence<I...>) {
    // Compared as bits, not as numbers: a NaN level never equals itself with ==, so it would look
    // changed on every frame. Zero and minus zero do count as different here, which costs one
    // extra pass and changes no result.
    return ((std::bit_cast<std::uint64_t>(p.*kRewards[I].level) ^ kept[I]) | ...) == 0;
}

// Keeps the bit patterns SameLevels expects, not the numbers.
template <std::size_t... I>
void KeepLevels(const Player& p, std::array<std::uint64_t, Rewards::kRowCount>& kept, std::index_sequence<I...>) {
    ((kept[I] = std::bit_cast<std::uint64_t>(p.*kRewards[I].level)), ...);
}

// The labels' text revisions added up: as each only grows, the sum grows with any new text.
template <std::size_t... I>
[[gnu::always_inline]] inline std::uint64_t RevisionsOf(const Rewards& rewards, std::index_sequence<I...>) {
    // Reads through every row's label pointer without a null test, so all the labels must be wired
    // before the first Update.
    return ((rewards.*kRewards[I].text.member)->revision() + ...);
}

// Passed as an argument only so that the templates above can deduce the row numbers I...; its
// value is never read.
constexpr auto kEachRow = std::make_index_sequence<Rewards::kRowCount>{};
// One bit set for each row: the table's 25 rows give 0x1FFFFFF.
constexpr std::uint32_t kEveryRow = (std::uint32_t{1} << Rewards::kRowCount) - 1;
// Strictly below 32, because kEveryRow shifts a 32-bit one by the row count, and a shift by 32 is
// undefined.
static_assert(Rewards::kRowCount < 32, "a bit for each row");

}  // namespace

// The span views a constant table with static lifetime, so callers may keep it.
std::span<const Rewards::Row> Rewards::Rows() { return kRewards; }

// The order matters: LoadData overwrites the requirements, so the floor has to be applied after
// it. The reserve gives ShowProgress a buffer it can refill without growing it for ordinary
// numbers.
void Rewards::Awake() {
    LoadData();
    CheckButtonAvalabile();
    progressText_.reserve(48);
}

// A row beyond the table is ignored, and either pointer may be null, as ShowProgress tests each.
// Wire a row before it is first shown: ShowProgress remembers what it wrote by level and
// requirement, not by widget, so a bar wired later stays untouched until one of those numbers
// changes.
void Rewards::WireProgress(std::size_t row, Bar* bar, Label* text) {
    if (row >= progress_.size()) return;
    progress_[row].bar = bar;
    progress_[row].text = text;
}

void Rewards::LoadData() {
    for (const Rewards::Row& r : kRewards) {
        // The key is the field's own name, the same one Claim stores under. Renaming a requirement
        // field therefore cuts it off from the value already saved.
        this->*r.requirement.member = engine().preferences().GetInt(r.requirement.name);
    }
}

// A raised requirement is stored only by its first claim.
void Rewards::CheckButtonAvalabile() {
    for (const Rewards::Row& r : kRewards) {
        // A loaded 0 becomes 50, while a 200 left by earlier claims stays 200.
        this->*r.requirement.member = std::max(this->*r.requirement.member, kFirstRequirement);
    }
}

// The labels and the claimable rows are worked out again only from requirements or levels other
// than those they were last worked out from; the labels also when another writer changed one.
void Rewards::Update(float) {
    // Taken once, before KeepRequirements replaces the copy, so the labels and the claims both
    // react to the same change.
    const bool sameRequirements = SameRequirements(*this, seenRequirements_, kEachRow);
    // A revision sum other than the one noted after the last writing means something else has set
    // a label's text, and the labels are written over it.
    if (!sameRequirements || RevisionsOf(*this, kEachRow) != labelledRevisions_) WriteRequirements();
    // claimsWorkedOut_ forces the first pass, when the kept levels don't yet stand for anything
    // worked out.
    if (!sameRequirements || !claimsWorkedOut_ || !SameLevels(*player, seenLevels_, kEachRow)) WorkOutClaims();
    if (!sameRequirements) KeepRequirements(*this, seenRequirements_, kEachRow);
    // The second test covers the first frame: with nothing claimable both masks could be 0 and
    // look alike, though no button has been set yet.
    if (claimable_ != shownClaimable_ || shownKnown_ != kEveryRow) ShowClaims(claimable_);
    // The claims shown change neither a level nor a requirement, so the same rows are claimable.
    rewardNotification->SetActive(claimable_ != 0);
    // Runs every frame because it keeps its own record of each row and must notice the window
    // opening even when no number has changed.
    ShowProgress();
}

// Writes every label unconditionally; Update reaches it through WriteRequirements, and Describe
// also offers it as an operation.
void Rewards::SetRequirementValue() { LabelEach(*this, kEachRow); }

// Kept out of the frame's own code, which then only compares.
void Rewards::WriteRequirements() {
    SetRequirementValue();
    // Summed after the labels are written, since the writing can itself raise their revisions. A
    // sum taken before would differ on the next frame and set off another writing.
    labelledRevisions_ = RevisionsOf(*this, kEachRow);
}

// Stores the mask together with the level bits it came from. The requirements are not kept here:
// Update does that once the labels have had their turn too.
void Rewards::WorkOutClaims() {
    claimable_ = Claimable();
    claimsWorkedOut_ = true;
    KeepLevels(*player, seenLevels_, kEachRow);
}

// Reads the live levels and requirements and touches none of the remembered state.
std::uint32_t Rewards::Claimable() const { return ClaimableEach(*this, *player, kEachRow); }

// Brings the buttons up to date at once from live values, without waiting for Update. claimable_
// is left alone; Update compares it with what is shown and settles any difference.
void Rewards::CheckRewards() { ShowClaims(Claimable()); }

// The button shows nothing but whether the reward can be claimed: only a change is written, in
// the rows' order.
void Rewards::ShowClaims(std::uint32_t claimable) {
    // Rows whose bit differs from the one shown, plus rows never shown. With all rows known,
    // 0b0101 shown and 0b0110 now, the XOR gives 0b0011: row 0 turns grey and row 1 turns
    // claimable. The mask drops the bits above the last row that the complement sets.
    std::uint32_t changed = ((claimable ^ shownClaimable_) | ~shownKnown_) & kEveryRow;
    shownKnown_ = kEveryRow;
    shownClaimable_ = claimable;
    // Each step clears the lowest set bit, 0b0110 & 0b0101 = 0b0100, so the loop runs once per
    // changed row, lowest first, and not at all when nothing changed.
    for (; changed != 0; changed &= changed - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(changed));
        const Rewards::Row& r = kRewards[i];
        const double level = player->*r.level;
        const std::int32_t requirement = this->*r.requirement.member;
        // Spoken only when a row turns claimable, or is found so at the first showing. A level of
        // 120 claimed at 50 still meets the new 100, so its bit stays set and nothing is said
        // again.
        if (((claimable >> i) & 1u) != 0) AnnounceClaimable(r, requirement);
        CheckButtonState(level, requirement, *(this->*r.buttonImage.member), *(this->*r.button.member));
    }
}

// "A reward can be claimed: mortal necklace Lv 50", for a listener.
void Rewards::AnnounceClaimable(const Row& row, std::int32_t requirement) {
    // The requirement is captured by value, while the row is captured by reference and, as
    // ShowClaims calls this, refers to an entry of the constant table.
    engine().announcer().Say(Announcer::Topic::Reward, engine().time(), [&row, requirement](std::string& text) {
        text += "A reward can be claimed: ";
        Announcer::AppendWords(text, row.item);
        text += " Lv ";
        AppendDefault(text, static_cast<double>(requirement));
    });
}

// Tint and interactability come from one test, so a button can't look claimable and refuse clicks,
// or the reverse. A NaN level gives the grey, inactive state.
void Rewards::CheckButtonState(double level, std::int32_t levelRequirement, Image& buttonImage, Button& button) {
    const bool claimable = Meets(level, levelRequirement);
    buttonImage.SetTint(claimable ? kClaimable : kNotYet);
    button.SetInteractable(claimable);
}

// Only while the window is shown (its opening is a change, so this runs then), and only a row
// whose level or requirement changed is written again. A level that is no number fills nothing.
void Rewards::ShowProgress() {
    // Changes made while the window is hidden aren't lost: the remembered bits still hold the last
    // level written, so the rows that differ are redrawn once it is shown.
    if (!rewardWindow->activeInHierarchy()) return;
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        Progress& shown = progress_[i];
        const double level = player->*kRewards[i].level;
        const std::int32_t requirement = this->*kRewards[i].requirement.member;
        const auto bits = std::bit_cast<std::uint64_t>(level);
        // The level is compared by its bits, so a NaN level is written once and then skipped like
        // any other. The written flag makes sure a row is drawn the first time whatever its
        // numbers are.
        if (shown.written && shown.levelBits == bits && shown.requirement == requirement) continue;
        shown.written = true;
        shown.levelBits = bits;
        shown.requirement = requirement;
        if (shown.text != nullptr) {
            // One buffer serves all the rows; clearing it first keeps the previous row's text out
            // of this one.
            progressText_.clear();
            AppendDefault(progressText_, level);
            progressText_ += " / ";
            AppendRequirement(progressText_, requirement);
            shown.text->SetText(progressText_);
        }
        if (shown.bar != nullptr) {
            // NaN is tested first because clamp would hand it straight back. The text shows the
            // level as it is, but the bar stops at its end: level 60 against 50 fills it with 50.
            // The upper bound must not be below 0, which the floor of 50 ensures for loaded
            // requirements.
            const double reached = std::isnan(level) ? 0.0 : std::clamp(level, 0.0, static_cast<double>(requirement));
            // Above 16777216 a float can't hold every whole number, but a full bar still gets
            // equal value and maximum, since both are rounded from the same number.
            shown.bar->SetMaxValue(static_cast<float>(requirement));
            shown.bar->SetValue(static_cast<float>(reached));
        }
    }
}

// The level is tested again, so a claim called while its button is grey pays nothing.
void Rewards::Claim(std::size_t reward) {
    // The index isn't checked, so callers must pass a RewardId.
    const Rewards::Row& r = kRewards[reward];
    // A reference, so that the doubling below lands in the component's own field, where Update
    // sees it as changed and refreshes the label and button.
    std::int32_t& requirement = this->*r.requirement.member;
    if (!Meets(player->*r.level, requirement)) return;
    player->diamond += kDiamondsPerClaim;
    // One step per call: level 120 at requirement 50 pays 20 and moves to 100, a second claim pays
    // 20 and moves to 200, and a third pays nothing.
    requirement = Doubled(requirement);
    // The requirement is stored apart from the player. Without this, the next LoadData would bring
    // back the old requirement and the same level could be claimed again.
    engine().preferences().SetInt(r.requirement.name, requirement);
    SaveSystem::SavePlayer(*player);
}

// Each handler only names its row. The table holds pointers to these methods, so Describe can
// offer them under their claim names.
void Rewards::GoldMineRewardClicked() { Claim(kGoldMine); }
void Rewards::SwordRewardClicked() { Claim(kSword); }
void Rewards::BowRewardClicked() { Claim(kBow); }
void Rewards::StaffRewardClicked() { Claim(kStaff); }
void Rewards::HeavyHelmetRewardClicked() { Claim(kHeavyHelmet); }
void Rewards::MediumHelmetRewardClicked() { Claim(kMediumHelmet); }
void Rewards::LightHelmetRewardClicked() { Claim(kLightHelmet); }
void Rewards::HeavyArmorRewardClicked() { Claim(kHeavyArmor); }
void Rewards::MediumArmorRewardClicked() { Claim(kMediumArmor); }
void Rewards::LightArmorRewardClicked() { Claim(kLightArmor); }
void Rewards::HeavyShieldRewardClicked() { Claim(kHeavyShield); }
void Rewards::MediumShieldRewardClicked() { Claim(kMediumShield); }
void Rewards::LightShieldRewardClicked() { Claim(kLightShield); }
void Rewards::HeavyGlovesRewardClicked() { Claim(kHeavyGloves); }
void Rewards::MediumGlovesRewardClicked() { Claim(kMediumGloves); }
void Rewards::LightGlovesRewardClicked() { Claim(kLightGloves); }
void Rewards::HeavyBootsRewardClicked() { Claim(kHeavyBoots); }
void Rewards::MediumBootsRewardClicked() { Claim(kMediumBoots); }
void Rewards::LightBootsRewardClicked() { Claim(kLightBoots); }
void Rewards::GoldRingRewardClicked() { Claim(kGoldRing); }
void Rewards::BloodRingRewardClicked() { Claim(kBloodRing); }
void Rewards::EarthRingRewardClicked() { Claim(kEarthRing); }
void Rewards::MortalNecklaceRewardClicked() { Claim(kMortalNecklace); }
void Rewards::DeathNecklaceRewardClicked() { Claim(kDeathNecklace); }
void Rewards::SeaNecklaceRewardClicked() { Claim(kSeaNecklace); }

// Only hides the window. Requirements and remembered rows stay as they are, and ShowProgress
// returns early until it is shown again.
void Rewards::Back() { rewardWindow->SetActive(false); }

void Rewards::Describe(Inspector& in) {
    for (const Rewards::Row& r : kRewards) {
        // Hands over the address of the live field rather than a copy, so a requirement changed
        // through it is noticed by the comparison in the next Update.
        in.Value(r.requirement.name, &(this->*r.requirement.member));
        // The method pointer is copied into the closure, but the component is captured as this, so
        // it must outlive any use of the operation.
        in.Operation(r.claimName, [this, claim = r.claim] { (this->*claim)(); });
    }
    in.Operation(Names::SetRequirementValue, [this] { SetRequirementValue(); });
    in.Operation(Names::CheckRewards, [this] { CheckRewards(); });
    in.Operation(Names::Back, [this] { Back(); });
}

}  // namespace tf
