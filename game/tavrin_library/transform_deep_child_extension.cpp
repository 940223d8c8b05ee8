/*
 * Walks a transform tree level by level with a queue until a name matches.
 */
#include "game/tavrin_library/transform_deep_child_extension.h"

#include <deque>

#include "engine/core/game_object.h"

engine::Transform* TransformDeepChildExtension::FindDeepChildBreadth(engine::Transform* aParent,
                                                                     std::string_view aName) {
    if (!aParent) return nullptr;
    std::deque<engine::Transform*> queue{aParent};
    while (!queue.empty()) {
        // Taking from the front while children join at the back finishes one level before the
        // next; a stack would go depth-first.
        engine::Transform* c = queue.front();
        queue.pop_front();
        if (c->gameObject().name() == aName) return c;
        for (engine::Transform* child = c->firstChild(); child; child = child->nextSibling())
            queue.push_back(child);
    }
    return nullptr;
}
