/*
 * Pays diamonds for item levels through one table: each row ties a level in Player to a
 * requirement, a label, a button with its picture, and the method a press calls. Awake brings in
 * the stored requirements, then the frame work compares levels with requirements and shows the
 * outcome. A press raises one requirement, which the next comparison picks up. A row's index is
 * the shared key: it selects the bit in the claimable masks and the slot in the progress and
 * last-seen arrays. Those cached values let a frame be checked against the previous one.
 */
#pragma once
// The level rewards: 25 rewards, one per item but the mace and the relics, each paying 20 diamonds
// once the item's level reaches its requirement, which then doubles (50, 100, 200, ...). The
// requirements live in the preferences store under their own names, not in the save file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace tf {

// Forward declarations are enough here, because the header uses these classes only through
// pointers, references and pointers to members. Code that calls into them or reads a level needs
// their full definitions.
class Bar;
class Button;
class Image;
class Label;
class Player;

// The fields fall into two groups. The public ones are the wiring and the requirements, reachable
// by name through Names and Rows(). The private ones are records of what was last shown or worked
// out; they can be rebuilt from the public ones, the levels and the labels, so none of them is
// lasting state.
class Rewards : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "Rewards";
        static constexpr std::string_view rewardWindow = "rewardWindow";
        static constexpr std::string_view rewardNotification = "rewardNotification";
        // These strings do double duty: a requirement's name is also its key in the preferences
        // store. Changing one would leave the stored number behind under the old key, and that
        // reward would start again from 50. They are spelled "Requirment", so searching for the
        // member's own spelling does not find them.
        static constexpr std::string_view goldMineLevelRequirement = "goldMineLevelRequirment";
        static constexpr std::string_view swordLevelRequirement = "swordLevelRequirment";
        static constexpr std::string_view bowLevelRequirement = "bowLevelRequirment";
        static constexpr std::string_view staffLevelRequirement = "staffLevelRequirment";
        static constexpr std::string_view heavyHelmetLevelRequirement = "heavyHelmetLevelRequirment";
        static constexpr std::string_view mediumHelmetLevelRequirement = "mediumHelmetLevelRequirment";
        static constexpr std::string_view lightHelmetLevelRequirement = "lightHelmetLevelRequirment";
        static constexpr std::string_view heavyArmorLevelRequirement = "heavyArmorLevelRequirment";
        static constexpr std::string_view mediumArmorLevelRequirement = "mediumArmorLevelRequirment";
        static constexpr std::string_view lightArmorLevelRequirement = "lightArmorLevelRequirment";
        static constexpr std::string_view heavyShieldLevelRequirement = "heavyShieldLevelRequirment";
        static constexpr std::string_view mediumShieldLevelRequirement = "mediumShieldLevelRequirment";
        static constexpr std::string_view lightShieldLevelRequirement = "lightShieldLevelRequirment";
        static constexpr std::string_view heavyGlovesLevelRequirement = "heavyGlovesLevelRequirment";
        static constexpr std::string_view mediumGlovesLevelRequirement = "mediumGlovesLevelRequirment";
        static constexpr std::string_view lightGlovesLevelRequirement = "lightGlovesLevelRequirment";
        static constexpr std::string_view heavyBootsLevelRequirement = "heavyBootsLevelRequirment";
        static constexpr std::string_view mediumBootsLevelRequirement = "mediumBootsLevelRequirment";
        static constexpr std::string_view lightBootsLevelRequirement = "lightBootsLevelRequirment";
        static constexpr std::string_view goldRingLevelRequirement = "goldRingLevelRequirment";
        static constexpr std::string_view bloodRingLevelRequirement = "bloodRingLevelRequirment";
        static constexpr std::string_view earthRingLevelRequirement = "earthRingLevelRequirment";
        static constexpr std::string_view mortalNecklaceLevelRequirement = "mortalNecklaceLevelRequirment";
        static constexpr std::string_view deathNecklaceLevelRequirement = "deathNecklaceLevelRequirment";
        static constexpr std::string_view seaNecklaceLevelRequirement = "seaNecklaceLevelRequirment";
        // From here the strings say "Requierment", a different spelling from the "Requirment" of
        // the level strings above. Neither can be derived from the other or from the member's
        // name, so each has to be copied exactly.
        static constexpr std::string_view goldMineRequirementText = "goldMineRequiermentText";
        static constexpr std::string_view goldMineRequirementButtonImage = "goldMineRequiermentButtonImage";
        static constexpr std::string_view goldMineRequirementButton = "goldMineRequiermentButton";
        static constexpr std::string_view swordRequirementText = "swordRequiermentText";
        static constexpr std::string_view swordRequirementButtonImage = "swordRequiermentButtonImage";
        static constexpr std::string_view swordRequirementButton = "swordRequiermentButton";
        static constexpr std::string_view bowRequirementText = "bowRequiermentText";
        static constexpr std::string_view bowRequirementButtonImage = "bowRequiermentButtonImage";
        static constexpr std::string_view bowRequirementButton = "bowRequiermentButton";
        static constexpr std::string_view staffRequirementText = "staffRequiermentText";
        static constexpr std::string_view staffRequirementButtonImage = "staffRequiermentButtonImage";
        static constexpr std::string_view staffRequirementButton = "staffRequiermentButton";
        static constexpr std::string_view heavyHelmetRequirementText = "heavyHelmetRequiermentText";
        static constexpr std::string_view heavyHelmetRequirementButtonImage = "heavyHelmetRequiermentButtonImage";
        static constexpr std::string_view heavyHelmetRequirementButton = "heavyHelmetRequiermentButton";
        static constexpr std::string_view mediumHelmetRequirementText = "mediumHelmetRequiermentText";
        static constexpr std::string_view mediumHelmetRequirementButtonImage = "mediumHelmetRequiermentButtonImage";
        static constexpr std::string_view mediumHelmetRequirementButton = "mediumHelmetRequiermentButton";
        static constexpr std::string_view lightHelmetRequirementText = "lightHelmetRequiermentText";
        static constexpr std::string_view lightHelmetRequirementButtonImage = "lightHelmetRequiermentButtonImage";
        static constexpr std::string_view lightHelmetRequirementButton = "lightHelmetRequiermentButton";
        static constexpr std::string_view heavyArmorRequirementText = "heavyArmorRequiermentText";
        static constexpr std::string_view heavyArmorRequirementButtonImage = "heavyArmorRequiermentButtonImage";
        static constexpr std::string_view heavyArmorRequirementButton = "heavyArmorRequiermentButton";
        static constexpr std::string_view mediumArmorRequirementText = "mediumArmorRequiermentText";
        static constexpr std::string_view mediumArmorRequirementButtonImage = "mediumArmorRequiermentButtonImage";
        static constexpr std::string_view mediumArmorRequirementButton = "mediumArmorRequiermentButton";
        static constexpr std::string_view lightArmorRequirementText = "lightArmorRequiermentText";
        static constexpr std::string_view lightArmorRequirementButtonImage = "lightArmorRequiermentButtonImage";
        static constexpr std::string_view lightArmorRequirementButton = "lightArmorRequiermentButton";
        static constexpr std::string_view heavyShieldRequirementText = "heavyShieldRequiermentText";
        static constexpr std::string_view heavyShieldRequirementButtonImage = "heavyShieldRequiermentButtonImage";
        static constexpr std::string_view heavyShieldRequirementButton = "heavyShieldRequiermentButton";
        static constexpr std::string_view mediumShieldRequirementText = "mediumShieldRequiermentText";
        static constexpr std::string_view mediumShieldRequirementButtonImage = "mediumShieldRequiermentButtonImage";
        static constexpr std::string_view mediumShieldRequirementButton = "mediumShieldRequiermentButton";
        static constexpr std::string_view lightShieldRequirementText = "lightShieldRequiermentText";
        static constexpr std::string_view lightShieldRequirementButtonImage = "lightShieldRequiermentButtonImage";
        static constexpr std::string_view lightShieldRequirementButton = "lightShieldRequiermentButton";
        static constexpr std::string_view heavyGlovesRequirementText = "heavyGlovesRequiermentText";
        static constexpr std::string_view heavyGlovesRequirementButtonImage = "heavyGlovesRequiermentButtonImage";
        static constexpr std::string_view heavyGlovesRequirementButton = "heavyGlovesRequiermentButton";
        static constexpr std::string_view mediumGlovesRequirementText = "mediumGlovesRequiermentText";
        static constexpr std::string_view mediumGlovesRequirementButtonImage = "mediumGlovesRequiermentButtonImage";
        static constexpr std::string_view mediumGlovesRequirementButton = "mediumGlovesRequiermentButton";
        static constexpr std::string_view lightGlovesRequirementText = "lightGlovesRequiermentText";
        static constexpr std::string_view lightGlovesRequirementButtonImage = "lightGlovesRequiermentButtonImage";
        static constexpr std::string_view lightGlovesRequirementButton = "lightGlovesRequiermentButton";
        static constexpr std::string_view heavyBootsRequirementText = "heavyBootsRequiermentText";
        static constexpr std::string_view heavyBootsRequirementButtonImage = "heavyBootsRequiermentButtonImage";
        static constexpr std::string_view heavyBootsRequirementButton = "heavyBootsRequiermentButton";
        static constexpr std::string_view mediumBootsRequirementText = "mediumBootsRequiermentText";
        static constexpr std::string_view mediumBootsRequirementButtonImage = "mediumBootsRequiermentButtonImage";
        static constexpr std::string_view mediumBootsRequirementButton = "mediumBootsRequiermentButton";
        static constexpr std::string_view lightBootsRequirementText = "lightBootsRequiermentText";
        static constexpr std::string_view lightBootsRequirementButtonImage = "lightBootsRequiermentButtonImage";
        static constexpr std::string_view lightBootsRequirementButton = "lightBootsRequiermentButton";
        static constexpr std::string_view goldRingRequirementText = "goldRingRequiermentText";
        static constexpr std::string_view goldRingRequirementButtonImage = "goldRingRequiermentButtonImage";
        static constexpr std::string_view goldRingRequirementButton = "goldRingRequiermentButton";
        static constexpr std::string_view bloodRingRequirementText = "bloodRingRequiermentText";
        static constexpr std::string_view bloodRingRequirementButtonImage = "bloodRingRequiermentButtonImage";
        static constexpr std::string_view bloodRingRequirementButton = "bloodRingRequiermentButton";
        static constexpr std::string_view earthRingRequirementText = "earthRingRequiermentText";
        static constexpr std::string_view earthRingRequirementButtonImage = "earthRingRequiermentButtonImage";
        static constexpr std::string_view earthRingRequirementButton = "earthRingRequiermentButton";
        static constexpr std::string_view mortalNecklaceRequirementText = "mortalNecklaceRequiermentText";
        static constexpr std::string_view mortalNecklaceRequirementButtonImage = "mortalNecklaceRequiermentButtonImage";
        static constexpr std::string_view mortalNecklaceRequirementButton = "mortalNecklaceRequiermentButton";
        static constexpr std::string_view deathNecklaceRequirementText = "deathNecklaceRequiermentText";
        static constexpr std::string_view deathNecklaceRequirementButtonImage = "deathNecklaceRequiermentButtonImage";
        static constexpr std::string_view deathNecklaceRequirementButton = "deathNecklaceRequiermentButton";
        static constexpr std::string_view seaNecklaceRequirementText = "seaNecklaceRequiermentText";
        static constexpr std::string_view seaNecklaceRequirementButtonImage = "seaNecklaceRequiermentButtonImage";
        static constexpr std::string_view seaNecklaceRequirementButton = "seaNecklaceRequiermentButton";
        static constexpr std::string_view player = "player";
        // This one goes back to the "Requirment" spelling, unlike the text and button names just
        // above.
        static constexpr std::string_view SetRequirementValue = "SetRequirmentValue";
        static constexpr std::string_view CheckRewards = "CheckRewards";
        static constexpr std::string_view Back = "Back";
    };

    // The settings are made in the constructor so that they hold before Awake or the first Update
    // can run.
    Rewards() {
        UpdateOnChangeOnly();
        ReportsRecordWrites();  // only its presses write it
        IgnoresBusiestRecordField();  // the rewards follow levels, not the gold
    }
    // The returned view refers to a string literal, so it stays valid however long the caller
    // keeps it.
    std::string_view ClassName() const override { return Names::kClass; }
    // Reads the requirements from the preferences store, raising any below 50 to 50.
    void Awake() override;
    // The frame's work falls in two parts, labels and then buttons. The seen, shown and labelled
    // fields at the end of the class carry what the previous pass found over to the next one.
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // Every frame: the "Lv " labels, then each button's state.
    void SetRequirementValue();
    void CheckRewards();
    // White and pressable from the requirement on, grey and not pressable below it.
    void CheckButtonState(double level, std::int32_t levelRequirement, Image& buttonImage, Button& button);

    // One claim per reward button: 20 diamonds once the level meets the requirement, which then
    // doubles (at most to the largest 32-bit number), is stored, and the game is saved.
    void GoldMineRewardClicked();
    // The claim methods all take no argument and return nothing, so that a single pointer type,
    // Row::claim, can hold each of them. A press pays one step only. With the sword at level 120
    // and its requirement at 50, the first press pays and moves the requirement to 100, the second
    // pays and moves it to 200, and then the button is out of reach until level 200.
    void SwordRewardClicked();
    void BowRewardClicked();
    void StaffRewardClicked();
    void HeavyHelmetRewardClicked();
    void MediumHelmetRewardClicked();
    void LightHelmetRewardClicked();
    void HeavyArmorRewardClicked();
    void MediumArmorRewardClicked();
    void LightArmorRewardClicked();
    void HeavyShieldRewardClicked();
    void MediumShieldRewardClicked();
    void LightShieldRewardClicked();
    void HeavyGlovesRewardClicked();
    void MediumGlovesRewardClicked();
    void LightGlovesRewardClicked();
    void HeavyBootsRewardClicked();
    void MediumBootsRewardClicked();
    void LightBootsRewardClicked();
    void GoldRingRewardClicked();
    void BloodRingRewardClicked();
    void EarthRingRewardClicked();
    void MortalNecklaceRewardClicked();
    void DeathNecklaceRewardClicked();
    void SeaNecklaceRewardClicked();
    void Back();

    // One reward's fields, in field order; the scene data builds the rows from them.
    struct Row {
        // The views in a row do not own their characters, so whatever they point at must live as
        // long as the table does; string literals do.
        std::string_view item;  // "goldMine" or a variant's name
        // Says which level to read without naming a player; it is applied to one as
        // player->*level. The level is a double and the requirement a 32-bit integer, and every
        // such integer converts to double exactly, so the comparison loses nothing: 49.5 falls
        // short of 50 and 50.0 meets it.
        double Player::*level;
        NamedField<Rewards, std::int32_t> requirement;  // its name is its preferences key
        // These three, like the requirement above, say where in a Rewards object the value is
        // found, not what it is. The same row therefore serves any instance, and the pointer it
        // leads to may still be null before the scene is wired.
        NamedField<Rewards, Label*> text;
        NamedField<Rewards, Image*> buttonImage;
        NamedField<Rewards, Button*> button;
        // Names has no constants for the claim methods, so the row carries the name next to the
        // pointer. The two must be kept in step by hand.
        std::string_view claimName;
        // Needs an object to be called on, as in (rewards.*row.claim)().
        void (Rewards::*claim)();
    };
    // Sizes the progress and last-seen arrays, and must agree with the number of rows in the
    // table. It may not go above 32, since the claimable masks are 32-bit with one bit per row; 25
    // rows use bits 0 to 24, so a full mask is 0x1FFFFFF.
    static constexpr std::size_t kRowCount = 25;
    // The span does not own the rows, so they must outlive each caller's use of it. Reordering
    // them changes which bit and which progress slot belongs to an item, but not the stored
    // requirements, which are found by name.
    static std::span<const Row> Rows();

    // Where row `row` shows how far its item is: a bar filled up to the requirement and the level
    // against it ("37 / 50"). Either may be null.
    void WireProgress(std::size_t row, Bar* bar, Label* text);

    // The pointers in this class start out null and are held as plain pointers; the class declares
    // no destructor, so it does not delete what they point at.
    GameObject* rewardWindow = nullptr;
    GameObject* rewardNotification = nullptr;
    // 50 is both the starting value and the floor Awake applies, so a reward with nothing stored
    // yet begins at the first step. Doubling from 50 fits 25 times, reaching 1,677,721,600. The
    // next doubling would be 3,355,443,200, beyond 32 signed bits, so it stops at 2,147,483,647
    // instead.
    std::int32_t goldMineLevelRequirement = 50;
    std::int32_t swordLevelRequirement = 50;
    std::int32_t bowLevelRequirement = 50;
    std::int32_t staffLevelRequirement = 50;
    // The armour pieces run in threes, always heavy, medium, light, and the rows follow this field
    // order. The gold mine is row 0 and the staff row 3, so a piece's row is 4 + 3 * kind +
    // weight: for the medium shield, 4 + 3 * 2 + 1 = 11.
    std::int32_t heavyHelmetLevelRequirement = 50;
    std::int32_t mediumHelmetLevelRequirement = 50;
    std::int32_t lightHelmetLevelRequirement = 50;
    std::int32_t heavyArmorLevelRequirement = 50;
    std::int32_t mediumArmorLevelRequirement = 50;
    std::int32_t lightArmorLevelRequirement = 50;
    std::int32_t heavyShieldLevelRequirement = 50;
    std::int32_t mediumShieldLevelRequirement = 50;
    std::int32_t lightShieldLevelRequirement = 50;
    std::int32_t heavyGlovesLevelRequirement = 50;
    std::int32_t mediumGlovesLevelRequirement = 50;
    std::int32_t lightGlovesLevelRequirement = 50;
    std::int32_t heavyBootsLevelRequirement = 50;
    std::int32_t mediumBootsLevelRequirement = 50;
    std::int32_t lightBootsLevelRequirement = 50;
    // The rings take rows 19 to 21 and the necklaces rows 22 to 24, the last ones in the table.
    std::int32_t goldRingLevelRequirement = 50;
    std::int32_t bloodRingLevelRequirement = 50;
    std::int32_t earthRingLevelRequirement = 50;
    std::int32_t mortalNecklaceLevelRequirement = 50;
    std::int32_t deathNecklaceLevelRequirement = 50;
    std::int32_t seaNecklaceLevelRequirement = 50;
    // From here on come three pointers per reward: label, button picture, button. CheckButtonState
    // takes the picture and the button by reference, so both must be known to be non-null before
    // they are dereferenced for that call.
    Label* goldMineRequirementText = nullptr;
    Image* goldMineRequirementButtonImage = nullptr;
    Button* goldMineRequirementButton = nullptr;
    Label* swordRequirementText = nullptr;
    Image* swordRequirementButtonImage = nullptr;
    Button* swordRequirementButton = nullptr;
    Label* bowRequirementText = nullptr;
    Image* bowRequirementButtonImage = nullptr;
    Button* bowRequirementButton = nullptr;
    Label* staffRequirementText = nullptr;
    Image* staffRequirementButtonImage = nullptr;
    Button* staffRequirementButton = nullptr;
    Label* heavyHelmetRequirementText = nullptr;
    Image* heavyHelmetRequirementButtonImage = nullptr;
    Button* heavyHelmetRequirementButton = nullptr;
    Label* mediumHelmetRequirementText = nullptr;
    Image* mediumHelmetRequirementButtonImage = nullptr;
    Button* mediumHelmetRequirementButton = nullptr;
    Label* lightHelmetRequirementText = nullptr;
    Image* lightHelmetRequirementButtonImage = nullptr;
    Button* lightHelmetRequirementButton = nullptr;
    Label* heavyArmorRequirementText = nullptr;
    Image* heavyArmorRequirementButtonImage = nullptr;
    Button* heavyArmorRequirementButton = nullptr;
    Label* mediumArmorRequirementText = nullptr;
    Image* mediumArmorRequirementButtonImage = nullptr;
    Button* mediumArmorRequirementButton = nullptr;
    Label* lightArmorRequirementText = nullptr;
    Image* lightArmorRequirementButtonImage = nullptr;
    Button* lightArmorRequirementButton = nullptr;
    Label* heavyShieldRequirementText = nullptr;
    Image* heavyShieldRequirementButtonImage = nullptr;
    Button* heavyShieldRequirementButton = nullptr;
    Label* mediumShieldRequirementText = nullptr;
    Image* mediumShieldRequirementButtonImage = nullptr;
    Button* mediumShieldRequirementButton = nullptr;
    Label* lightShieldRequirementText = nullptr;
    Image* lightShieldRequirementButtonImage = nullptr;
    Button* lightShieldRequirementButton = nullptr;
    Label* heavyGlovesRequirementText = nullptr;
    Image* heavyGlovesRequirementButtonImage = nullptr;
    Button* heavyGlovesRequirementButton = nullptr;
    Label* mediumGlovesRequirementText = nullptr;
    Image* mediumGlovesRequirementButtonImage = nullptr;
    Button* mediumGlovesRequirementButton = nullptr;
    Label* lightGlovesRequirementText = nullptr;
    Image* lightGlovesRequirementButtonImage = nullptr;
    Button* lightGlovesRequirementButton = nullptr;
    Label* heavyBootsRequirementText = nullptr;
    Image* heavyBootsRequirementButtonImage = nullptr;
    Button* heavyBootsRequirementButton = nullptr;
    Label* mediumBootsRequirementText = nullptr;
    Image* mediumBootsRequirementButtonImage = nullptr;
    Button* mediumBootsRequirementButton = nullptr;
    Label* lightBootsRequirementText = nullptr;
    Image* lightBootsRequirementButtonImage = nullptr;
    Button* lightBootsRequirementButton = nullptr;
    Label* goldRingRequirementText = nullptr;
    Image* goldRingRequirementButtonImage = nullptr;
    Button* goldRingRequirementButton = nullptr;
    Label* bloodRingRequirementText = nullptr;
    Image* bloodRingRequirementButtonImage = nullptr;
    Button* bloodRingRequirementButton = nullptr;
    Label* earthRingRequirementText = nullptr;
    Image* earthRingRequirementButtonImage = nullptr;
    Button* earthRingRequirementButton = nullptr;
    Label* mortalNecklaceRequirementText = nullptr;
    Image* mortalNecklaceRequirementButtonImage = nullptr;
    Button* mortalNecklaceRequirementButton = nullptr;
    Label* deathNecklaceRequirementText = nullptr;
    Image* deathNecklaceRequirementButtonImage = nullptr;
    Button* deathNecklaceRequirementButton = nullptr;
    Label* seaNecklaceRequirementText = nullptr;
    Image* seaNecklaceRequirementButtonImage = nullptr;
    Button* seaNecklaceRequirementButton = nullptr;
    // The levels are read through this pointer with Row::level, so no row can be compared while it
    // is null.
    Player* player = nullptr;

