/*
 * Finds described members by name, and reads or copies a component's fields through the FieldInfo
 * objects.
 */
#include "engine/data/Members.h"

#include <algorithm>

#include "engine/data/DataNode.h"
#include "engine/data/LoadError.h"

namespace qh {
namespace {

template <class Member>
const Member* FindLast(const std::vector<std::unique_ptr<Member>>& members, std::string_view name) {
    // The search runs backwards, so the last of several equal names wins. A base's members must
    // therefore stand before those of the derived class.
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [name](auto& each) { return each->name == name; });
    return found != members.rend() ? found->get() : nullptr;
}

}  // namespace

const FieldInfo* Members::FindField(std::string_view name) const {
    return FindLast(fields, name);
}

const MethodInfo* Members::FindMethod(std::string_view name) const {
    return FindLast(methods, name);
}

void Members::ReadField(void* owner, const DataNode& entry, const Links& links) const {
    const FieldInfo* field = FindField(entry.Key());
    if (field == nullptr) {
        std::vector<std::string_view> known;
        std::ranges::transform(fields, std::back_inserter(known), &FieldInfo::name);
        // Fail must not return, as field is null here and is used below.
        entry.Fail(UnknownName("field", entry.Key(), known));
    }
    field->Read(owner, entry, links);
}

void Members::CopyFields(void* original, void* copy, const CopyMap& copies) const {
    // Goes through the whole list rather than by name, so a hidden base field is copied too.
    for (const auto& field : fields) {
        field->Copy(original, copy, copies);
    }
}

}  // namespace qh
