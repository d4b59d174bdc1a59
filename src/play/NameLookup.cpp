/*
 * Turns a scripted name into something live in the current scene. Parse splits the text,
 * LiveComponent finds the component by class name, and then Resolve looks for a field while
 * CallOperation looks for an operation. Resolve tries the Player table, then the wired fields,
 * then the values the component describes through an Inspector, and the first match wins. A Target
 * points into live objects, so it is for immediate use and must not be kept across a scene change.
 */
#include "play/NameLookup.h"

#include <functional>

#include "base/ParseNumber.h"
#include "state/PlayerFields.h"

namespace tf {

namespace {

struct ParsedName {
    std::string_view className;
    std::string_view field;
    std::optional<std::size_t> index;
};

// Splits at the first dot and returns views into `name`, which must outlive them. For
// "Shop.items[2]" the field starts as "items[2]" with the bracket at 5; the digits are substr(6, 8
// - 5 - 2), which is "2", and the field is cut to "items".
std::optional<ParsedName> Parse(std::string_view name, std::string& error) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
        error = "a name is CLASS.FIELD: " + std::string(name);
        return std::nullopt;
    }
    ParsedName p{name.substr(0, dot), name.substr(dot + 1), std::nullopt};
    const std::size_t open = p.field.find('[');
    if (open != std::string_view::npos) {
        if (p.field.back() != ']' || open == 0) {
            error = "bad index in " + std::string(name);
            return std::nullopt;
        }
        std::string_view digits = p.field.substr(open + 1, p.field.size() - open - 2);
        std::size_t index = 0;
        if (!ParseNumber(digits, index)) {
            error = "bad index in " + std::string(name);
            return std::nullopt;
        }
        p.index = index;
        p.field = p.field.substr(0, open);
    }
    return p;
}

// Finds one of a component's own value fields or operations.
class FieldFinder : public Inspector {
public:
    explicit FieldFinder(std::string_view name) : name_(name) {}
    void Value(std::string_view name, ValueField field) override {
        // The first field of that name is kept; a later duplicate is ignored.
        if (name == name_ && !value) value = field;
    }
    void Operation(std::string_view name, const std::function<void()>& run) override {
        // The function is copied so that CallOperation can run it after Describe has returned.
        if (name == name_ && !operation) operation = run;
    }
    std::optional<ValueField> value;
    std::function<void()> operation;

private:
    std::string_view name_;
};

Component* LiveComponent(Engine& engine, std::string_view className, std::string& error) {
    Component* c = engine.FindComponent(className);
    if (c == nullptr) error = "no live " + std::string(className) + " in this scene";
    return c;
}

// What a wired field refers to now.
Target FromWired(const WiredField& field) {
    Target t;
    // Each alternative holds the address of the component's field, not its content, so reading
    // through it here gives what the field refers to at this moment. The lists are passed on by
    // address and not copied.
    std::visit(
        [&](auto ptr) {
            using P = decltype(ptr);
            if constexpr (std::is_same_v<P, GameObject* const*>) {
                t.object = *ptr;
            } else if constexpr (std::is_same_v<P, const Sprite* const*>) {
                t.isSprite = true;
                t.sprite = *ptr;
            } else if constexpr (std::is_same_v<P, const std::vector<GameObject*>*>) {
                t.objectList = ptr;
            } else if constexpr (std::is_same_v<P, const std::vector<const Sprite*>*>) {
                t.spriteList = ptr;
            } else {
                // The remaining alternatives point to element pointers. The object is filled in as
                // well, so that questions about the object work on an element's name; a null
                // element leaves both null.
                t.element = *ptr;
                if (*ptr != nullptr) t.object = &(*ptr)->gameObject();
            }
        },
        field);
    return t;
}

}  // namespace

std::optional<Target> Resolve(Engine& engine, std::string_view name, std::string& error) {
    auto parsed = Parse(name, error);
    if (!parsed) return std::nullopt;
    Component* component = LiveComponent(engine, parsed->className, error);
    if (component == nullptr) return std::nullopt;

    // A field missing from the Player table falls through to the general search below, so Player's
    // wired fields can still be found.
    if (parsed->className == "Player" && !parsed->index) {
        if (const PlayerField* f = FindPlayerField(parsed->field)) {
            Target t;
            auto& player = static_cast<Player&>(*component);
            // The table holds member pointers of several types; the visit binds the one found to
            // this player, so a write through the value changes the live field.
            std::visit([&](auto member) { t.value = ValueField(&(player.*member)); }, f->member);
            return t;
        }
    }
    for (const auto& [fieldName, wired] : component->wiredFields()) {
        if (fieldName != parsed->field) continue;
        Target t = FromWired(wired);
        if (!parsed->index) return t;
        const std::size_t i = *parsed->index;
        // An index on a field that is not a list fails both tests, as one past the end does, and
        // ends in the same "no entry" error.
        if (t.objectList != nullptr && i < t.objectList->size()) {
            Target entry;
            entry.object = (*t.objectList)[i];
            return entry;
        }
        if (t.spriteList != nullptr && i < t.spriteList->size()) {
            Target entry;
            entry.isSprite = true;
            entry.sprite = (*t.spriteList)[i];
            return entry;
        }
        error = "no entry " + std::to_string(i) + " in " + std::string(name);
        return std::nullopt;
    }
    // Described values come last and take no index, so an indexed name that matched no wired field
    // is unknown.
    if (!parsed->index) {
        FieldFinder finder(parsed->field);
        component->Describe(finder);
        if (finder.value) {
            Target t;
            t.value = finder.value;
            return t;
        }
    }
    error = "unknown name " + std::string(name);
    return std::nullopt;
}

bool CallOperation(Engine& engine, std::string_view name, std::string& error) {
    auto parsed = Parse(name, error);
    if (!parsed) return false;
    if (parsed->index) {
        error = "unknown operation " + std::string(name);
        return false;
    }
    Component* component = LiveComponent(engine, parsed->className, error);
    if (component == nullptr) return false;
    FieldFinder finder(parsed->field);
    component->Describe(finder);
    if (!finder.operation) {
        error = "unknown operation " + std::string(name);
        return false;
    }
    // Runs only once the search is over, so the operation is free to change the component without
    // disturbing its Describe.
    finder.operation();
    return true;
}

}  // namespace tf
