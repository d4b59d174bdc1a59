#pragma once
// The base of the game's components. The engine calls Awake when the component is created,
// Start before its first frame, Update every frame while its object is shown in the hierarchy
// (or, for a component that asks so, only in frames where something changed), and the focus and
// quit notifications; all in creation order.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tf {

class Engine;
class GameObject;
class Label;
class Image;
class Button;
class Bar;
class Animator;
class SoundSource;
class TextInput;
struct Sprite;

// The address of a component field that the scene data wired, so scripted play can find what the
// field refers to. Sprite fields may change while the scene runs, so the field itself is kept.
using WiredField = std::variant<GameObject* const*, Label* const*, Image* const*, Button* const*, Bar* const*,
                                Animator* const*, SoundSource* const*, TextInput* const*, const Sprite* const*,
                                const std::vector<GameObject*>*, const std::vector<const Sprite*>*>;

// A component's own number, flag and text fields, by name.
using ValueField = std::variant<double*, float*, std::int32_t*, bool*, std::optional<std::string>*>;

// What a component shows of itself to scripted play: its value fields and public operations.
class Inspector {
public:
    virtual ~Inspector() = default;
    virtual void Value(std::string_view name, ValueField field) = 0;
    virtual void Operation(std::string_view name, const std::function<void()>& run) = 0;
};

// How the record the engine watches differs from its last look: not at all, in its busiest field
// alone (the player's gold, which every kill and every second's income write), or otherwise.
enum class RecordChange { None, BusiestOnly, Other };

class Component {
public:
    virtual ~Component();
    Component() = default;
    // A copy (of a template's component) starts a life of its own: nothing of the original's
    // engine state or wiring comes along.
    Component(const Component& other)
        : changeDriven_(other.changeDriven_),
          reportsRecordWrites_(other.reportsRecordWrites_),
          ignoresBusiestField_(other.ignoresBusiestField_) {}
    Component& operator=(const Component&) = delete;

    // The class name scripted play uses (the game's own class names).
    virtual std::string_view ClassName() const = 0;
    virtual void Awake() {}
    virtual void Start() {}
    // A class without frame work of its own says so the first time: the engine calls it no more.
    virtual void Update(float dt);
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    // Components on a template (the floating damage text) are copied with it.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual void Describe(Inspector& /*inspector*/) {}
    // For the record the engine watches (Engine::WatchForChanges): how its plain state differs from
    // what it was at the last look.
    virtual RecordChange ChangedSinceLastLook() { return RecordChange::None; }

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;

    // Called by the scene data's wiring helper.
    void RecordField(std::string_view name, WiredField field) { wired_.emplace_back(name, field); }
    const std::vector<std::pair<std::string_view, WiredField>>& wiredFields() const { return wired_; }

protected:
    // The component's frame only brings what it shows and keeps up to date with what it reads, so
    // a frame over unchanged state would change nothing: the engine runs it only when something
    // may have changed since its last frame (Engine::stateRevision), and always on its first frame
    // after it is started or shown again.
    void UpdateOnChangeOnly() { changeDriven_ = true; }
    // The component's frame writes the watched record (the player) only where it says so with
    // NoteRecordWrite, so a frame in which it wrote nothing leaves the record unlooked at. A build
    // with TAPFORGE_FRAME_CHECKS looks after each of its frames and stops the game on a write
    // it did not report.
    void ReportsRecordWrites() { reportsRecordWrites_ = true; }
    // A change-driven component whose frame never reads the record's busiest field rests through
    // the changes of that field alone. A build with TAPFORGE_FRAME_CHECKS runs it anyway and stops
    // the game if that run changed anything.
    void IgnoresBusiestRecordField() { ignoresBusiestField_ = true; }
    void NoteRecordWrite();

private:
    friend class GameObject;
    friend class Engine;
    static constexpr std::uint64_t kNeverSeen = ~std::uint64_t{0};
    GameObject* owner_ = nullptr;
    bool changeDriven_ = false;
    bool reportsRecordWrites_ = false;
    bool ignoresBusiestField_ = false;
    bool frameless_ = false;
    // The state revision its last frame began at (less the busiest field's changes, for one that
    // ignores them), and in a checking build the whole one.
    std::uint64_t seenRevision_ = kNeverSeen;
    std::uint64_t seenWholeRevision_ = kNeverSeen;
    bool awake_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    std::size_t slot_ = ~std::size_t{0};  // its place in the engine's list of components; none on a template
    std::vector<std::pair<std::string_view, WiredField>> wired_;
};

// The fields of a value kind that Wire records; other references (to components) are set only.
template <class T>
concept RecordableTarget = std::is_constructible_v<WiredField, T* const*>;

// Sets a component's reference as the scene data wires it, and records it under the field's
// name for scripted play (Class.field). The scene data calls it through TF_WIRE, which takes the
// name from the class's table.
template <class T>
void Wire(Component& owner, std::string_view field, T*& member, std::type_identity_t<T*> value) {
    member = value;
    if constexpr (RecordableTarget<T>) owner.RecordField(field, &member);
}
template <class T>
void Wire(Component& owner, std::string_view field, std::vector<T*>& member, std::vector<T*> values) {
    member = std::move(values);
    owner.RecordField(field, &member);
}

// A field of a component class with its name, for tables of the scene data that wire the same
// kind of field of many rows: TF_FIELD(Upgrades, goldMineLevelText).
template <class C, class T>
struct NamedField {
    std::string_view name;
    T C::*member;
};
template <class C, class T, class V>
void Wire(C& owner, const NamedField<C, T>& field, V&& value) {
    Wire(owner, field.name, owner.*field.member, std::forward<V>(value));
}

}  // namespace tf

// The name a field is wired under comes from its class's table of frozen names (Class::Names),
// so the member may be spelled right while scripts keep the name they know, and a field missing
// from the table does not compile:
//   TF_WIRE(clicks, goldDisplay, &label)   sets clicks.goldDisplay, recorded as Clicks::Names::goldDisplay.
// clang-format off
#define TF_WIRE(component, field, value) \
    ::tf::Wire((component), std::remove_cvref_t<decltype(component)>::Names::field, (component).field, (value))
#define TF_FIELD(Class, field) ::tf::NamedField<Class, decltype(Class::field)>{Class::Names::field, &Class::field}
// clang-format on
