/*
 * Flies a pooled reward icon to its counter and credits the resource when it lands, not when it
 * starts. Initialize begins a flight, PlainFlight or BurstFlight leads it to FlyTo, and
 * CompleteCoinMovement pays and returns the icon to the pool. The flight_ counter marks tween
 * callbacks of earlier flights as stale, and flying_ tells whether the value is still owed. A
 * shared list of awake icons lets CreditAllInFlight pay what is still in the air.
 */
#include "game/rewards/flying_ui_coin.h"

#include <vector>

#include "engine/math/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/sprite_library.h"
#include "game/rewards/resources_manager.h"
#include "game/services/core_loop_sounds.h"
#include "game/services/haptic_manager.h"
#include "game/services/pool_manager.h"

namespace {

// Every awake icon, so a shut-down finds the ones in flight without a scene search.
std::vector<FlyingUiCoin*>& AllIcons() {
    static std::vector<FlyingUiCoin*> icons;
    return icons;
}

}  // namespace

void FlyingUiCoin::Awake() {
    // Each icon knows its own slot, which lets OnDestroy remove it without a search.
    listIndex_ = AllIcons().size();
    AllIcons().push_back(this);
    listed_ = true;
    // Remembered before a launch moves the icon to another layer, so that the arrival can put it
    // back.
    if (engine::Transform* p = transform().parent()) m_ParentTransform = &p->gameObject();
    if (!m_CoinTransform) m_CoinTransform = engine::ui::RectTransform::Of(gameObject());
}

void FlyingUiCoin::Initialize(ResourceType i_Type, glm::vec3 i_TargetPos, glm::vec3 i_InitialPos,
                              float i_CoinValue, bool CanExplode,
                              std::function<void()> OnComplete) {
    StopAllRoutines();  // a reused icon abandons its earlier flight
    if (_RewardImage) {
        _RewardImage->SetSprite(engine::ui::LoadSprite(ResourcesManager::GetIcon(i_Type)));
        if (auto* rect = engine::ui::RectTransform::Of(_RewardImage->gameObject())) {
            const float side = i_Type == ResourceType::Power ? 150.f : 50.f;
            rect->SetSizeDelta({side, side});
        }
    }
    Flight f{i_Type, i_TargetPos, i_InitialPos, i_CoinValue, std::move(OnComplete)};
    // A copy stays here for CreditNow and ValueInFlight, because the routine takes the original.
    current_ = f;
    // Stopping routines does not stop tweens. A callback that captured flight 4 finds 5 here and
    // does nothing.
    ++flight_;
    flying_ = true;
    StartRoutine(CanExplode ? BurstFlight(std::move(f)) : PlainFlight(std::move(f)));
}

void FlyingUiCoin::PopIn(const Flight& f, float scale, float duration) {
    engine::GameObject* coinObject =
        m_CoinTransform ? &m_CoinTransform->gameObject() : &gameObject();
    engine::Transform& t = coinObject->transform();
    // Earlier tweens are finished before scale and position are set, or they would overwrite both.
    // Their callbacks may run now, but the counter has already moved on.
    engine::CompleteTweens(coinObject);
    coinObject->SetActive(true);
    t.SetLocalScale(glm::vec3(0.f));
    engine::DoScale(t, scale, duration).SetEase(engine::Ease::InOutElastic);
    t.SetPosition(f.start);
}

engine::Routine FlyingUiCoin::PlainFlight(Flight f) {
    PopIn(f, 1.f, 0.25f);
    // Much shorter than the 0.25 pop-in, so the icon is still growing as it sets off.
    co_await engine::Wait(0.03f);
    FlyTo(std::move(f));
}

