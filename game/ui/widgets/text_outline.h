#pragma once
// A label's text drawn again behind it, dark and shifted a little each way, so that it reads
// on a bright sky or a pale panel: an outline with a drop shadow. The copies follow whatever
// the label shows.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"

class TextOutline : public engine::Component {
public:
    engine::Ref<engine::ui::Text> face;
    std::vector<engine::Ref<engine::ui::Text>> copies;

    // Gives every copy the face's text now.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }
};
