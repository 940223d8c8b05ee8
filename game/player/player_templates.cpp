/*
 * Builds the player's objects in code: the character, the axe it throws, the hit effect and the
 * damage number. Register reads the flight data first and then hands the four build functions to
 * the template registry, which are given an empty root to fill. Parts are joined by names and enum
 * values: clip tracks name the pivots that BuildCharacter makes, and the thrower, axe and hit
 * effect carry matching pool kinds. One flight object is held for the whole process and given to
 * every character built.
 */
#include "game/player/player_templates.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"
#include "game/blocks/block_templates.h"
#include "game/player/animation_call_back.h"
#include "game/player/auto_destroy_particle.h"
#include "game/player/axe_ammo.h"
#include "game/player/damage_effect.h"
#include "game/player/hit_effect_grade.h"
#include "game/player/knife_thrower.h"
#include "game/player/parabolic_projectile.h"
#include "game/player/player.h"

namespace player_templates {
namespace {

constexpr float kFlyingAxeScale = 0.7f;

using engine::Color;
using engine::GameObject;

// The one holder of the flight, empty until Register or SharedFlight fills it. It returns a
// reference so that both can assign through it.
std::shared_ptr<ParabolicProjectile>& Flight() {
    static std::shared_ptr<ParabolicProjectile> flight;
    return flight;
}

// Makes a new material on each call. Parts that should share one, such as both arms, have to keep
// the result and pass it on.
std::shared_ptr<engine::Material> Colored(const Color& c, const char* name) {
    auto m = engine::Material::Create(engine::ShaderKind::Lit, name);
    m->SetColor("_BaseColor", c);
    return m;
}

// The position is the box's centre in the parent's space, and the size becomes its local scale.
// Anything parented to a box would be stretched by that scale, so jointed parts hang from a Pivot
// instead.
GameObject* Box(GameObject& parent, const char* name, glm::vec3 position, glm::vec3 size,
                std::shared_ptr<engine::Material> material) {
    GameObject* box = GameObject::Create(name, &parent.transform());
    box->transform().SetLocalPosition(position);
    box->transform().SetLocalScale(size);
    auto* r = box->AddComponent<engine::MeshRenderer>();
    r->SetMesh(engine::PrimitiveMesh(engine::PrimitiveType::Cube));
    r->SetSharedMaterial(std::move(material));
    return box;
}

// An unscaled, invisible joint: children placed relative to it swing around its origin when a clip
// rotates it.
GameObject* Pivot(GameObject& parent, const char* name, glm::vec3 position) {
    GameObject* p = GameObject::Create(name, &parent.transform());
    p->transform().SetLocalPosition(position);
    return p;
}

// The index goes straight into kFaceFiles and is not checked, so it must be 0 to 4. A picture that
// fails to load is logged and gives null, and the build goes on.
std::shared_ptr<engine::Texture> Face(int i) {
    auto loaded = engine::Texture::Load(kFaceFiles[i]);
    if (!loaded) {
        engine::Log::Error("Player: face picture missing: {}", loaded.Error().message);
        return nullptr;
    }
    return *loaded;
}

// An axe of boxes: the handle along +y, the blade at its top.
void AxeModel(GameObject& model, const Color& metal) {
    Box(model, "Handle", {0, 0, 0}, {0.05f, 0.4f, 0.05f}, Colored({0.45f, 0.28f, 0.12f}, "Wood"));
    Box(model, "Blade", {0.07f, 0.15f, 0}, {0.14f, 0.14f, 0.03f}, Colored(metal, "Metal"));
}

glm::quat AboutX(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

// Makes one clip and one state for each ePlayerAnimation. Track names must equal the pivot names
// in BuildCharacter (ArmR, ArmL, Spine), and state names must equal what ePlayerAnimationName
// returns. The looping clips end on the angle they begin with, so the wrap shows no jump; the
// one-shot clips end back at 0 degrees.
std::shared_ptr<const engine::AnimatorController> CharacterController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 2.f, true);
    idle->AddRotationTrack("ArmR", {{0, AboutX(0)}, {1, AboutX(-8)}, {2, AboutX(0)}});
    auto throwClip = std::make_shared<engine::AnimationClip>("Throw", kThrowClipLength, false);
    // Wind back over the head, then swing forward; the axe leaves on the way down.
    throwClip->AddRotationTrack("ArmR", {{0, AboutX(0)},
                                         {0.3f, AboutX(-160)},
                                         {kThrowReleaseTime, AboutX(-60)},
                                         {0.7f, AboutX(20)},
                                         {kThrowClipLength, AboutX(0)}});
    // The event shares its time with the -60 degree key. The arm goes from -160 at 0.3 s to -60 at
    // 0.45 s, so moving the constant changes both the swing speed and the moment of the attack,
    // and it must stay between 0.3 and 0.7 to keep the keys in order.
    throwClip->AddEvent(kThrowReleaseTime, std::string(AnimationCallBack::kExecuteAttack));
    auto power = std::make_shared<engine::AnimationClip>("Powermode", 0.6f, true);
    power->AddRotationTrack("ArmL",
                            {{0, AboutX(-170)}, {0.3f, AboutX(-150)}, {0.6f, AboutX(-170)}});
    auto tired = std::make_shared<engine::AnimationClip>("Tired", 1.5f, true);
    tired->AddRotationTrack("Spine", {{0, AboutX(20)}, {0.75f, AboutX(25)}, {1.5f, AboutX(20)}});
    auto happy = std::make_shared<engine::AnimationClip>("Happy", 0.8f, false);
    happy->AddRotationTrack("ArmL", {{0, AboutX(0)}, {0.4f, AboutX(-170)}, {0.8f, AboutX(0)}});
    auto angry = std::make_shared<engine::AnimationClip>("Angry", 0.6f, false);
    angry->AddRotationTrack("Spine", {{0, AboutX(0)}, {0.3f, AboutX(10)}, {0.6f, AboutX(0)}});

