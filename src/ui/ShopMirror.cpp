/*
 * Holds pairs of original and copy by address, so both must outlive the mirror; texts are copied
 * only when the original's revision differs from the last one seen, tints on every update.
 */
#include "ui/ShopMirror.h"

#include "engine/Elements.h"

namespace tf {

void ShopMirror::Copy(const Label& from, Label& to) { labels_.push_back({&from, &to, 0}); }

void ShopMirror::Copy(const Image& from, Image& to) { tints_.push_back({&from, &to}); }

void ShopMirror::Update(float /*dt*/) {
    for (LabelCopy& copy : labels_) {
        if (copy.revision == copy.from->revision()) continue;
        copy.revision = copy.from->revision();
        copy.to->SetText(copy.from->text());
    }
    for (const TintCopy& copy : tints_) copy.to->SetTint(copy.from->tint());
}

}  // namespace tf
