#pragma once
// Finds what a scripted NAME refers to: CLASS.FIELD, CLASS.FIELD[i] or Player.FIELD.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace tf {

struct Target {
    // A number, flag, counter or text field.
    std::optional<ValueField> value;
    // A scene object, or the object of an element (a panel is an object).
    GameObject* object = nullptr;
    // The element the field refers to, when it refers to one.
    Element* element = nullptr;
    // A sprite field (or an entry of a sprite list): the sprite it holds now.
    bool isSprite = false;
    const Sprite* sprite = nullptr;
    const std::vector<const Sprite*>* spriteList = nullptr;
    const std::vector<GameObject*>* objectList = nullptr;

    // The element of that kind: the one referred to, or the one on the object.
    template <class T>
    T* As() const {
        if (auto* e = dynamic_cast<T*>(element)) return e;
        return object != nullptr ? object->GetElement<T>() : nullptr;
    }
};

// Resolves the name; on failure returns nothing and says why.
std::optional<Target> Resolve(Engine& engine, std::string_view name, std::string& error);

// A component's public operation by name, as `call` runs it.
bool CallOperation(Engine& engine, std::string_view name, std::string& error);

}  // namespace tf