    controller->AddState("Idle", idle);
    controller->AddState("Throw", throwClip);
    controller->AddState("Powermode", power);
    controller->AddState("Tired", tired);
    controller->AddState("Happy", happy);
    controller->AddState("Angry", angry);
    controller->SetDefaultState("Idle");
    // The name serves as both arguments, so a trigger leads to the state of the same name from any
    // state. A new enum value needs a clip, a state and a place in this list.
    for (ePlayerAnimation a :
         {ePlayerAnimation::Throw, ePlayerAnimation::Powermode, ePlayerAnimation::Idle,
          ePlayerAnimation::Tired, ePlayerAnimation::Happy, ePlayerAnimation::Angry}) {
        const std::string name(ePlayerAnimationName(a));
        controller->AddAnyStateTransition(name, name);
    }
    return controller;
}

// Builds the joints from the body outwards, then adds the components that point at them. The feet
// are at the root's y = 0 and the front is +z, the side the face is on.
void BuildCharacter(GameObject& root) {
    root.SetTag(kCharacterTag);
    const auto skin = Colored({0.96f, 0.76f, 0.58f}, "Skin");
    const auto shirt = Colored({0.20f, 0.45f, 0.80f}, "Shirt");
    const auto trousers = Colored({0.25f, 0.22f, 0.30f}, "Trousers");
    auto faceMaterial = engine::Material::Create(engine::ShaderKind::Lit, "Face");

    GameObject* body = Pivot(root, "Body", {0, 0, 0});
    // The hip joint, at the top of the legs: they are centred at 0.38 and 0.75 high, so they end
    // at about 0.755. Torso, head and arms hang from it while the legs hang from the body, so the
    // Tired and Angry bends leave the legs still.
    GameObject* spine = Pivot(*body, "Spine", {0, 0.75f, 0});
    Box(*spine, "Torso", {0, 0.3f, 0}, {0.5f, 0.6f, 0.3f}, shirt);
    Box(*spine, "Head", {0, 0.82f, 0}, {0.42f, 0.42f, 0.42f}, skin);
    // Hair over the top and back of the head, so the head reads as one from behind too.
    const auto hair = Colored({0.30f, 0.19f, 0.10f}, "Hair");
    Box(*spine, "Hair", {0, 1.02f, -0.02f}, {0.45f, 0.06f, 0.45f}, hair);
    Box(*spine, "Back hair", {0, 0.88f, -0.215f}, {0.45f, 0.36f, 0.04f}, hair);
    GameObject* face = GameObject::Create("Face", &spine->transform());
    // The head is 0.42 deep, so its front lies at 0.21; at 0.215 the picture sits just clear of it
    // and the two surfaces do not flicker through each other.
    face->transform().SetLocalPosition({0, 0.82f, 0.215f});
    face->transform().SetLocalScale({0.4f, 0.4f, 1});
    face->transform().SetLocalRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)));
    auto* faceRenderer = face->AddComponent<engine::MeshRenderer>();
    faceRenderer->SetMesh(engine::PrimitiveMesh(engine::PrimitiveType::Quad));
    faceRenderer->SetSharedMaterial(faceMaterial);

    // The shoulder joint. The arm box is centred 0.25 below it, so turning the pivot swings the
    // arm from its top, and the hand and held axe go with it.
    GameObject* armR = Pivot(*spine, "ArmR", {0.33f, 0.55f, 0});
    Box(*armR, "UpperArmR", {0, -0.25f, 0}, {0.16f, 0.55f, 0.16f}, skin);
    GameObject* hand = Pivot(*armR, "Hand", {0, -0.5f, 0.05f});
    GameObject* held = Pivot(*hand, "HeldAxe", {0, 0, 0});
    // Turns the handle from +y to +z, so with the arm hanging down the axe points forward.
    held->transform().SetLocalRotation(AboutX(90));
    AxeModel(*held, {0.7f, 0.72f, 0.75f});
    GameObject* armL = Pivot(*spine, "ArmL", {-0.33f, 0.55f, 0});
    Box(*armL, "UpperArmL", {0, -0.25f, 0}, {0.16f, 0.55f, 0.16f}, skin);
    Box(*body, "LegL", {-0.13f, 0.38f, 0}, {0.18f, 0.75f, 0.2f}, trousers);
    Box(*body, "LegR", {0.13f, 0.38f, 0}, {0.18f, 0.75f, 0.2f}, trousers);

    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetController(CharacterController());
    auto* callBack = body->AddComponent<AnimationCallBack>();

    // Added before the player, whose attack list takes this pointer below. The hand is the
    // shooting position, so the axe starts from wherever the clip has brought the arm.
    auto* thrower = root.AddComponentWith<KnifeThrower>([&](KnifeThrower& k) {
        k.m_TypeOfThrow = ePoolItem::Axe;
        k._ShootPos = hand;
        k._ProjectileBehaviour = SharedFlight();
        k.damage.HitFX = ePoolItem::AxeExplode_FX;
    });
    root.AddComponentWith<Player>([&](Player& p) {
        p._PlayerAnim._PlayerAnim = animator;
        p._PlayerAnim._AnimCallBack = callBack;
        PlayerSkin& s = p._PlayerSkin;
        // The numbers follow the order of kFaceFiles (idle, angry, happy, tired, powermode), not
        // that of ePlayerAnimation. Reordering either list alone must not change these pairs.
        s._IdleModeSprite = Face(0);
        s._AngryMode = Face(1);
        s._HappyMode = Face(2);
        s._TiredSprite = Face(3);
        s._PowermodeSprite = Face(4);
        // The same material is on the face's renderer, which is why a texture set through the skin
        // shows on the head.
        s._Playermat = faceMaterial;
        faceMaterial->SetTexture(PlayerSkin::TextureAssign, s._IdleModeSprite);
        PlayerAttack& a = p._PlayerAttack;
        a._AllProjectileThrower.push_back(thrower);
        a._WeaponObject = held;
        a._MainBody = body;
        a._ScaleEffect = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        // Narrows the default mask of all layers to the blocks' layer; a block on another layer
        // would not count as a target.
        a._TargetLayer = engine::LayerMask::Of(block_templates::kBlockLayerIndex);
        // The breath starts to come back almost at once: the tired waits are few and short.
        a.recoveryDelay = 0.15f;
    });
}

