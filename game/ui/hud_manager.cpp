/*
 * Opens, closes and finds HUD elements by key, passes on pop-up messages, and fades an overlay in
 * and out with the player's power mode.
 */
#include "game/ui/hud_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/player/player.h"

void HudManager::ShowHUD(eHud i_Hud) {
    // Loops over a copy, so an element that changes m_Screens while opening cannot invalidate the
    // iteration. Every element with the key is opened, whereas GetHUD stops at the first.
    const std::vector<engine::Ref<HudBase>> screens = m_Screens;
    for (const engine::Ref<HudBase>& hud : screens) {
        if (hud && hud->m_Hud == i_Hud) hud->OpenScreen();
    }
}

void HudManager::HideHUD(eHud i_Hud) {
    const std::vector<engine::Ref<HudBase>> screens = m_Screens;
    for (const engine::Ref<HudBase>& hud : screens) {
        if (hud && hud->m_Hud == i_Hud) hud->CloseScreen();
    }
}

HudBase* HudManager::GetHUD(eHud i_Hud) const {
    for (const engine::Ref<HudBase>& hud : m_Screens) {
        if (hud && hud->m_Hud == i_Hud) return hud.get();
    }
    engine::Log::Warning("HUD of type " + NameOrNumber(kHudNames, i_Hud) + " not found");
    return nullptr;
}

void HudManager::Notify(const std::string& text) {
    // Checked before Instance() is used, so callers can send messages when no HUD exists.
    if (IsInstanceNull()) return;
    if (::Notification* n = Instance()->Notification()) n->Initialize(text);
}

void HudManager::OnEnable() {
    if (_PowerModeGroup) _PowerModeGroup->SetAlpha(0.f);
    subscriptions_.Add(Player::OnPowerModeActivated, [this] { FadePowerMode(1.f); });
    subscriptions_.Add(Player::OnPowerModeDeActivated, [this] { FadePowerMode(0.f); });
}

void HudManager::OnDisable() {
    subscriptions_.Reset();
}

void HudManager::FadePowerMode(float alpha) {
    if (!_PowerModeGroup) return;
    // A fade may still be running when the mode flips within 0.2 seconds; left alive, it would
    // write the same alpha as the new one.
    engine::KillTweens(_PowerModeGroup.get(), false);
    engine::ui::DoFade(*_PowerModeGroup, alpha, 0.2f);
}
