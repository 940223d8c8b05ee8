#pragma once
// Moves parts of the interface between their places on a tall screen and on a wide one. A
// part's tall place is where it stands when it is added; its wide place is given. Lists can
// take more columns on a wide screen. The switch happens whenever the screen changes shape.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

class OrientationLayout : public engine::Component {
public:
    // A rectangle with one anchor point, as the layouts place them.
    struct Place {
        glm::vec2 anchor{0.5f};
        glm::vec2 pivot{0.5f};
        glm::vec2 position{0.f};
        glm::vec2 size{0.f};
        float scale = 1.f;
    };

    // Keeps `go`'s present place for tall screens and `wide` for wide ones; with a margin, it
    // is scaled down where it would come closer than that to its canvas's edges.
    void Add(engine::GameObject& go, const Place& wide, float fitMargin = 0.f);
    void AddColumns(engine::ui::VerticalLayoutGroup& list, int wideColumns);

    // Wider than tall.
    static bool ScreenIsWide();
    bool wide() const { return wide_; }
    void Apply(bool wide);

protected:
    void Start() override { Apply(ScreenIsWide()); }
    void LateUpdate() override;

private:
    struct Entry {
        engine::Ref<engine::ui::RectTransform> rect;
        Place tall, wide;
        float fitMargin = 0.f;
    };
    static float Fitted(const Entry& e, const Place& p);
    struct Columns {
        engine::Ref<engine::ui::VerticalLayoutGroup> list;
        int tall = 1, wide = 1;
    };
    std::vector<Entry> entries_;
    std::vector<Columns> columns_;
    bool wide_ = false;
    bool applied_ = false;
    int appliedWidth_ = 0, appliedHeight_ = 0;
};
