#pragma once
// The store's notice and the HUD's not-saved mark, on a canvas of their own above the menus,
// and the sheet they share with the message a window shows when the game cannot start.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/ui/store_notice_text.h"

namespace layouts {

struct NoticeSheet {
    engine::GameObject* root = nullptr;  // fills the screen and takes every tap
    engine::ui::Button* button = nullptr;
};

// A dimmed screen with a sheet holding the title, the lines and one button.
NoticeSheet BuildNoticeSheet(engine::Transform* parent, const StoreNoticeText& text,
                             const std::string& buttonText);

// The notice when the run's store outcome calls for one, and the mark, which shows itself
// whenever play is not being kept.
void BuildStoreNotices();

}  // namespace layouts
