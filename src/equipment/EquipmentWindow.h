#pragma once
// What the eight equipment windows share. Each window lets the player choose which variant of its
// kind is worn and shows every variant's picture, which changes with the variant's level band.
// A window names its own fields; its table of them drives the shared steps here: the level check
// (each variant shows its band's picture), the worn-item check (the worn variant's name and
// picture), wearing one variant, and closing.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

// One variant as its window holds it.
template <class Window>
struct WindowVariant {
    Equipment item;              // its level and worn flag in Player
    std::string_view label;      // its name under the worn picture
    std::string_view pressName;  // the operation its button calls, as scripted play names it
    void (Window::*press)();
    NamedField<Window, const Sprite*> present;  // its present picture
    NamedField<Window, Image*> listImage;       // the picture on its button
    // Its level pictures, lowest band first: a list that should hold `bands` of them, or one
    // field per band.
    int bands = 0;
    NamedField<Window, std::vector<const Sprite*>> pictureList = {};
    std::span<const NamedField<Window, const Sprite*>> pictureFields = {};
};

template <class Window>
struct WindowLayout {
    NamedField<Window, Image*> current;  // the worn variant's picture
    NamedField<Window, Label*> equipedText;
    NamedField<Window, GameObject*> window;
    std::span<const WindowVariant<Window>> variants;
    std::string_view checkCurrentName;
    void (Window::*checkCurrent)();
};

// The base of the eight windows; each Window supplies its table as `static const
// WindowLayout<Window>& Layout()`, which the scene data also builds the window from.
template <class Window>
class EquipmentWindow : public Component {
public:
    void Describe(Inspector& in) override {
        Window& w = self();
        const WindowLayout<Window>& layout = Window::Layout();
        for (const WindowVariant<Window>& v : layout.variants) {
            in.Operation(v.pressName, [&w, op = v.press] { (w.*op)(); });
        }
        in.Operation(layout.checkCurrentName, [&w, op = layout.checkCurrent] { (w.*op)(); });
        in.Operation("GoBack", [&w] { w.GoBack(); });
    }

protected:
    // Every frame; a level below 10 leaves the pictures as they are. The pictures a level shows
    // never change, so a variant whose level is the one its pictures were last chosen for is
    // skipped.
    void CheckLevels() {
        Window& w = self();
        const auto variants = Window::Layout().variants;
        for (std::size_t i = 0; i < variants.size(); ++i) {
            const WindowVariant<Window>& v = variants[i];
            const double level = w.player->*Variant(v.item).level;
            if (i < chosenFor_.size()) {
                const auto bits = std::bit_cast<std::uint64_t>(level);
                if (chosenFor_[i] == bits) continue;
                chosenFor_[i] = bits;
            }
            const int band = LevelBand(level, BandCount(w, v));
            if (band < 0) continue;
            const Sprite* picture = PictureOf(w, v, static_cast<std::size_t>(band));
            w.*v.present.member = picture;
            (w.*v.listImage.member)->SetSprite(picture);
        }
    }

    // Each worn variant in order writes the name and the picture, so the last one decides; with
    // none worn the window keeps what it showed.
    void CheckWorn() {
        Window& w = self();
        const WindowLayout<Window>& layout = Window::Layout();
        for (const WindowVariant<Window>& v : layout.variants) {
            if (!(w.player->*Variant(v.item).equiped)) continue;
            (w.*layout.equipedText.member)->SetLastingText(v.label);
            Image& current = *(w.*layout.current.member);
            current.SetSprite(w.*v.present.member);
            current.SetTint(kWornTint);
        }
    }

    // Whatever its level; the choice is saved with the next purchase or reward.
    void Wear(Equipment item) {
        Player& p = *self().player;
        for (const EquipmentVariant& v : VariantsOf(Variant(item).kind)) p.*v.equiped = v.id == item;
    }

    void Close() { (self().*Window::Layout().window.member)->SetActive(false); }

private:
    Window& self() { return static_cast<Window&>(*this); }

    // The level (its bits) each variant's pictures were last chosen for; a window has at most four
    // variants.
    std::array<std::optional<std::uint64_t>, 4> chosenFor_{};

    // A list shorter than the kind's bands keeps its last picture from its last band on.
    static int BandCount(const Window& w, const WindowVariant<Window>& v) {
        if (v.pictureList.member == nullptr) return static_cast<int>(v.pictureFields.size());
        return static_cast<int>(std::min((w.*v.pictureList.member).size(), static_cast<std::size_t>(v.bands)));
    }
    static const Sprite* PictureOf(const Window& w, const WindowVariant<Window>& v, std::size_t band) {
        return v.pictureList.member != nullptr ? (w.*v.pictureList.member)[band] : w.*v.pictureFields[band].member;
    }
};

}  // namespace tf
