#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/LoadError.h"

namespace qh {

/// A parsed piece of YAML or JSON that remembers where it stood. Asking it for the wrong kind throws `LoadError`.
class DataNode {
public:
    /// As an asset: `LoadAsset<DataNode>("scenes/main.yaml")`.
    static DataNode Load(const std::string& name);
    static DataNode Parse(const std::string& source, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// Null counts as an empty list.
    const std::vector<DataNode>& AsList() const;
    /// The values in the file's order, each with its `Key`. Null counts as an empty map.
    const std::vector<DataNode>& AsMap() const;

    /// The key under which it stands in a map.
    const std::string& Key() const { return key; }
    /// Null when the map lacks the key.
    const DataNode* Find(std::string_view wanted) const;
    const DataNode& At(std::string_view wanted) const;
    /// Fails on any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Throws a `LoadError` that gives this node's file and line.
    [[noreturn]] void Fail(std::string_view cause) const;
    /// Its file and line, such as "days/day-13.yaml:11".
    std::string Place() const;

private:
    friend class DataNodeBuilder;

    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    std::vector<DataNode> items;
};

/// Returns what `load` returns. If that fails, the error also names the place that asked for it.
template <class Load>
auto AtNode(const DataNode& node, const Load& load) {
    try {
        return load();
    } catch (const LoadError& error) {
        node.Fail(error.what());
    }
}

}  // namespace qh