// Builds the flying axe, separate from the one in the hand. The root carries the physics, trail
// and AxeAmmo, while the visible boxes sit under Model, so they can be scaled or hidden without
// touching the collider.
void BuildAxe(GameObject& root) {
    root.SetLayer(engine::Layers::kIgnoreRaycast);  // taps never land on a flying axe
    // Kinematic and without gravity, so forces do not move the axe and its path is left to the
    // flight.
    root.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) {
        b.SetIsKinematic(true);
        b.SetUseGravity(false);
    });
    auto* collider = root.AddComponentWith<engine::SphereCollider>([](engine::SphereCollider& c) {
        c.SetRadius(0.15f);
        c.SetIsTrigger(true);
    });
    collider->SetEnabled(false);  // Setup enables it for each flight
    auto* trail = root.AddComponentWith<engine::TrailRenderer>([](engine::TrailRenderer& t) {
        t.SetTime(0.25f);
        t.SetWidth(0.12f);
        t.SetColor({1, 1, 1, 0.6f});
    });
    GameObject* model = Pivot(root, "Model", {0, 0, 0});
    // A little under the held axe's size on a full-size character: in flight it is seen beside
    // the block, not in a hand.
    model->transform().SetLocalScale(glm::vec3(kFlyingAxeScale));
    AxeModel(*model, {0.7f, 0.72f, 0.75f});
    GameObject* super = Pivot(*model, "SuperGlow", {0, 0, 0});
    // The blade reaches x = 0.14 and this strip runs from 0.13 to 0.17, so it overlaps the cutting
    // edge and stands out beyond it. It is also taller and thicker than the blade, which keeps it
    // from being buried inside.
    Box(*super, "GoldenEdge", {0.15f, 0.15f, 0}, {0.04f, 0.18f, 0.05f},
        Colored({1.0f, 0.82f, 0.2f}, "Gold"));
    super->AddComponentWith<engine::ParticleBurst>([](engine::ParticleBurst& p) {
        auto& s = p.settings();
        s.looping = true;
        s.duration = 0.1f;
        s.count = 3;
        s.speed = {0.2f, 0.6f};
        s.size = {0.03f, 0.06f};
        s.colorA = {1.0f, 0.9f, 0.3f};
        s.colorB = {1.0f, 0.6f, 0.1f};
        s.gravity = {0, 0, 0};
    });
    root.AddComponentWith<AxeAmmo>([&](AxeAmmo& a) {
        a.m_Collider = collider;
        a.m_ArrowModel = model;
        a.m_TrailRenderer = trail;
        // Must stay the same kind as the thrower's m_TypeOfThrow in BuildCharacter, so that an axe
        // goes back to the pool it came from.
        a.m_PoolBack = ePoolItem::Axe;
        a._ThingsToOpenInSuperAxe.push_back(super);
        a._CanShowEffect = false;
    });
}

