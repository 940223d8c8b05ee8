/*
 * Keeps two places for each registered rectangle and two column counts for each list, and puts one
 * set or the other in force. Apply notes the screen size it worked for, and LateUpdate calls it
 * again once that size differs. Parts may be added before or after the first Apply; late ones are
 * put in place at once.
 */
#include "game/ui/layouts/orientation_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

bool OrientationLayout::ScreenIsWide() {
    return engine::Screen::width() > engine::Screen::height();
}

void OrientationLayout::Add(engine::GameObject& go, const Place& wide, float fitMargin) {
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Ensure(go);
    // Only the minimum anchor and the x scale are kept, so a part should have a single anchor
    // point and an even scale.
    Place tall{rt.anchorMin(), rt.pivot(), rt.anchoredPosition(), rt.sizeDelta(),
               go.transform().localScale().x};
    entries_.push_back({&rt, tall, wide, fitMargin});
    if (applied_) Apply(wide_);
}

float OrientationLayout::Fitted(const Entry& e, const Place& p) {
    if (e.fitMargin <= 0.f || p.size.x <= 0.f || p.size.y <= 0.f) return p.scale;
    const engine::ui::Canvas* canvas =
        e.rect->gameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!canvas) return p.scale;
    const glm::vec2 room = canvas->size() - glm::vec2(2.f * e.fitMargin);
    // Takes the tightest of three limits, so a part never grows past its own scale: 1900 by 1040
    // in a room of 1840 by 1000 gives 0.96, from the height. A canvas smaller than its margins
    // gives 0, not a negative scale.
    return std::max(0.f, std::min({p.scale, room.x / p.size.x, room.y / p.size.y}));
}

void OrientationLayout::AddColumns(engine::ui::VerticalLayoutGroup& list, int wideColumns) {
    columns_.push_back({&list, list.columns(), wideColumns});
    if (applied_ && wide_) list.SetColumns(wideColumns);
}

void OrientationLayout::Apply(bool wide) {
    wide_ = wide;
    applied_ = true;
    appliedWidth_ = engine::Screen::width();
    appliedHeight_ = engine::Screen::height();
    for (const Entry& e : entries_) {
        engine::ui::RectTransform* rt = e.rect.get();
        if (!rt) continue;
        const Place& p = wide ? e.wide : e.tall;
        rt->SetAnchors(p.anchor, p.anchor);
        rt->SetPivot(p.pivot);
        rt->SetSizeDelta(p.size);
        rt->SetAnchoredPosition(p.position);
        const float scale = Fitted(e, p);
        rt->transform().SetLocalScale(glm::vec3(scale, scale, 1.f));
    }
    for (const Columns& c : columns_)
        if (engine::ui::VerticalLayoutGroup* list = c.list.get())
            list->SetColumns(wide ? c.wide : c.tall);
}

void OrientationLayout::LateUpdate() {
    if (!applied_ || engine::Screen::width() != appliedWidth_ ||
        engine::Screen::height() != appliedHeight_)
        Apply(ScreenIsWide());
}
