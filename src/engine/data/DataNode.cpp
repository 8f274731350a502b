/*
 * Parses YAML into a tree of nodes that know their file and line, and gives checked access to
 * their values. Parse has the library build its tree, DataNodeBuilder turns that into nodes, and
 * the library's own errors come out as LoadError too. Scalars stay text until a caller asks for a
 * type, so the caller decides whether "1" is a number or a text. Find, At and AllowOnly all go
 * through AsMap and share its check of the kind.
 */
#include "engine/data/DataNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/data/Assets.h"
#include "engine/data/LoadError.h"

namespace qh {

/// Turns the library's tree, which is slow to walk, into ours.
class DataNodeBuilder {
public:
    explicit DataNodeBuilder(const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {}

    DataNode Build(const YAML::Node& source, int depth) {
        DataNode node;
        // File and line are set before anything can fail, because Fail puts them in its message.
        node.file = file;
        node.line = source.Mark().line + 1;
        // An alias unfolds into its whole anchor again, so a short file can grow huge, or endless
        // if the alias lies within its own anchor. `depth` follows one branch, while `count` runs
        // over the whole file.
        if (depth > kDeepest || ++count > kMostNodes) {
            node.Fail("too deep or too large; does an alias contain itself?");
        }
        // A null source matches none of these branches and stays Kind::Null.
        if (source.IsScalar()) {
            node.kind = DataNode::Kind::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence()) {
            node.kind = DataNode::Kind::List;
            for (const auto& item : source) {
                node.items.push_back(Build(item, depth + 1));
            }
        } else if (source.IsMap()) {
            node.kind = DataNode::Kind::Map;
            for (const auto& entry : source) {
                AddEntry(node, entry.first, Build(entry.second, depth + 1));
            }
        }
        return node;
    }

private:
    static constexpr int kDeepest = 64;
    static constexpr int kMostNodes = 100'000;

    static void AddEntry(DataNode& map, const YAML::Node& key, DataNode value) {
        value.key = key.Scalar();
        value.line = key.Mark().line + 1;
        if (map.Find(value.key) != nullptr) {
            value.Fail(fmt::format("\"{}\" stands twice", value.key));
        }
        map.items.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> file;
    int count = 0;
};

namespace {

/// Nothing in a game is larger, and products of such numbers still fit a float.
constexpr double kLargestNumber = 1e6;

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    // from_chars stops at the first character that doesn't fit, so the end is checked too: "12px"
    // fails, and so does "1.5" for an int. It also refuses a leading space or plus sign.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

DataNode DataNode::Load(const std::string& name) {
    return Parse(ReadContent(name), name);
}

DataNode DataNode::Parse(const std::string& source, const std::string& fileName) {
    try {
        return DataNodeBuilder(fileName).Build(YAML::Load(source), 0);
    } catch (const YAML::Exception& error) {
        throw LoadError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const std::string& DataNode::AsText() const {
    if (!IsScalar()) {
        Fail("expected a text");
    }
    return text;
}

bool DataNode::AsBool() const {
    // Only scalars have a text, so a list or a map fails here without a check of the kind. The
    // same holds for the numbers below.
    if (text != "true" && text != "false") {
        Fail("expected true or false");
    }
    return text == "true";
}

int DataNode::AsInt() const {
    int number = 0;
    if (!ParseNumber(text, number)) {
        Fail("expected a whole number");
    }
    return number;
}

float DataNode::AsFloat() const {
    // Read as a double so that the limit sees the number as written: 1000000.01 is refused, but as
    // a float it would round to 1000000 and pass.
    double number = 0;
    // from_chars accepts "nan" and "inf". NaN must be caught here, since no comparison with the
    // limit would be true for it; infinity fails at the limit.
    if (!ParseNumber(text, number) || std::isnan(number)) {
        Fail("expected a number");
    }
    if (std::abs(number) > kLargestNumber) {
        Fail("expected a number of at most a million");
    }
    return static_cast<float>(number);
}

const std::vector<DataNode>& DataNode::AsList() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected a map");
    }
    return items;
}

const DataNode* DataNode::Find(std::string_view wanted) const {
    const auto found = std::ranges::find(AsMap(), wanted, &DataNode::key);
    return found != items.end() ? &*found : nullptr;
}

const DataNode& DataNode::At(std::string_view wanted) const {
    const DataNode* found = Find(wanted);
    if (found == nullptr) {
        Fail(fmt::format("\"{}\" is missing", wanted));
    }
    return *found;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& entry : AsMap()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) {
            // The entry fails, not the map, so the message gives the line of the unknown key.
            entry.Fail(UnknownName("key", entry.key, keys));
        }
    }
}

void DataNode::Fail(std::string_view cause) const {
    throw LoadError(fmt::format("{}: {}", Place(), cause));
}

std::string DataNode::Place() const {
    // A node that the builder didn't make has no file and shows as "?:0".
    return fmt::format("{}:{}", file ? *file : "?", line);
}

}  // namespace qh
