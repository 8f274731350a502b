#pragma once

#include <optional>

#include "game/core/debug/CopyPaster.h"
#include "game/core/scene/MonoSingleton.h"

namespace qh {

/// Named lists of scene objects, so that code can show or hide buttons and hints without holding links to them.
class Groups : public MonoSingleton<Groups> {
public:
    struct ObjectGroup {
        static void Describe(Description<ObjectGroup>& group);

        /// Takes the name and the objects of the group on the clipboard, if there is one.
        void Paste();

        std::string name;
        std::vector<Ref<SceneObject>> objects;
        CopyPaster copypaster;
    };

    static void Describe(Description<Groups>& described);
    /// The clipboard for building scenes.
    static std::optional<ObjectGroup>& copiedGroup();
    /// `SetGroupState` and `GetGroup`, for any list of groups.
    static void SetStateIn(const std::vector<ObjectGroup>& list, std::string_view group, bool state);
    static const std::vector<Ref<SceneObject>>* FindIn(const std::vector<ObjectGroup>& list, std::string_view name);

    void Init() override;

    /// Shows or hides the objects of every group of that name.
    void SetGroupState(std::string_view group, bool state) const { SetStateIn(groups, group, state); }
    /// The objects of the first group of that name; null when there is none.
    const std::vector<Ref<SceneObject>>* GetGroup(std::string_view name) const { return FindIn(groups, name); }
    /// The first of those objects, or none.
    Ref<SceneObject> FirstOf(std::string_view name) const;

    std::vector<ObjectGroup> groups;
};

}  // namespace qh
