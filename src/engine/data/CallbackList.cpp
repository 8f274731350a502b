/*
 * Turns the calls that a scene file wires up into targets and methods that run later without a
 * lookup by name. Reading splits each entry's "call" text into a type and a method, resolves the
 * target through Links and finds the method among the type's described members, so a wrong name
 * fails at load with its place. Copying leads targets and fixed arguments into the copied tree,
 * and invoking walks the calls in the file's order.
 */
#include "engine/data/CallbackList.h"

#include <fmt/core.h>

#include "engine/data/Description.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Text.h"
#include "engine/scene/TypeName.h"

namespace qh {
namespace {

// A free function with the object as its only parameter, which Description takes as a method
// without an argument.
void DestroyObject(SceneObject& object) {
    Destroy(object);
}

// Built on the first call and kept until the program ends, because ReadCall stores pointers to the
// methods in it.
const Members& SceneObjectMembers() {
    static const Members members = [] {
        Members described;
        Description<SceneObject>(described)
            .Method("SetActive", &SceneObject::SetActive)
            .Method("Destroy", &DestroyObject);
        return described;
    }();
    return members;
}

// The type is known only at run time, so its own `includes` does the test, which also accepts
// derived classes. Wanted holds a plain function pointer, so the lambda can't capture the type and
// gets it through `context`.
Ref<Referable> ResolveComponent(const DataNode& target, const Links& links, const ComponentType& type) {
    const auto fits = [](const Referable& candidate, const void* context) {
        const auto* component = dynamic_cast<const Component*>(&candidate);
        return component != nullptr && static_cast<const ComponentType*>(context)->includes(*component);
    };
    return links.Resolve(target, {.fits = fits, .name = type.name, .context = &type});
}

}  // namespace

void WiredCalls::Read(const DataNode& node, const Links& links, const std::type_info& argumentType) {
    calls.clear();
    for (const DataNode& entry : node.AsList()) {
        calls.push_back(ReadCall(entry, links, argumentType));
    }
}

WiredCalls::Call WiredCalls::ReadCall(const DataNode& node, const Links& links, const std::type_info& argumentType) {
    node.AllowOnly({"target", "call", "with"});
    const DataNode& name = node.At("call");
    // The last dot counts: "A.B.Run" gives the type "A.B" and the method "Run".
    const size_t dot = name.AsText().rfind('.');
    if (dot == std::string::npos) {
        name.Fail("expected Component.Method");
    }
    const std::string_view typeName = std::string_view(name.AsText()).substr(0, dot);
    const std::string_view methodName = std::string_view(name.AsText()).substr(dot + 1);

    Call call;
    const Members* members = &SceneObjectMembers();
    if (typeName == "SceneObject") {
        call.target = links.Resolve<SceneObject>(node.At("target"));
    } else {
        const ComponentType& type = ComponentTypeAt(name, typeName);
        call.target = ResolveComponent(node.At("target"), links, type);
        members = &type.members;
    }

    call.method = members->FindMethod(methodName);
    if (call.method == nullptr) {
        std::vector<std::string_view> known;
        std::ranges::transform(members->methods, std::back_inserter(known), &MethodInfo::name);
        name.Fail(UnknownName("method", methodName, known));
    }

    const std::type_info& needed = call.method->ArgumentType();
    // A written "with" wins even if the list's own argument would fit. Without it, the method must
    // take nothing or exactly the list's type, because Invoke passes an untyped pointer that is
    // cast without a check: a list of floats can't drive a method that takes an int.
    if (const DataNode* with = node.Find("with")) {
        call.fixedArgument = call.method->ReadArgument(*with, links);
    } else if (needed != typeid(void) && needed != argumentType) {
        name.Fail(fmt::format("{} needs a {}: give it one with \"with\"", name.AsText(), TypeName(needed)));
    }
    return call;
}

void WiredCalls::CopyFrom(const WiredCalls& original, const CopyMap& copies) {
    calls = original.calls;
    for (Call& call : calls) {
        call.target = copies.Follow(call.target);
        if (call.fixedArgument) {
            // Makes a new argument instead of changing this one, which the original list still
            // shares.
            call.fixedArgument = call.fixedArgument->Copy(copies);
        }
    }
}

void WiredCalls::Invoke(const void* argument) const {
    for (const Call& call : calls) {
        // A target written as null resolves to an empty reference, and its call is skipped here.
        if (call.enabled && call.target) {
            call.method->Call(*call.target, call.fixedArgument ? call.fixedArgument->Value() : argument);
        }
    }
}

void WiredCalls::SetEnabled(size_t index, bool enabled) {
    if (index < calls.size()) {
        calls[index].enabled = enabled;
    }
}

}  // namespace qh
