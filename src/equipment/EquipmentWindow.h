#pragma once
// An equipment window: the player chooses which variant of its kind is worn, and every variant's
// picture follows its level band. There is one window per kind, all of this one class; what the
// kinds differ in (their names as scripted play knows them, their labels, their bands) is the
// kind's row of WindowKindOf. Every frame: the level check (each variant shows its band's
// picture), then the worn-item check (the worn variant's name and picture), then, while the
// window is open, each variant's card (what it feeds with its value, its level, the worn badge).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Elements.h"
#include "engine/GameObject.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"

namespace tf {

// Band k of the level pictures holds the levels from 10 + 20k up to 30 + 20k; the last of `bands`
// has no upper end. Below 10 (or not a number) a level is in no band: -1.
int LevelBand(double level, int bands);

// The worn picture's tint: 255 in every channel, as the windows have always set it; on the 0-to-1
// scale it draws as opaque white.
inline constexpr Color kWornTint{255.0f, 255.0f, 255.0f, 255.0f};

// A window has at most this many variants (the weapons).
inline constexpr std::size_t kMostWindowVariants = 4;

// What one variant's part of its window is called, and how many level bands it has.
struct WindowVariantKind {
    std::string_view label;      // its name under the worn picture: "LIGHT ARMOR"
    std::string_view press;      // the operation its button calls: "LightArmorPressed"
    std::string_view present;    // the field of its present picture: "lightArmorImage"
    std::string_view listImage;  // the field of the picture on its button: "uiLightArmorImage"
    // The level pictures: a list under this name ("lightArmorLevel"), or, where the window keeps
    // one field per band, this name and the band's number plus 2 ("lightHelmetLevel2" for band 0).
    std::string_view pictures;
    int bands;
};

// One kind's window as scripted play and the scene know it.
struct WindowKind {
    EquipmentKind kind;
    std::string_view className;     // "ArmourManager"
    std::string_view current;       // the worn variant's picture: "currentArmor"
    std::string_view wornText;      // the worn variant's name: "armorEquipedText"
    std::string_view window;        // the panel: "armorWindow"
    std::string_view checkCurrent;  // the worn-item check as an operation: "CheckCurrentArmor"
    bool pictureFields;             // one field per band rather than a list
    std::array<WindowVariantKind, kMostWindowVariants> variants;  // in the kind's order; as many as VariantsOf(kind)
};

const WindowKind& WindowKindOf(EquipmentKind kind);

// What a card calls the statistic its variant's value makes up: "ATTACK", "GOLD/KILL", "GOLD/TAP".
std::string_view FeedName(Statistic statistic);

class EquipmentWindow : public Component {
public:
    explicit EquipmentWindow(EquipmentKind kind);

    std::string_view ClassName() const override { return names_->className; }
    void Update(float dt) override;
    void Describe(Inspector& in) override;

    // The worn variant's name and picture; each worn variant in order writes them, so the last
    // one decides, and with none worn the window keeps what it showed.
    void CheckCurrent();
    // Wears the kind's variant at that place alone, whatever its level; the choice is saved with
    // the next purchase or reward.
    void Press(std::size_t variant);
    void GoBack();

    const WindowKind& names() const { return *names_; }
    // The kind's variants in the equipment table, in the window's order.
    std::span<const EquipmentVariant> items() const { return items_; }

    // A variant's present picture (the scene's first one until its level reaches a band), the
    // image on its button and its level pictures, lowest band first.
    struct Slot {
        const Sprite* present = nullptr;
        Image* listImage = nullptr;
        std::vector<const Sprite*> pictures;
        // The card's value ("1.20", beside the picture of what it feeds), its level ("Lv3") and
        // the badge shown while it is worn; none of them known to scripts.
        Label* valueText = nullptr;
        Label* levelText = nullptr;
        GameObject* wornBadge = nullptr;

    private:
        friend class EquipmentWindow;
        // A place the kind has no variant for reads a level that never changes and is never
        // worn, so the frame's checks look at every place alike.
        static constexpr double kNoLevel = std::numeric_limits<double>::quiet_NaN();
        static constexpr bool kNeverWorn = false;
        // Its level and worn flag in the wired Player, found once rather than every frame.
        const double* level = &kNoLevel;
        const double* value = nullptr;
        const bool* worn = &kNeverWorn;
        // The level (its bits) its pictures were last chosen for. It starts as a level that is
        // not a number, which chooses none, so starting there skips nothing a check would do.
        std::uint64_t chosenFor = std::bit_cast<std::uint64_t>(kNoLevel);
        std::string_view label;  // its row's, kept at hand for the frame's checks
        std::size_t bands = 0;
    };
    Slot& slot(std::size_t variant) { return slots_[variant]; }
    const Slot& slot(std::size_t variant) const { return slots_[variant]; }

    Image* current = nullptr;
    Label* wornText = nullptr;
    GameObject* window = nullptr;

    // The scene data's wiring, each field recorded under its name for scripted play.
    void WirePlayer(Player* state);
    void WireCurrent(Image* image);
    void WireWornText(Label* label);
    void WireWindow(GameObject* panel);
    void WirePresent(std::size_t variant, const Sprite* picture);
    void WireListImage(std::size_t variant, Image* image);
    // Where the window keeps one field per band, it keeps exactly the variant's bands: missing
    // pictures stay unset, extra ones are dropped.
    void WirePictures(std::size_t variant, std::vector<const Sprite*> pictures);
    void WireCard(std::size_t variant, Label* value, Label* level, GameObject* wornBadge);

private:
    bool Settled() const;
    [[gnu::noinline]] void Refresh();
    void CheckLevels();
    void ShowWorn();
    void ShowWorn(const Slot& slot);
    void ShowCards();
    void ChoosePictures(Slot& slot, std::uint64_t levelBits);

    const WindowKind* names_;
    std::span<const EquipmentVariant> items_;
    std::array<Slot, kMostWindowVariants> slots_{};
    // The one worn variant the worn-item check last wrote, and the name's text revision after it;
    // none while more or none are worn.
    const Slot* wornShown_ = nullptr;
    std::uint64_t wornTextRevision_ = 0;
    Player* player_ = nullptr;
    // The names of the one-field-per-band pictures, made once ("lightHelmetLevel2", ...).
    std::array<std::vector<std::string>, kMostWindowVariants> pictureNames_{};
};

}  // namespace tf
