/*
 * Loads the four sets of definitions into members of the fixture and points the data and resources
 * managers at them. Those pointers are good for as long as the fixture lives, so the destructor
 * clears them.
 */
#pragma once
// The shipped definitions bound into the data manager, as the game scene binds them.
#include "game/foundation/data_manager.h"
#include "game/progression/items_data.h"
#include "game/progression/power_data.h"
#include "game/progression/resources_data.h"
#include "game/progression/weapon_data.h"
#include "game/rewards/resources_manager.h"
#include "tests/game/ui/screen_fixture.h"

class ShippedDataFixture : public ScreenFixture {
protected:
    ShippedDataFixture() {
        auto r = ResourcesData::Load();
        auto i = ItemsData::Load();
        auto w = WeaponData::Load();
        auto p = PowerData::Load();
        // EXPECT, because ASSERT returns from the function and cannot be used in a constructor. A
        // set that fails to load leaves its member as default-constructed.
        EXPECT_TRUE(r && i && w && p);
        if (r) resources = r.Value();
        if (i) items = i.Value();
        if (w) weapons = w.Value();
        if (p) power = p.Value();
        DataManager::Initialize(nullptr, &resources, &power, &items, &weapons);
        ResourcesManager::resourcesData = &resources;
    }
    ~ShippedDataFixture() override {
        // Scene objects go first, while the definitions they may read are still bound. The
        // pointers are cleared next, before the members they point to are destroyed.
        engine.scene().DestroyRoots(false);
        DataManager::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr);
        ResourcesManager::resourcesData = nullptr;
    }

    ResourcesData resources;
    ItemsData items;
    WeaponData weapons;
    PowerData power;
};
