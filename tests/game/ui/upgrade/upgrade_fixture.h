/*
 * Puts the resource, storage and player managers into the scene and prepares an upgrade set with
 * one property, so a test can go straight to making a panel. Add appends further properties and
 * MakePanel builds a panel, which shows nothing of the set until the test passes it to SetData.
 */
#pragma once
// A hand-made upgrade set and a panel wired to plain controls.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/persistence/storage_manager.h"
#include "game/player/player.h"
#include "game/ui/upgrade/power_upgrade_property_panel.h"
#include "tests/game/ui/shipped_data.h"

class UpgradeFixture : public ShippedDataFixture {
protected:
    // The managers come first because tests and upgrade code reach them through shared access and
    // not through a pointer handed in.
    UpgradeFixture() {
        engine::GameObject::Create("resources")->AddComponent<ResourcesManager>();
        engine::GameObject::Create("storage")->AddComponent<StorageManager>();
        engine::GameObject::Create("player")->AddComponent<Player>();
        set.menuTitle = "Upgrades";
        Add(PowerPropertyType::PichaxePower, 50.f);
    }

    // Appends a property that starts at level 1 and can be bought up to level 5. The ID comes from
    // the type's number, so two entries of one type would share it. The list grows with push_back,
    // so take references from Add or First after the last Add: growth may move the entries.
    UpgradeProperty& Add(PowerPropertyType type, float cost) {
        PowerUpgradeDataProperties entry;
        entry.type = type;
        entry.description = "desc";
        UpgradeProperty& p = entry.property;
        p.Title = "Axe Power";
        p.uniqueID = "test-" + std::to_string(static_cast<int>(type));
        p.defaultLevel = 1;
        p.defaultMaxLevel = 5;
        p.initialCost = cost;
        set.upgradeData.properties.push_back(entry);
        return set.upgradeData.properties.back().property;
    }
    // Stays the PichaxePower entry at 50, since the constructor adds it first and Add appends
    // behind it.
    UpgradeProperty& First() { return set.upgradeData.properties.front().property; }

    engine::ui::Text* Label(engine::GameObject* parent, const char* name) {
        return engine::GameObject::Create(name, &parent->transform())
            ->AddComponent<engine::ui::Text>();
    }

    // A panel with every control and `slots` special-cost slots, not yet given data.
    PowerUpgradePropertyPanel* MakePanel(int slots = 2) {
        engine::GameObject* go = engine::GameObject::Create("panel");
        auto* button =
            engine::GameObject::Create("buy", &go->transform())->AddComponent<engine::ui::Button>();
        auto* panel = go->AddComponentWith<PowerUpgradePropertyPanel>([&](auto& p) {
            p.buttonUpgrade = button;
            p.Title = Label(go, "title");
            p.Desc = Label(go, "desc");
            p.CostText = Label(go, "cost");
            p.Level = Label(go, "level");
            p.CurrentPowerText = Label(go, "now");
            p.NextPowerText = Label(go, "next");
            for (int i = 0; i < slots; ++i) {
                engine::GameObject* slot = engine::GameObject::Create("slot", &go->transform());
                p.SpecialCost.push_back(slot);
                // The label is a child of its slot, so hiding the slot hides the amount too. Both
                // lists grow together, so one index names a slot and its text.
                p.SpecialCostText.push_back(Label(slot, "amount"));
            }
        });
        return panel;
    }

    PowerData set;
};