engine::Routine FlyingUiCoin::BurstFlight(Flight f) {
    // The random delay keeps icons launched together from bursting in step. A burst lands after at
    // most 0.2 + 0.35 + 1 = 1.55 seconds, a plain flight after about 1.03.
    co_await engine::Wait(engine::Random::Range(0.f, 0.2f));
    PopIn(f, 2.f, 0.05f);
    engine::Transform& t = m_CoinTransform ? m_CoinTransform->transform() : transform();
    // A random point up to 600 units from the start.
    const glm::vec2 spread = engine::Random::InsideUnitCircle() * 600.f;
    engine::Ref<FlyingUiCoin> self = this;
    const uint32_t flight = flight_;
    engine::DoMove(t, f.start + glm::vec3(spread.x, spread.y, 0.f), 0.35f)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self, flight, f] {
            if (self && self->flight_ == flight) self->FlyTo(f);
        });
}

void FlyingUiCoin::FlyTo(Flight f) {
    engine::Transform& t = m_CoinTransform ? m_CoinTransform->transform() : transform();
    engine::Ref<FlyingUiCoin> self = this;
    const uint32_t flight = flight_;
    // The callback keeps its own copy of the flight, since the routine that called this has ended
    // by the time the icon lands.
    engine::DoMove(t, f.target, 1.f).SetEase(_CoinMoveEase).OnComplete([self, flight, f] {
        if (self && self->flight_ == flight)
            self->CompleteCoinMovement(f.type, f.value, f.onComplete);
    });
}

void FlyingUiCoin::CompleteCoinMovement(ResourceType i_Type, float i_CoinValue,
                                        std::function<void()> OnComplete) {
    // Closed before crediting, so a CreditAllInFlight set off by the new amount passes this icon
    // by.
    flying_ = false;
    ++flight_;  // nothing of this flight may arrive twice
    ResourcesManager::AddResources(i_Type, i_CoinValue);
    if (CoreLoopSounds* sounds = CoreLoopSounds::Current()) sounds->RewardArrived(i_Type);
    HapticManager::Haptic(engine::HapticKind::LightImpact);
    if (OnComplete) OnComplete();
    if (engine::GameObject* parent = m_ParentTransform.get())
        transform().SetParent(&parent->transform(), true);
    HapticManager::Haptic(engine::HapticKind::Selection);
    // Last, because a pooled icon may be handed out again for another flight.
    if (!PoolManager::IsInstanceNull())
        PoolManager::Instance()->BackToPool(&gameObject(), ePoolItem::FlyingUICoin);
}

void FlyingUiCoin::OnDestroy() {
    if (!listed_) return;
    // The last icon takes this one's place: a scene of many icons is torn down in linear time.
    std::vector<FlyingUiCoin*>& icons = AllIcons();
    FlyingUiCoin* last = icons.back();
    // With slots [a, b, c], removing a gives [c, b], and c now records slot 0. For the last icon
    // the swap is with itself.
    icons[listIndex_] = last;
    last->listIndex_ = listIndex_;
    icons.pop_back();
    listed_ = false;
}

size_t FlyingUiCoin::ListedCount() {
    return AllIcons().size();
}

int FlyingUiCoin::CreditAllInFlight() {
    int credited = 0;
    const std::vector<FlyingUiCoin*> icons = AllIcons();  // crediting may touch the list
    for (FlyingUiCoin* icon : icons) {
        // Tested at each step and not beforehand, as crediting one icon may end another's flight.
        // A second call finds nothing left to pay.
        if (!icon->flying_) continue;
        icon->CreditNow();
        ++credited;
    }
    return credited;
}

// The amount launched but not yet added to the resources, for code that needs the total the player
// will have.
float FlyingUiCoin::ValueInFlight(ResourceType type) {
    float value = 0;
    for (const FlyingUiCoin* icon : AllIcons())
        if (icon->flying_ && icon->current_.type == type) value += icon->current_.value;
    return value;
}

// Pays at once, without sound, haptics, callback or return to the pool. The move tween may run on,
// but the raised counter keeps its arrival from paying again.
void FlyingUiCoin::CreditNow() {
    if (!flying_) return;
    flying_ = false;
    ++flight_;
    StopAllRoutines();
    ResourcesManager::AddResources(current_.type, current_.value);
}