void BuildHitEffect(GameObject& root) {
    root.AddComponentWith<engine::ParticleBurst>([](engine::ParticleBurst& p) {
        auto& s = p.settings();
        s.speed = {1.5f, 4.f};
        s.size = {0.08f, 0.2f};
    });
    root.AddComponent<HitEffectGrade>();
    root.AddComponentWith<AutoDestroyParticle>([](AutoDestroyParticle& a) {
        // The same kind as the thrower's damage.HitFX; change the two together.
        a.m_PoolType = ePoolItem::AxeExplode_FX;
        a.m_Delay = 1.f;
    });
}

void BuildDamageText(GameObject& root) {
    root.AddComponentWith<engine::WorldText>([](engine::WorldText& t) {
        t.SetSize(0.35f);
        // Alpha is 0, so a new number is invisible until something raises it.
        t.SetColor({1.0f, 0.92f, 0.3f, 0.f});
    });
    root.AddComponent<DamageEffect>();
}

}  // namespace

// Creates a flight with default values when none has been loaded, so the result is never null.
// Later calls return that same object.
std::shared_ptr<ParabolicProjectile> SharedFlight() {
    if (!Flight()) Flight() = std::make_shared<ParabolicProjectile>();
    return Flight();
}

// Must run before a character is built, since BuildCharacter takes the flight at that point. When
// loading fails the holder is left as it was. A second successful call replaces the held flight,
// but pointers handed out earlier still refer to the old one.
void Register() {
    auto loaded = ParabolicProjectile::Load();
    if (loaded)
        Flight() = std::make_shared<ParabolicProjectile>(std::move(*loaded));
    else
        engine::Log::Error(loaded.Error().message);
    auto& registry = engine::TemplateRegistry::Get();
    registry.Register({kCharacter, BuildCharacter, true});
    registry.Register({kAxe, BuildAxe, true});
    registry.Register({kHitEffect, BuildHitEffect, true});
    registry.Register({kDamageText, BuildDamageText, true});
}

}  // namespace player_templates
