/*
 * Supplies the parts that the laptop's windows are made of: the frame with its title bar, the list
 * of pages, the finished chip and conditional visibility. A frame is returned hidden, with a body
 * for its owner to fill and a close button to wire up. A page list gathers its entries first; each
 * time it is enabled, it decides which rows to show, stacks them and chooses one.
 */
#include "scenes/gameplay/laptop/windows.h"

#include "game/audio/sound_controller.h"

namespace od {
namespace {

// From the top of one row to the top of the next: a row 121 high and a gap of 12.
constexpr float kRowPitch = 133;

/// Lives on the parent, since a hidden object has no updates.
class ShowWhile : public Component {
public:
    ShowWhile(SceneObject& target, std::function<bool()> condition)
        : target_(target), condition_(std::move(condition)) {}

private:
    // Asked again on every late update, so the condition should be cheap, and whatever it captures
    // must live as long as the parent.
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
    // Showing the root is not enough to make it visible: whoever opens the window must also bring
    // its scale up from zero.
    root.setLocalScale(Vec3(0));

    SceneObject& bar =
        addBox(root, across(anchor::kTop, 0, kTitleBar), app.color, kCornerRadius).object();
    // The bar above is rounded at all four corners. This square strip covers its lowest 28 units,
    // so that it meets the sheet with a straight edge.
    addBox(bar, across(anchor::kBottom, 0, kCornerRadius), app.color, 0);
    addIcon(bar, alignedTo(anchor::kLeft, {28, 0}, {50, 50}), app.symbol, kWhite);
    addLabel(bar, filling(94, 0, 140, 0), app.name, bold(42, kWhite, Align::Left));

    Button& close =
        addButton(bar, "Close", alignedTo(anchor::kRight, {0, 0}, {130, 104}), {kClear});
    addBox(close.object(), centred({0, 0}, {84, 60}), darker(app.color), kRound);
    addIcon(close.object(), centred({0, 0}, {44, 44}), icon::kClose, kWhite);
    return {root, addArea(root, "Body", filling(20, kTitleBar + 20, 20, 20)), close};
}

PageList::Entry PageList::addEntry(std::string name, std::function<bool()> wanted) {
    // The click handler keeps this index, which stays right because choices are added at the end
    // and not removed or reordered.
    const std::size_t index = choices_.size();
    Button& row = addButton(object(), std::move(name), rowPlace(0), {.cornerRadius = 20});
    row.onClick.add(*this, [this, index] {
        playClick();
        choose(index);
    });

    SceneObject& page = addBox(object(), filling(listWidth_ + 20, 0, 0, 0), kWhite, 20).object();
    choices_.push_back({row.object().get<Image>(), page, std::move(wanted)});
    return {row.object(), page};
}

// `top` runs downwards from zero, so the second listed row lies at -133.
Place PageList::rowPlace(float top) const {
    return alignedTo(anchor::kTopLeft, {0, top}, {listWidth_, kRowPitch - 12});
}

void PageList::onEnable() {
    const float room = object().get<UiRect>()->bounds().size().y;
    std::optional<std::size_t> first;
    float top = 0;
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        SceneObject& row = choices_[i].row->object();
        // The oldest make way for the newest.
        const bool fits = kRowPitch - 12 - top <= room + 1;
        // In a room 520 high, the fourth row starts at -399 and ends exactly at 520, so it fits,
        // but a fifth would end at 653. A row that does not fit is hidden without its condition
        // being asked.
        row.setActive(fits && choices_[i].wanted());
        if (!row.isActive()) continue;
        row.get<UiRect>()->setPlace(rowPlace(top));
        // Moves on only past a listed row, so the unwanted ones leave no gaps.
        top -= kRowPitch;
        if (!first) first = i;
    }
    // Entry 0 is the fallback if no row is listed. With no entries at all, `choose` loops over
    // nothing.
    choose(first.value_or(0));
}

void PageList::choose(std::size_t index) {
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        choices_[i].row->setColor(i == index ? lighter(palette::kMustard, 0.4f) : palette::kSand);
        choices_[i].page->setActive(i == index);
    }
}

void showWhile(SceneObject& object, std::function<bool()> condition) {
    // The object must already have a parent, which also has to be active for the condition to be
    // checked.
    object.parent()->add<ShowWhile>(object, std::move(condition));
}

SceneObject& addDoneChip(SceneObject& parent, const Place& place, std::string text) {
    const float height = place.size.y;
    // Everything scales with the height: at 40, the tick spans 10 to 34 and the text starts at 34.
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
