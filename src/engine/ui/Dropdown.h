#pragma once

#include "engine/ui/Button.h"

namespace qh {

class Label;

/// A button that opens a list of options below itself. It is plain: only developers' panels use it.
class Dropdown : public Button {
public:
    static void Describe(Description<Dropdown>& dropdown);

    void Created() override;
    void Disabled() override;

    const std::vector<std::string>& Options() const { return options; }
    /// Chooses the first of them, without telling `onChanged`.
    void SetOptions(std::vector<std::string> texts);
    /// The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index);

    Ref<Label> caption;  ///< Shows the chosen option.
    CallbackList<int> onChanged;

protected:
    void Clicked() override;

private:
    void Open();
    void AddRow(int index, Vec2 size);
    void Close();
    bool HasOption(int index) const;
    void ShowValue() const;

    std::vector<std::string> options;
    int value = 0;
    Ref<SceneObject> list;  ///< Exists while it is open.
};

}  // namespace qh
