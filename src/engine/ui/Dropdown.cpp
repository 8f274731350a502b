/*
 * Builds a list of scene objects when the button is clicked and takes it down again after a
 * choice. Open creates a child with its own canvas, a backdrop button that closes it and one row
 * for each option. A click on a row closes the list and passes the row's index to SetValue, which
 * updates the caption and tells `onChanged`.
 */
#include "engine/ui/Dropdown.h"

#include "engine/data/Description.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace qh {
namespace {

constexpr int kListOrder = 10000;      ///< In front of every panel.
constexpr float kBeyondScreen = 1e5F;  ///< Canvas units.

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Description<Dropdown>& dropdown) {
    dropdown.Base<Button>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("caption", &Dropdown::caption)
        .Field("onChanged", &Dropdown::onChanged)
        .Method("SetValue", &Dropdown::SetValue);
}

void Dropdown::Created() {
    ShowValue();
}

void Dropdown::Disabled() {
    Destroy(list);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // Open rows hold indices into the old options, so they have to go before the texts are
    // replaced.
    Close();
    options = std::move(texts);
    value = 0;
    ShowValue();
}

void Dropdown::SetValue(int index) {
    // Choosing the current option again, or an index out of range, does nothing. The value is
    // stored before the callbacks run, so they already read the new one.
    if (index != value && HasOption(index)) {
        value = index;
        ShowValue();
        onChanged.Invoke(index);
    }
}

void Dropdown::Clicked() {
    // The list is open before `onClick` runs, so a callback that calls SetOptions closes it again.
    Open();
    Button::Clicked();
}

void Dropdown::Open() {
    list = SceneObject::Create("List", Object());
    const Ref<Canvas> canvas = list->Add<Canvas>();
    canvas->sortOrder = kListOrder;
    // The list's own box covers the screen, so that a touch beside the rows closes it.
    canvas->SetExtraSize(Vec2(kBeyondScreen));
    const Ref<Button> backdrop = list->Add<Button>();
    backdrop->showsPress = false;
    backdrop->onClick.Add({this, &Dropdown::Close});

    const Vec2 rowSize = Element::CurrentBoxOf(Object()).Size();
    for (int index = 0; HasOption(index); ++index) {
        AddRow(index, rowSize);
    }
}

void Dropdown::AddRow(int index, Vec2 size) {
    const Ref<SceneObject> row = SceneObject::Create(options[index], list);
    const Ref<Rect> rect = row->Add<Rect>();
    rect->SetSize(size);
    // With rows 40 units high, row 0 sits at -40 and row 1 at -80, each one height below the last.
    rect->SetPosition({0, -size.y * static_cast<float>(index + 1)});
    row->Add<Picture>();
    const Ref<Label> label = row->Add<Label>();
    label->text = options[index];
    label->color = kBlack;
    const auto choose = [this, index] {
        Close();
        SetValue(index);
    };
    row->Add<Button>()->onClick.Add({this, choose});
}

void Dropdown::Close() {
    if (list) {
        // Switched off first, so that hiding the list does not depend on when Destroy takes
        // effect.
        list->SetActive(false);
        Destroy(list);
    }
}

bool Dropdown::HasOption(int index) const {
    return index >= 0 && index < std::ssize(options);
}

void Dropdown::ShowValue() const {
    if (caption) {
        // An empty list has no option 0, so the caption goes blank.
        caption->text = HasOption(value) ? options[value] : "";
    }
}

}  // namespace qh
