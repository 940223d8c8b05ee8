/*
 * Builds a notice sheet that grows with its text, and the canvas that holds the save mark and,
 * when there is one, the store's notice. BuildNoticeSheet only lays out the parts and returns the
 * root and the button; the caller adds the behaviour, as BuildStoreNotices does with StoreNotice.
 */
#include "game/ui/layouts/store_notice_layout.h"

#include <algorithm>

#include "engine/prefs/store_outcome.h"
#include "game/ui/back_key.h"
#include "game/ui/layouts/layout_kit.h"
#include "game/ui/save_mark.h"
#include "game/ui/store_notice.h"

namespace layouts {
namespace {

using engine::ui::TextAnchor;
constexpr glm::vec2 kTop{0.5f, 1.f}, kBottom{0.5f, 0.f}, kTopLeft{0.f, 1.f};
constexpr int kNoticeOrder = 20;  // above the menus
constexpr float kLineHeight = 52.f;
constexpr int kBodySize = 40;

}  // namespace

NoticeSheet BuildNoticeSheet(engine::Transform* parent, const StoreNoticeText& text,
                             const std::string& buttonText) {
    // The last line has no newline after it, hence the one added; an empty body counts as one
    // line.
    const auto lines = static_cast<float>(std::count(text.body.begin(), text.body.end(), '\n') + 1);
    const float bodyHeight = lines * kLineHeight;
    NoticeSheet out;
    out.root = engine::GameObject::Create("Notice", parent);
    // Of the fixed 400, 160 lies above the text and 180 is the button with its margin, leaving a
    // gap of 60. Three lines give 400 + 156 = 556, and the cap of 1700 is reached at 25 lines.
    engine::GameObject* sheet =
        ScreenSheet(out.root, {960.f, std::min(1700.f, 400.f + bodyHeight)});
    Label(Box("Title", &sheet->transform(), kTop, kTop, {0.f, -40.f}, {860.f, 100.f}), text.title,
          62, palette::kGold);
    engine::ui::Text* body =
        Label(Box("Lines", &sheet->transform(), kTop, kTop, {0.f, -160.f}, {860.f, bodyHeight}),
              text.body, kBodySize, palette::kWhite, TextAnchor::UpperLeft);
    body->SetResizeTextRange(kBodySize / 2, kBodySize);
    engine::GameObject* button =
        Box("OK", &sheet->transform(), kBottom, kBottom, {0.f, 50.f}, {360.f, 130.f});
    out.button = PillButton(button, palette::kGreen, buttonText, 56);
    button->AddComponent<BackKeyTarget>();
    return out;
}

void BuildStoreNotices() {
    engine::GameObject* canvas = MakeCanvas("Store notices", kNoticeOrder);

    // Under the balances on the left, across from the sound switches.
    engine::GameObject* markHolder = Fill("Save mark", &canvas->transform());
    engine::GameObject* mark =
        Box("Mark", &markHolder->transform(), kTopLeft, kTopLeft, {30.f, -330.f}, {430.f, 84.f});
    Panel(mark, palette::kRed, 42.f)->SetRaycastTarget(false);
    engine::ui::Text* markText = Label(Fill("Text", &mark->transform(), 12.f), "", 36);
    mark->SetActive(false);
    // The component sits on the holder, which stays active, so it can switch the hidden mark on.
    markHolder->AddComponentWith<SaveMark>([&](SaveMark& m) {
        m._mark = mark;
        m._text = markText;
    });

    std::optional<StoreNoticeText> text = NoticeFor(engine::Prefs::Outcome());
    // The mark is already built by now, so it exists with or without a notice.
    if (!text) return;
    NoticeSheet notice = BuildNoticeSheet(&canvas->transform(), *text, "OK");
    notice.root->AddComponentWith<StoreNotice>([&](StoreNotice& n) {
        n._okButton = notice.button;
        n.title = text->title;
    });
}

}  // namespace layouts
