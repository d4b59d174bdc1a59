/*
 * Empties a decoded stream for reuse and finds its objects and strings by a linear scan over their
 * ids, giving the first match or null when there is none.
 */
#include "nrbf/Nrbf.h"

namespace tf {

void NrbfStream::Clear() {
    rootId = 0;
    headerId = 0;
    libraries.clear();
    classes.clear();
    members.clear();
    objects.clear();
    values.clear();
    strings.clear();
    arrayIds.clear();
}

const NrbfObject* NrbfStream::FindObject(std::int32_t id) const {
    for (const NrbfObject& o : objects) {
        if (o.id == id) return &o;
    }
    return nullptr;
}

const NrbfString* NrbfStream::FindString(std::int32_t id) const {
    for (const NrbfString& s : strings) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

}  // namespace tf
