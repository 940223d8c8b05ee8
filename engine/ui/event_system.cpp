/*
 * Turns pointer events into calls on UI handlers. The constructor's subscription feeds
 * HandlePointer, which raycasts the canvases, refreshes the hover, then deals with press, release
 * and click for the primary button. hovered_ and pressed_ carry state from one event to the next,
 * so a release is matched against the object remembered at the press. Both are updated before the
 * handlers run, so a handler that asks for the hovered or pressed object sees the new state.
 */
#include "engine/ui/event_system.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

template <class Handler>
bool HasHandler(const GameObject& go) {
    for (size_t i = 0; i < go.componentCount(); ++i) {
        Component* c = go.componentAt(i);
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c)) return true;
    }
    return false;
}

// The first object from `start` up through its parents with an enabled Handler.
template <class Handler>
GameObject* FindHandlerUp(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls `send` on every enabled Handler of `target`. A handler that throws is
// logged and the rest still run: game code never breaks the frame from here.
template <class Handler, class Send>
void Execute(GameObject* target, const char* what, Send&& send) {
    // The Ref is tested before the count is read, so the loop ends once a handler has destroyed
    // the target. The count is read afresh on each pass because handlers may add or remove
    // components.
    Ref<GameObject> alive(target);
    for (size_t i = 0; alive && i < target->componentCount(); ++i) {
        Component* c = target->componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        auto* h = dynamic_cast<Handler*>(c);
        if (!h) continue;
        try {
            send(*h);
        } catch (const std::exception& ex) {
            Log::Error("{} handler on {} failed: {}", what, target->ToString(), ex.what());
        } catch (...) {
            Log::Error("{} handler on {} failed with an unknown error", what, target->ToString());
        }
    }
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    // The lambda captures this, so the token is kept for the destructor; a subscription left
    // behind would call into a dead object.
    subscription_ = engine_.Service<InputSystem>().pointerEvents.Subscribe(
        [this](const PointerEvent& e) { HandlePointer(e); });
}

EventSystem::~EventSystem() {
    // The input system was made first, so it is still there.
    if (InputSystem* input = engine_.FindService<InputSystem>())
        input->pointerEvents.Unsubscribe(subscription_);
}

EventSystem& EventSystem::Current() {
    return Engine::Current().Service<EventSystem>();
}

bool EventSystem::IsPointerOverUI() {
    return Current().IsOverUI(InputSystem::Current().pointerPosition());
}

// Tests the canvases as they were last updated, without the refresh HandlePointer does first. A
// hit that is not interactable still counts as being over the UI.
bool EventSystem::IsOverUI(glm::vec2 screenPoint) {
    return static_cast<bool>(engine_.Service<CanvasSystem>().Raycast(screenPoint));
}

void EventSystem::HandlePointer(const PointerEvent& e) {
    CanvasSystem& canvases = engine_.Service<CanvasSystem>();
    canvases.UpdateCanvases(0.f);  // hit test what the game has set up so far this frame
    const UiHit hit = canvases.Raycast(e.position);
    // A hit that is not interactable still fills data.hit, but target stays null, so the hover
    // ends and a press finds no handler.
    GameObject* hitObject = hit ? &hit.graphic->gameObject() : nullptr;
    // Handlers may destroy objects, so everything is held by Ref across their calls.
    const Ref<GameObject> target(hit.interactable ? hitObject : nullptr);

    PointerEventData data;
    data.position = e.position;
    data.pressPosition = pressPosition_;
    data.button = e.button;
    data.hit = hitObject;
    // Copied before pressed_ changes, so the up and click handlers still see the pressed object
    // after the release has cleared it.
    data.pointerPress = pressed_;

    UpdateHover(target.get(), data);
    if (e.button != 0) return;  // only the primary button works the UI

    if (e.type == PointerEventType::Down) {
        // The whole parent chain is searched for a down handler first, so one on a distant
        // ancestor wins over a nearer click handler.
        GameObject* press = FindHandlerUp<IPointerDownHandler>(target.get());
        if (!press) press = FindHandlerUp<IPointerClickHandler>(target.get());
        // Stored even when null, so a press over nothing forgets the one before.
        pressed_ = press;
        pressPosition_ = data.pressPosition = e.position;
        data.pointerPress = press;
        if (press)
            Execute<IPointerDownHandler>(press, "pointer down",
                                         [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else if (e.type == PointerEventType::Up) {
        GameObject* press = pressed_.get();
        pressed_.reset();
        if (!press) return;
        const Ref<GameObject> pressRef(press);
        Execute<IPointerUpHandler>(press, "pointer up",
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // The up handler may have destroyed the pressed object, hence the second test. Comparing
        // handler owners rather than raw hits lets a press on a button's label and a release on
        // its icon still click the button.
        if (pressRef && FindHandlerUp<IPointerClickHandler>(target.get()) == pressRef.get())
            Execute<IPointerClickHandler>(press, "pointer click",
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
}

// Hover is tracked by the object owning the enter handler, so moving between two children of that
// object sends nothing.
void EventSystem::UpdateHover(GameObject* target, const PointerEventData& data) {
    const Ref<GameObject> enter(FindHandlerUp<IPointerEnterHandler>(target));
    GameObject* previous = hovered_.get();
    if (enter.get() == previous) return;
    hovered_ = enter;
    if (previous)
        Execute<IPointerExitHandler>(previous, "pointer exit",
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // The exit handler may have destroyed the new object or caused another hover change; in either
    // case this enter is out of date and is dropped.
    if (enter && hovered_ == enter)
        Execute<IPointerEnterHandler>(enter.get(), "pointer enter",
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace engine::ui
