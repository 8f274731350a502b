/*
 * Decides at compile time how each field type is read from a node and copied. Types without links
 * need only a ReadValue overload, which PlainValue detects and FieldType wraps. Types that can
 * hold links have their own FieldType, which passes Links along when reading and the CopyMap when
 * copying. Containers hand each element to the FieldType of its own type, so they nest freely: a
 * vector of optional Refs works without further code.
 */
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/CallbackList.h"
#include "engine/data/Copy.h"
#include "engine/data/DataNode.h"
#include "engine/data/Links.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace qh {

/// Values without links. Another type joins them with a `ReadValue` overload next to its declaration.
void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, std::string& value);
/// One number stands for all parts of a vector.
void ReadValue(const DataNode& node, Vec2& value);
void ReadValue(const DataNode& node, Vec3& value);
void ReadValue(const DataNode& node, Vec4& value);
void ReadValue(const DataNode& node, Quat& value);
void ReadValue(const DataNode& node, Color& value);
void ReadValue(const DataNode& node, Curve& value);

size_t ReadChoice(const DataNode& node, std::span<const std::string_view> names);

/// An enumeration counts from 0 and lists its names in an `EnumNames(Enum)` next to it, as `Ease` does.
template <class Enum>
    requires requires(Enum value) { EnumNames(value); }
void ReadValue(const DataNode& node, Enum& value) {
    value = static_cast<Enum>(ReadChoice(node, EnumNames(value)));
}

template <class T>
void ReadValue(const DataNode& node, Asset<T>& value) {
    // Cleared first, so that a null node means no asset and a failed load does not leave the old
    // one.
    value = nullptr;
    if (!node.IsNull()) {
        const std::string& name = node.AsText();
        value = AtNode(node, [&name] { return LoadAsset<T>(name); });
    }
}

// True when a ReadValue call compiles for a T. As the overloads take a non-const reference, a
// short does not pass as an int. A new overload must be declared before the concept is first
// checked for its type.
template <class T>
concept PlainValue = requires(const DataNode& node, T& value) { ReadValue(node, value); };

template <PlainValue T>
T ReadAs(const DataNode& node) {
    // The braces zero numbers and flags, so no overload starts from an indeterminate value.
    T value{};
    ReadValue(node, value);
    return value;
}

/// Leaves `value` as it is when the map lacks the key.
template <PlainValue T>
void ReadIfGiven(const DataNode& map, std::string_view key, T& value) {
    if (const DataNode* node = map.Find(key)) {
        ReadValue(*node, value);
    }
}

/// How a field of type `T` is read from a scene file and taken into a deep copy.
template <class T>
struct FieldType {};

// The general FieldType is empty and fails this test. Only the outer type is looked at: a vector
// of an unsupported type passes, and the compiler stops later, where its Read is used.
template <class T>
concept FieldValue = requires { &FieldType<T>::Read; };

template <PlainValue T>
struct FieldType<T> {
    // Nothing in a plain value refers to an object, so both the links and the copy map are
    // ignored.
    static void Read(const DataNode& node, const Links& /*links*/, T& value) { ReadValue(node, value); }
    static void Copy(const T& original, T& copy, const CopyMap& /*copies*/) { copy = original; }
};

template <class T>
struct FieldType<Ref<T>> {
    static void Read(const DataNode& node, const Links& links, Ref<T>& value) { value = links.Resolve<T>(node); }
    // Goes through the copy map instead of assigning, so that the map decides which object the
    // copy links to.
    static void Copy(const Ref<T>& original, Ref<T>& copy, const CopyMap& copies) { copy = copies.Follow(original); }
};

template <class T>
struct FieldType<std::optional<T>> {
    static void Read(const DataNode& node, const Links& links, std::optional<T>& value) {
        // Reset first, so a null node clears a default. Otherwise a fresh T is made inside the
        // optional and read in place.
        value.reset();
        if (!node.IsNull()) {
            FieldType<T>::Read(node, links, value.emplace());
        }
    }

    static void Copy(const std::optional<T>& original, std::optional<T>& copy, const CopyMap& copies) {
        copy.reset();
        if (original) {
            // Copied through FieldType rather than by assignment, because T may hold links.
            FieldType<T>::Copy(*original, copy.emplace(), copies);
        }
    }
};

template <class T>
struct FieldType<std::vector<T>> {
    static void Read(const DataNode& node, const Links& links, std::vector<T>& values) {
        // The list is replaced as a whole, so default elements do not survive: a default of three
        // entries and a file with one leave one. Elements are made before they are filled, so T
        // needs a default constructor.
        values = std::vector<T>(node.AsList().size());
        for (size_t i = 0; i < values.size(); ++i) {
            FieldType<T>::Read(node.AsList()[i], links, values[i]);
        }
    }

    static void Copy(const std::vector<T>& original, std::vector<T>& copy, const CopyMap& copies) {
        // Assigning the original would keep its links as they are; each element has to pass
        // through the copy map.
        copy = std::vector<T>(original.size());
        for (size_t i = 0; i < copy.size(); ++i) {
            FieldType<T>::Copy(original[i], copy[i], copies);
        }
    }
};

/// Its elements are bits, which cannot be read in place.
template <>
struct FieldType<std::vector<bool>> {
    static void Read(const DataNode& node, const Links& /*links*/, std::vector<bool>& values) {
        values.clear();
        for (const DataNode& element : node.AsList()) {
            // Reads into a real bool first, then appends it.
            values.push_back(ReadAs<bool>(element));
        }
    }

    static void Copy(const std::vector<bool>& original, std::vector<bool>& copy, const CopyMap& /*copies*/) {
        copy = original;
    }
};

template <class T, class Order>
struct FieldType<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(const DataNode& node, const Links& links, Map& values) {
        values.clear();
        for (const DataNode& entry : node.AsMap()) {
            // An entry is key and value in one: its key names the element, and the node itself is
            // read as the value. The index operator makes a default element for Read to fill.
            FieldType<T>::Read(entry, links, values[entry.Key()]);
        }
    }

    static void Copy(const Map& original, Map& copy, const CopyMap& copies) {
        // Elements that the copy had from its own defaults go first, so that both maps end with
        // the same keys.
        copy.clear();
        for (const auto& entry : original) {
            FieldType<T>::Copy(entry.second, copy[entry.first], copies);
        }
    }
};

template <class... Args>
    requires(sizeof...(Args) <= 1)
struct FieldType<CallbackList<Args...>> {
    static void Read(const DataNode& node, const Links& links, CallbackList<Args...>& list) {
        // Reads only the wired calls. The argument type goes along, so that they can be matched
        // with methods that take it.
        list.wired.Read(node, links, ArgumentType(typeid(Args)...));
    }

    static void Copy(const CallbackList<Args...>& original, CallbackList<Args...>& copy, const CopyMap& copies) {
        copy.wired.CopyFrom(original.wired, copies);
    }

private:
    // With an empty Args the default applies and gives typeid(void), the same sign that MethodInfo
    // uses for no argument. CallbackList<int> gives typeid(int).
    static const std::type_info& ArgumentType(const std::type_info& type = typeid(void)) { return type; }
};

}  // namespace qh
