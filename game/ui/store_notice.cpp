#include "game/ui/store_notice.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace {

StoreNotice*& Shown() {
    static StoreNotice* shown = nullptr;
    return shown;
}

}  // namespace

StoreNotice* StoreNotice::Showing() {
    return Shown();
}

void StoreNotice::OnEnable() {
    Shown() = this;
    engine::Log::Info("store notice shown: {}", title);
    if (_okButton) clickToken_ = _okButton->onClick.Subscribe([this] { Dismiss(); });
}

void StoreNotice::OnDisable() {
    // The button may be gone already when the scene is torn down; its handle then reads null.
    if (_okButton) _okButton->onClick.Unsubscribe(clickToken_);
    if (Shown() == this) Shown() = nullptr;
}

void StoreNotice::Dismiss() {
    engine::Log::Info("store notice dismissed");
    gameObject().SetActive(false);
}
