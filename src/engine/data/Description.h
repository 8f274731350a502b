#pragma once

#include "engine/data/DescribedMembers.h"
#include "engine/scene/ComponentType.h"

namespace qh {

/// Collects what scene files may set and call on a component, or set in a plain struct:
///
///     void Lamp::Describe(Description<Lamp>& lamp) {
///         lamp.Field("bulb", &Lamp::bulb).Method("SwitchOn", &Lamp::SwitchOn);
///     }
///
/// Loading, copying, callback lists and delayed calls all go by it. A class without a `Describe` has its base's.
template <class T>
class Description {
public:
    explicit Description(Members& described) : members(described) {}

    template <class Value, class Owner>
    Description& Field(std::string_view name, Value Owner::*member) {
        members.fields.emplace_back(new described::Field<T, Value>(name, member));
        return *this;
    }

    /// A method with no argument or one.
    template <class Function>
    Description& Method(std::string_view name, Function method) {
        using Parameter = decltype(described::ParameterOf(method));
        members.methods.emplace_back(new described::Method<T, Function, Parameter>(name, method));
        return *this;
    }

    /// Takes over all that a base component describes.
    template <class BaseClass>
    Description& Base() {
        Include(&BaseClass::Describe);
        return *this;
    }

private:
    template <class Declaring>
    void Include(void (*describe)(Description<Declaring>&)) {
        Description<Declaring> base(members);
        describe(base);
    }

    Members& members;
};

/// A plain struct with a `Describe` of its own is written as a map.
template <class T>
    requires(!PlainValue<T>) && requires(Description<T>& description) { T::Describe(description); }
struct FieldType<T> {
    static void Read(const DataNode& node, const Links& links, T& value) {
        for (const DataNode& entry : node.AsMap()) {
            Described().ReadField(&value, entry, links);
        }
    }

    static void Copy(const T& original, T& copy, const CopyMap& copies) {
        Described().CopyFields(const_cast<T*>(&original), &copy, copies);
    }

private:
    static const Members& Described() {
        static const Members members = [] {
            Members result;
            Description<T> description(result);
            T::Describe(description);
            return result;
        }();
        return members;
    }
};

namespace described {

/// The bit of `step` when the pointer to its method no longer belongs to `Component` itself.
template <class Declaring, class... Parameters>
constexpr uint32_t StepBit(Step step, void (Declaring::* /*method*/)(Parameters...)) {
    return std::is_same_v<Declaring, Component> ? 0 : 1U << static_cast<uint32_t>(step);
}

template <class T>
constexpr uint32_t StepsOf() {
    return StepBit(Step::PhysicsStep, &T::PhysicsStep) | StepBit(Step::Frame, &T::Frame) |
           StepBit(Step::AfterFrame, &T::AfterFrame) | StepBit(Step::Reparented, &T::Reparented) |
           StepBit(Step::TriggerEntered, &T::TriggerEntered) | StepBit(Step::TriggerStayed, &T::TriggerStayed) |
           StepBit(Step::TriggerLeft, &T::TriggerLeft) | StepBit(Step::CollisionBegan, &T::CollisionBegan) |
           StepBit(Step::CollisionStayed, &T::CollisionStayed) | StepBit(Step::CollisionEnded, &T::CollisionEnded) |
           StepBit(Step::PointerDown, &T::PointerDown) | StepBit(Step::PointerDragged, &T::PointerDragged) |
           StepBit(Step::PointerUp, &T::PointerUp) | StepBit(Step::PointerClicked, &T::PointerClicked);
}

template <std::derived_from<Component> T>
bool Register(std::string_view name) {
    ComponentType type;
    type.name = name;
    type.id = &typeid(T);
    if constexpr (!std::is_abstract_v<T>) {
        type.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    type.includes = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    type.steps = StepsOf<T>();
    type.stepOrder = T::kStepOrder;
    Description<T>(type.members).template Base<T>();
    ComponentType::Register(std::move(type));
    return true;
}

}  // namespace described
}  // namespace qh

/// Names a component class to scene files. It stands once, in the class's source file and namespace.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AS(Class, #Class)
#define REGISTER_COMPONENT_AS(Class, name) \
    [[maybe_unused]] static const bool registered##Class = ::qh::described::Register<Class>(name)
