#include "game/ui/layouts/orientation_layout.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"

bool OrientationLayout::ScreenIsWide() {
    return engine::Screen::width() > engine::Screen::height();
}

void OrientationLayout::Add(engine::GameObject& go, const Place& wide) {
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Ensure(go);
    Place tall{rt.anchorMin(), rt.pivot(), rt.anchoredPosition(), rt.sizeDelta(),
               go.transform().localScale().x};
    entries_.push_back({&rt, tall, wide});
    if (applied_ && wide_) Apply(true);
}

void OrientationLayout::AddColumns(engine::ui::VerticalLayoutGroup& list, int wideColumns) {
    columns_.push_back({&list, list.columns(), wideColumns});
    if (applied_ && wide_) list.SetColumns(wideColumns);
}

void OrientationLayout::Apply(bool wide) {
    wide_ = wide;
    applied_ = true;
    for (const Entry& e : entries_) {
        engine::ui::RectTransform* rt = e.rect.get();
        if (!rt) continue;
        const Place& p = wide ? e.wide : e.tall;
        rt->SetAnchors(p.anchor, p.anchor);
        rt->SetPivot(p.pivot);
        rt->SetSizeDelta(p.size);
        rt->SetAnchoredPosition(p.position);
        rt->transform().SetLocalScale(glm::vec3(p.scale, p.scale, 1.f));
    }
    for (const Columns& c : columns_)
        if (engine::ui::VerticalLayoutGroup* list = c.list.get())
            list->SetColumns(wide ? c.wide : c.tall);
}

void OrientationLayout::LateUpdate() {
    const bool wide = ScreenIsWide();
    if (!applied_ || wide != wide_) Apply(wide);
}
