/*
 * Holds one optional notice for the whole process and shows it on a sheet with a button that quits
 * the engine. SetStartMessage has to run before the scene is built, because the builder reads the
 * text once.
 */
#include "game/scenes/message_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/ui/back_key.h"
#include "game/ui/layouts/layout_kit.h"
#include "game/ui/layouts/store_notice_layout.h"

namespace scenes {
namespace {

// Function-local, so the value is constructed on first use, whichever caller comes first.
std::optional<StoreNoticeText>& Message() {
    static std::optional<StoreNoticeText> message;
    return message;
}

void BuildMessageScene() {
    engine::ui::EventSystem::Current();
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.24f, 0.48f, 0.85f, 1.f});
    engine::GameObject::Create("BackKeyCloser")->AddComponent<BackKeyCloser>();
    engine::GameObject* canvas = layouts::MakeCanvas("Message", 0);
    // With no message set, a fallback text takes its place, so the scene can be built either way.
    const StoreNoticeText text = Message().value_or(StoreNoticeText{"Cleave", ""});
    layouts::NoticeSheet sheet = layouts::BuildNoticeSheet(&canvas->transform(), text, "Close");
    sheet.button->onClick.Subscribe([] { engine::Engine::Current().RequestQuit(); });
}

}  // namespace

void SetStartMessage(std::optional<StoreNoticeText> message) {
    Message() = std::move(message);
}

const std::optional<StoreNoticeText>& StartMessage() {
    return Message();
}

void RegisterMessageScene(engine::Engine& engine) {
    engine.scenes().Register(kMessageScene, "Message", BuildMessageScene);
}

}  // namespace scenes
