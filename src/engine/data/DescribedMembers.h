/*
 * Wraps pointers to members in objects with virtual functions, so that loading and copying can set
 * fields and call methods of classes they don't know at compile time. A Field finds its member
 * from a void* and leaves the work to the FieldType of its value. A Method gets its argument as an
 * untyped pointer, either from the caller or from an Argument that ReadArgument filled. Callers
 * have to compare ArgumentType first, because Call casts without a check.
 */
#pragma once

#include "engine/data/Members.h"
#include "engine/data/Values.h"

/// The typed fields and methods behind `Description`.
namespace qh::described {

template <class Owner, FieldValue Value>
class Field final : public FieldInfo {
public:
    // The member may come from a base of Owner, as a pointer to a base's member converts to one of
    // Owner.
    Field(std::string_view fieldName, Value Owner::*pointer) : FieldInfo(fieldName), member(pointer) {}

    void Read(void* owner, const DataNode& node, const Links& links) const override {
        FieldType<Value>::Read(node, links, Of(owner));
    }

    void Copy(void* original, void* copy, const CopyMap& copies) const override {
        FieldType<Value>::Copy(Of(original), Of(copy), copies);
    }

private:
    // Gives null unless the type is exactly the field's own, so no caller can get at the value as
    // another type.
    void* Address(void* owner, const std::type_info& type) const override {
        return type == typeid(Value) ? &Of(owner) : nullptr;
    }

    Value& Of(void* owner) const {
        // A Referable comes as a void* made from a Referable* and must go back the same way, since
        // with several bases Owner may begin at another address. A plain struct comes as its own
        // address.
        if constexpr (std::derived_from<Owner, Referable>) {
            return static_cast<Owner*>(static_cast<Referable*>(owner))->*member;
        } else {
            return static_cast<Owner*>(owner)->*member;
        }
    }

    Value Owner::*member;
};

// Owns the value of a "with". The pointer from Value holds only while this object lives.
template <class Stored>
struct Argument final : FixedArgument {
    const void* Value() const override { return &value; }

    std::shared_ptr<const FixedArgument> Copy(const CopyMap& copies) const override {
        auto copy = std::make_shared<Argument>();
        FieldType<Stored>::Copy(value, copy->value, copies);
        return copy;
    }

    Stored value{};
};

/// `Parameter` is void for a method without one.
template <class Owner, class Function, class Parameter>
class Method final : public MethodInfo {
public:
    Method(std::string_view methodName, Function pointer) : MethodInfo(methodName), function(pointer) {}

    // Gives typeid(void) for a method without a parameter, which ReadCall tests for.
    const std::type_info& ArgumentType() const override { return typeid(Parameter); }

    void Call(Referable& target, [[maybe_unused]] const void* argument) const override {
        // Not checked at run time: the target must be an Owner, which ReadCall ensures by
        // resolving it for the same type whose methods it searches.
        auto& owner = static_cast<Owner&>(target);
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            function(owner);
        } else if constexpr (std::is_void_v<Parameter>) {
            static_cast<void>((owner.*function)());
        } else {
            // The argument must not be null here. A list without an argument passes null, so
            // ReadCall insists on a "with" for such a method.
            static_cast<void>((owner.*function)(*static_cast<const Parameter*>(argument)));
        }
    }

    std::shared_ptr<const FixedArgument> ReadArgument(const DataNode& node, const Links& links) const override {
        if constexpr (FieldValue<Parameter>) {
            auto argument = std::make_shared<Argument<Parameter>>();
            FieldType<Parameter>::Read(node, links, argument->value);
            return argument;
        } else {
            node.Fail("this method takes no argument from a scene file");
        }
    }

private:
    Function function;
};

/// Declarations only: they tell the parameter of a method from its pointer's type.
template <class Result, class Owner>
void ParameterOf(Result (Owner::*)());
template <class Result, class Owner>
void ParameterOf(Result (Owner::*)() const);
template <class Result, class Owner>
void ParameterOf(Result (*)(Owner&));
// Drops const and reference so that Argument can store a value of its own: a method that takes
// `const std::string&` gives std::string.
template <class Result, class Owner, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter));
template <class Result, class Owner, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter) const);

}  // namespace qh::described