private:
    void LoadData();
    void CheckButtonAvalabile();
    // The rows whose level meets their requirement now, bit i for row i.
    std::uint32_t Claimable() const;
    // Takes the mask as an argument, so a mask worked out earlier can be shown without comparing
    // all the rows again. If the last mask shown was 0b0101 and the new one is 0b0111, only row 1,
    // the sword, has changed state.
    void ShowClaims(std::uint32_t claimable);
    // The attribute keeps the body a function of its own instead of being copied into its callers.
    // It affects code layout only; removing it would not change the results.
    [[gnu::noinline]] void WriteRequirements();
    // The mask in claimable_ means something only together with the requirements and levels it was
    // worked out from. The four fields have to be renewed together, or a later frame would compare
    // against inputs that do not belong to the mask.
    [[gnu::noinline]] void WorkOutClaims();
    // Takes the row index, 0 to kRowCount - 1, where the public claim methods take nothing. The
    // index has to be in range, since a span's operator[] does not promise a bounds check.
    void Claim(std::size_t reward);
    // At level 37 against 50 the row stands at 37 / 50, or 0.74 of the way. Claiming at level 50
    // moves the requirement to 100, so the same level then reads "50 / 100" and the bar goes back
    // to half.
    void ShowProgress();

    // One row's bar and text, together with the values they last showed. The two pointers come
    // from WireProgress and stay null in a row that was never wired.
    struct Progress {
        Bar* bar = nullptr;
        Label* text = nullptr;
        // What the row was last written for: the level's bits and the requirement.
        std::uint64_t levelBits = 0;
        // Kept as well as the level because a claim changes the requirement while the level stays
        // put, and the row must still be written anew.
        std::int32_t requirement = 0;
        // A flag of its own is needed because zero is a real value for the bits: a level of 0.0
        // has all bits clear, so levelBits alone could not tell a fresh slot from a row written at
        // level 0.
        bool written = false;
    };
    // Indexed by row, like the mask bits. The braces start every slot with null pointers and
    // written false.
    std::array<Progress, kRowCount> progress_{};
    // One buffer serves all the rows, so its content is good only until the next text is made. A
    // text longer than the capacity reached so far can still allocate.
    std::string progressText_;  // the text being made, kept so that a new one allocates nothing

    // The requirement is passed beside the row because the row only says which field holds it and
    // has no value of its own.
    void AnnounceClaimable(const Row& row, std::int32_t requirement);

    // Whether each row's button was last shown claimable (a bit each), and the rows shown at all:
    // none before the first frame.
    std::uint32_t shownClaimable_ = 0;
    // Needed beside shownClaimable_, where a clear bit could mean either "shown as not claimable"
    // or "never shown". With both masks at 0 at the start, no row passes for one already shown, so
    // even a grey button gets its first drawing.
    std::uint32_t shownKnown_ = 0;
    // What the frame last worked out from: each row's requirement and level (its bits), with the
    // claimable rows it found (none worked out before the first frame), and the "Lv " labels'
    // text revisions added up after their writing (0 before the first: a revision is never 0).
    std::array<std::int32_t, kRowCount> seenRequirements_{};
    // Bits rather than doubles, so that equality means exactly the same value. A NaN compares
    // unequal to itself as a double and would look like a change each time, while its unchanged
    // bits compare equal.
    std::array<std::uint64_t, kRowCount> seenLevels_{};
    // Bit i stands for row i. Gold mine and staff claimable together, rows 0 and 3, give 0b1001,
    // or 9.
    std::uint32_t claimable_ = 0;
    // Zero is a proper result for the mask, meaning that nothing can be claimed, and zero bits are
    // a proper level. Neither can therefore mark that no comparison has been made yet, and this
    // flag does.
    bool claimsWorkedOut_ = false;
    // One sum stands for all the labels, so a single comparison tells whether a text has been
    // changed since. It has to be taken after the labels are written, because the writing itself
    // can move their revisions, and an earlier sum would look outdated at once. As each revision
    // is at least 1, the sum of even one label is above 0.
    std::uint64_t labelledRevisions_ = 0;
};

}  // namespace tf
