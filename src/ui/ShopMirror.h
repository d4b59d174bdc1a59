#pragma once
// Shows shop rows again in a second place (the diamond shop shows the relics tab's rows): each
// copied label's text and each copied picture's tint follow their originals, which the shop
// writes. It sits on the second place, so it works only while that is shown.
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace tf {

class Image;
class Label;

class ShopMirror : public Component {
public:
    ShopMirror() {
        UpdateOnChangeOnly();
        ReportsRecordWrites();  // it writes none
    }
    std::string_view ClassName() const override { return "ShopMirror"; }
    void Update(float dt) override;

    void Copy(const Label& from, Label& to);
    void Copy(const Image& from, Image& to);

private:
    struct LabelCopy {
        const Label* from;
        Label* to;
        std::uint64_t revision;  // the original's, as last copied; 0 before the first copy
    };
    struct TintCopy {
        const Image* from;
        Image* to;
    };
    std::vector<LabelCopy> labels_;
    std::vector<TintCopy> tints_;
};

}  // namespace tf
