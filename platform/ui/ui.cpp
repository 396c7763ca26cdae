/*
 * Finds the element under a press and carries input to it. `handleInput` refits the canvases, then
 * passes the events to the `handle` overloads. `beginPress` binds a finger to the element that
 * `elementAt` picks, and later drags and the release go to that element until `endPress` drops the
 * entry. A key goes to the focused text field, or else presses a button by the same path, as a
 * finger with a negative id. Elements are candidates once `track` has listed one of their
 * components; canvas order decides between them first, then their place in the tree.
 */
#include "platform/ui/ui.h"

#include "platform/core/application.h"
#include "platform/core/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_field.h"

namespace od {
namespace {

float pixelsPerCanvasUnit() {
    // The smaller ratio lets the whole reference area fit: a screen twice as wide and three times
    // as high gives 2, and a canvas 1.5 times the reference height. The floor of 1 avoids a
    // division by zero.
    const Vec2 ratio = Vec2(glm::max(screen().size, 1)) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

bool blocksPresses(const SceneObject& object) {
    const auto target = object.get<PointerTarget>();
    const auto image = object.get<Image>();
    return (target && target->isLive()) || (image && image->isLive() && image->blocksInput);
}

/// Whether a press would find `upper` before `lower`, two elements of one canvas: a child lies
/// over its parent, and a later sibling's tree over an earlier one's.
bool liesOver(const SceneObject& upper, const SceneObject& lower) {
    if (upper.isWithin(lower)) return true;
    if (lower.isWithin(upper)) return false;
    // The branches of the two that meet at the nearest object above both.
    const SceneObject* lowerBranch = &lower;
    // Climbs until the parent holds both elements. Under one panel, anything in child 1 lies over
    // anything in child 0.
    while (lowerBranch->parent() && !upper.isWithin(*lowerBranch->parent())) {
        lowerBranch = lowerBranch->parent();
    }
    const SceneObject* const meeting = lowerBranch->parent();
    // With no object above both, neither lies over the other, and the one found first stays on
    // top.
    if (!meeting) return false;
    const SceneObject* upperBranch = &upper;
    while (upperBranch && upperBranch->parent() != meeting) upperBranch = upperBranch->parent();
    return upperBranch && upperBranch->siblingIndex() > lowerBranch->siblingIndex();
}

template <class Call>
void tellTargets(Handle<SceneObject> element, Call call) {
    // A press on empty space has no element to tell.
    if (!element) return;
    element->forEach<PointerTarget>(
        [&](PointerTarget& target) { guarded(target, [&] { call(target); }); });
}

/// A shortcut presses its button as a finger would.
int fingerOf(Key key) {
    return -1 - static_cast<int>(key);
}

} // namespace

PointerTarget::PointerTarget() {
    Ui::track(*this);
}

PointerTarget::PointerTarget(const PointerTarget& original) : Component(original) {
    Ui::track(*this);
}

Vec2 canvasSize() {
    return Vec2(glm::max(screen().size, 1)) / pixelsPerCanvasUnit();
}

Vec2 pixelsToCanvas(Vec2 pixels) {
    // Pixels run down from the top left, units up from the middle: on a 200 by 100 screen at one
    // pixel a unit, pixel (0, 0) is (-100, 50).
    return (pixels - Vec2(screen().size) / 2.0f) * Vec2(1, -1) / pixelsPerCanvasUnit();
}

Vec2 canvasToPixels(Vec2 units) {
    return units * Vec2(1, -1) * pixelsPerCanvasUnit() + Vec2(screen().size) / 2.0f;
}

void Ui::add(Canvas& canvas) {
    // Dead handles must go first, because the search below reads the order through each one.
    std::erase_if(canvases_, [](Handle<Canvas> known) { return !known; });
    const auto orderOf = [](Handle<Canvas> known) { return known->order; };
    // Among equal orders the newcomer goes last, and so on top.
    canvases_.insert(std::ranges::upper_bound(canvases_, canvas.order, {}, orderOf), canvas);
    canvas.object().getOrAdd<UiRect>().setPlace({.size = canvasSize()});
}

void Ui::track(Component& taker) {
    Ui* const known = Run::find<Ui>();
    if (!known) return;
    auto& takers = known->takers_;
    // Dead entries are purged only when the list would have to grow, so readers must expect some.
    if (takers.size() == takers.capacity()) {
        std::erase_if(takers, [](const Taker& kept) { return !kept.component; });
    }
    takers.push_back({taker, {}});
}

SceneObject* Ui::elementAt(Vec2 pixels) const {
    const Vec2 point = pixelsToCanvas(pixels);
    SceneObject* top = nullptr;
    int topCanvas = -1;
    for (const Taker& taker : takers_) {
        if (!taker.component || !taker.component->isLive()) continue;
        SceneObject& element = taker.component->object();
        if (!taker.rect) taker.rect = element.get<UiRect>();
        if (!taker.rect || !taker.rect->worldBounds().contains(point)) continue;
        // An element with both an image and a target is listed twice; the second time it is
        // already on top.
        if (&element == top || !blocksPresses(element)) continue;
        const int canvas = reachingCanvas(element);
        if (canvas < 0 || canvas < topCanvas) continue;
        if (canvas > topCanvas || liesOver(element, *top)) {
            top = &element;
            topCanvas = canvas;
        }
    }
    return top;
}

int Ui::reachingCanvas(const SceneObject& element) const {
    const bool focused = application().hasFocus();
    int reaching = -1;
    for (const SceneObject* node = &element; node; node = node->parent()) {
        // Stopping keeps what was found further down: a canvas nested under a group that takes no
        // input still counts, but a group on the canvas's own object shuts it off.
        if (!node->isShown() || node->scale().x == 0) break;
        if (const auto group = node->get<CanvasGroup>(); group && !group->takesInput) break;
        for (std::size_t i = 0; i < canvases_.size(); ++i) {
            const Handle<Canvas> canvas = canvases_[i];
            if (canvas && &canvas->object() == node && (canvas->isSystem || focused)) {
                reaching = std::max(reaching, static_cast<int>(i));
            }
        }
    }
    return reaching;
}

bool Ui::canReach(const SceneObject& element) const {
    const Vec2 centre = centreOf(element);
    // Only the centre is tested. Whatever blocks presses there, even a child of the element, makes
    // it unreachable.
    return element.isShown() && Rect{Vec2(0), Vec2(screen().size)}.contains(centre) &&
           elementAt(centre) == &element;
}

Vec2 Ui::centreOf(const SceneObject& element) {
    return canvasToPixels(element.get<UiRect>()->worldBounds().centre());
}

void Ui::focus(TextField& field) {
    focused_ = field;
}

TextField* Ui::focusedField() const {
    // The focus is not cleared while the field is covered, so typing resumes once it can be
    // reached again.
    return focused_ && canReach(focused_->object()) ? focused_.get() : nullptr;
}

void Ui::drawLabel(const Rect& area, std::string text, const TextStyle& style) {
    labels_.push_back({area, std::move(text), style});
}

void Ui::handleInput() {
    labels_.clear();
    fitCanvases();
    for (const InputEvent& event : input().beginFrame()) {
        // Events that arrive without window focus are still consumed, not saved for later.
        if (application().windowFocused()) std::visit([this](auto& e) { handle(e); }, event);
    }
}

void Ui::releaseEverything() {
    input().releaseKeys();
    while (!presses_.empty()) endPress(presses_.begin()->first, false);
}

void Ui::fitCanvases() {
    if (std::exchange(fittedSize_, canvasSize()) == canvasSize()) return;
    for (const Handle<Canvas> canvas : canvases_) {
        if (canvas) canvas->object().get<UiRect>()->setPlace({.size = fittedSize_});
    }
}

void Ui::handle(const PointerEvent& event) {
    using Phase = PointerEvent::Phase;
    if (event.phase == Phase::Down) return beginPress(event.finger, event.position);

    const auto found = presses_.find(event.finger);
    if (found == presses_.end()) return;
    if (event.phase != Phase::Cancel) {
        const Vec2 position = pixelsToCanvas(event.position);
        // `moved` counts from the finger's last position, so it is worked out before that is
        // overwritten.
        const Finger finger{event.finger, position, position - found->second.finger.position};
        found->second.finger = finger;
        tellTargets(found->second.element, [&](PointerTarget& target) { target.drag(finger); });
    }
    // A lift has first been handled as a drag, so the tap test uses the place where the finger
    // left.
    if (event.phase != Phase::Move) endPress(event.finger, event.phase == Phase::Up);
}

void Ui::handle(const KeyEvent& event) {
    // Has to be read before `setHeld` changes the answer.
    const bool repeated = event.down && input().isHeld(event.key);
    input().setHeld(event.key, event.down);
    // Comes before the field check, so a shortcut's button is released even if a field has since
    // taken the focus.
    if (!event.down) return endPress(fingerOf(event.key), true);

    if (TextField* field = focusedField()) {
        // A held Enter submits once, while other keys, such as Backspace, repeat.
        if (repeated && event.key == Key::Enter) return;
        return guarded(*field, [&] { field->pressKey(event.key); });
    }
    // The topmost canvas is asked first, and a held key does not press its button again.
    for (auto canvas = canvases_.rbegin(); !repeated && canvas != canvases_.rend(); ++canvas) {
        if (const SceneObject* button =
                *canvas ? buttonFor(event.key, (*canvas)->object()) : nullptr) {
            return beginPress(fingerOf(event.key), centreOf(*button));
        }
    }
}

void Ui::handle(const TextEvent& event) {
    if (TextField* field = focusedField()) guarded(*field, [&] { field->type(event.text); });
}

void Ui::beginPress(int finger, Vec2 pixels) {
    // If the finger is still listed, its old press ends as cancelled, so its targets get a release
    // before the new press.
    endPress(finger, false);
    const Press press{{finger, pixelsToCanvas(pixels)}, elementAt(pixels)};
    presses_[finger] = press;
    tellTargets(press.element, [&](PointerTarget& target) { target.press(press.finger); });
}

void Ui::endPress(int finger, bool lifted) {
    // Taken out before the targets are told, so a handler that ends presses cannot release this
    // one twice.
    const auto entry = presses_.extract(finger);
    if (!entry) return;
    const Press& press = entry.mapped();
    const bool tapped =
        lifted && elementAt(canvasToPixels(press.finger.position)) == press.element.get();
    tellTargets(press.element,
                [&](PointerTarget& target) { target.release(press.finger, tapped); });
}

SceneObject* Ui::buttonFor(Key key, const SceneObject& within) const {
    for (SceneObject* child : within.children()) {
        if (!child->isShown()) continue;
        const auto button = child->get<Button>();
        // A covered button is passed over, which lets another with the same shortcut answer.
        if (button && std::ranges::count(button->shortcuts, key) > 0 && canReach(*child))
            return child;
        if (SceneObject* deeper = buttonFor(key, *child)) return deeper;
    }
    return nullptr;
}

} // namespace od
