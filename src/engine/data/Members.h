#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Ref.h"

namespace qh {

class CopyMap;
class DataNode;
class Links;

/// One described field. `owner` is a component, as a `Referable*`, or the plain struct that has the field.
class FieldInfo {
public:
    explicit FieldInfo(std::string_view fieldName) : name(fieldName) {}
    virtual ~FieldInfo() = default;

    virtual void Read(void* owner, const DataNode& node, const Links& links) const = 0;
    virtual void Copy(void* original, void* copy, const CopyMap& copies) const = 0;

    /// The field inside `owner`; null when it is not a `T`.
    template <class T>
    T* In(Referable& owner) const {
        return static_cast<T*>(Address(&owner, typeid(T)));
    }

    const std::string_view name;

private:
    virtual void* Address(void* owner, const std::type_info& type) const = 0;
};

/// An argument that a scene file fixed for a call.
class FixedArgument {
public:
    virtual ~FixedArgument() = default;
    virtual const void* Value() const = 0;
    virtual std::shared_ptr<const FixedArgument> Copy(const CopyMap& copies) const = 0;
};

/// One described method, with no argument or one.
class MethodInfo {
public:
    explicit MethodInfo(std::string_view methodName) : name(methodName) {}
    virtual ~MethodInfo() = default;

    /// `typeid(void)` when it takes none.
    virtual const std::type_info& ArgumentType() const = 0;
    /// `argument` points to a value of `ArgumentType`.
    virtual void Call(Referable& target, const void* argument) const = 0;
    virtual std::shared_ptr<const FixedArgument> ReadArgument(const DataNode& node, const Links& links) const = 0;

    const std::string_view name;
};

/// The described fields and methods of a class.
struct Members {
    /// Null when there is none. A derived class's member hides its base's.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// Reads one entry of a map into the field that its key names.
    void ReadField(void* owner, const DataNode& entry, const Links& links) const;
    void CopyFields(void* original, void* copy, const CopyMap& copies) const;

    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<MethodInfo>> methods;
};

}  // namespace qh
