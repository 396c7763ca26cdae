#include "scenes/gameplay/laptop/windows.h"

#include "game/audio/sound_controller.h"

namespace od {
namespace {

/// Lives on the parent, since a hidden object has no updates.
class ShowWhile : public Component {
public:
    ShowWhile(SceneObject& target, std::function<bool()> condition)
        : target_(target), condition_(std::move(condition)) {}

private:
    void onLateUpdate() override { target_->setActive(condition_()); }

    Handle<SceneObject> target_;
    std::function<bool()> condition_;
};

} // namespace

AppWindow addAppWindow(SceneObject& desktop, const App& app) {
    constexpr float kTitleBar = 84;
    constexpr float kCornerRadius = 28;
    Image& sheet =
        addImage(desktop, app.name + std::string("Window"),
                 alignedTo(anchor::kTop, {0, -kTopBarHeight - 14}, {1540, 644}),
                 {.color = palette::kCream, .cornerRadius = kCornerRadius, .shadow = 20});
    sheet.blocksInput = true;
    SceneObject& root = sheet.object();
    root.hide();
    root.setLocalScale(Vec3(0));

    SceneObject& bar =
        addBox(root, across(anchor::kTop, 0, kTitleBar), app.color, kCornerRadius).object();
    addBox(bar, across(anchor::kBottom, 0, kCornerRadius), app.color, 0);
    addIcon(bar, alignedTo(anchor::kLeft, {28, 0}, {50, 50}), app.symbol, kWhite);
    addLabel(bar, filling(94, 0, 140, 0), app.name, bold(42, kWhite, Align::Left));

    Button& close =
        addButton(bar, "Close", alignedTo(anchor::kRight, {0, 0}, {130, 104}), {kClear});
    addBox(close.object(), centred({0, 0}, {84, 60}), darker(app.color), kRound);
    addIcon(close.object(), centred({0, 0}, {44, 44}), icon::kClose, kWhite);
    return {root, addArea(root, "Body", filling(20, kTitleBar + 20, 20, 20)), close};
}

PageList::Entry PageList::addEntry(std::string name) {
    constexpr float kRowPitch = 133;
    const std::size_t index = choices_.size();
    const Vec2 corner(0, -kRowPitch * static_cast<float>(index));
    Button& row = addButton(object(), std::move(name),
                            alignedTo(anchor::kTopLeft, corner, {listWidth_, kRowPitch - 12}),
                            {.cornerRadius = 20});
    row.onClick.add(*this, [this, index] {
        playClick();
        choose(index);
    });

    SceneObject& page = addBox(object(), filling(listWidth_ + 20, 0, 0, 0), kWhite, 20).object();
    choices_.push_back({row.object().get<Image>(), page});
    return {row.object(), page};
}

void PageList::choose(std::size_t index) {
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        choices_[i].row->setColor(i == index ? lighter(palette::kMustard, 0.4f) : palette::kSand);
        choices_[i].page->setActive(i == index);
    }
}

void showWhile(SceneObject& object, std::function<bool()> condition) {
    object.parent()->add<ShowWhile>(object, std::move(condition));
}

SceneObject& addDoneChip(SceneObject& parent, const Place& place, std::string text) {
    const float height = place.size.y;
    const Color ink = darker(palette::kLeaf, 0.35f);
    SceneObject& chip = addBox(parent, place, lighter(palette::kLeaf, 0.75f), kRound).object();
    addIcon(chip, alignedTo(anchor::kLeft, {height * 0.25f, 0}, Vec2(height * 0.6f)), icon::kCheck,
            ink);
    addLabel(chip, filling(height * 0.85f, 0, height * 0.35f, 0), std::move(text),
             bold(height * 0.45f, ink));
    chip.hide();
    return chip;
}

} // namespace od
