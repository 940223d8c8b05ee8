#pragma once
// Resource definitions for tests: one per kind, named as its enumerator.
#include "game/progression/resources_data.h"

inline ResourcesData FourResources() {
    ResourcesData data;
    for (const auto& row : kResourceTypeNames) {
        ResourcesTypes r;
        r.name = std::string(row.name);
        r.icon = "textures/" + r.name + ".png";
        data.Ressources.push_back(r);
    }
    return data;
}
