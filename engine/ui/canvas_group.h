#pragma once
// Fades and switches a whole UI subtree: alpha multiplies down the hierarchy,
// interactable and blocksRaycasts are and-ed down it. A group that ignores its
// parents starts the chain afresh.
//   interactable off: controls inside do not respond and take no pointer events,
//                     but the subtree still stops the pointer from reaching what is below.
//   blocksRaycasts off: the pointer passes through the subtree to what is below.
#include "engine/core/component.h"

namespace engine::ui {

struct GroupState {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // `inherited` combined with the enabled groups on `go` itself.
    static GroupState Apply(GroupState inherited, const GameObject& go);
    // The effective state at `go`: every enabled group on it and above it.
    static GroupState Resolve(const GameObject& go);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
