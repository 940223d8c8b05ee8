#pragma once
// Finds a descendant by name, nearest levels first.
#include <string_view>

#include "engine/core/transform.h"

struct TransformDeepChildExtension {
    // Breadth-first from `aParent` itself: the shallowest exact (case-sensitive) match wins,
    // and at equal depth the one met first in child order. Inactive objects count. Null when
    // nothing matches.
    static engine::Transform* FindDeepChildBreadth(engine::Transform* aParent,
                                                   std::string_view aName);
};
