// Reading ItemsData.json.
#include "engine/io/json_asset.h"
#include "game/foundation/data_asset.h"
#include "game/progression/definition_reading.h"
#include "game/progression/items_data.h"

namespace {

// The block screen shows reward 0 as experience and reward 1 as coins.
void CheckRewardOrder(engine::JsonReader& r, const std::vector<ResourceToReceive>& rewards) {
    // After an earlier failure the list may be incomplete, so its order is not judged.
    if (!r.Ok()) return;
    // The size is tested first because the two index reads need it. Entries after the second are
    // not checked, so further rewards are allowed.
    if (rewards.size() < 2 || rewards[0].resourceType != ResourceType::XP ||
        rewards[1].resourceType != ResourceType::Bill) {
        r.Fail("resourcesToRecive", "expected an XP reward first and a Bill reward second");
    }
}

ItemsTypes ReadBlock(engine::JsonReader& r, auto& types) {
    ItemsTypes block;
    block.icon = r.File("icon");
    // The same coverage object serves all blocks of one load, which lets ReportMissing find the
    // names that no block used.
    block.name = types.ReadName(r, "name");
    block.hasDescription = r.Optional("hasDescription", false);
    // hasDescription has to be read before this: when true the key is mandatory, when false it may
    // be left out and becomes empty.
    block.descriptionKey = block.hasDescription ? r.Required<std::string>("descriptionKey")
                                                : r.Optional("descriptionKey", "");
    block.unlockByDefault = r.Optional("unlockByDefault", false);
    block.selectedByDefault = r.Optional("selectedByDefault", false);
    block.itemObject = r.Optional("itemObject", "");
    block.itemMaterial = r.Optional("itemMaterial", "");
    block.TopSprite = r.File("TopSprite");
    block.BottomSprite = r.File("BottomSprite");
    block.SideSprite = r.File("SideSprite");
    block.BlockHealth = r.Required("BlockHealth", engine::AtLeast(1));
    block.SoundFX = r.Enum("SoundFX", kSoundNames, eSounds::Collectible2);
    block.resourcesToRecive = r.List("resourcesToRecive", ReadResourceToReceive);
    CheckRewardOrder(r, block.resourcesToRecive);
    // Has to come after the last field read, since a field not yet asked for would count as
    // unknown.
    r.RejectOtherFields();
    return block;
}

ItemsData ReadItemsData(engine::JsonReader& r) {
    ItemsData data;
    data.menuTitle = r.Required<std::string>("menuTitle");
    data.menuTitleLocationKey = r.Optional("menuTitleLocationKey", "");
    data.menuIcon = r.File("menuIcon");
    EnumeratorCoverage types(kItemTypeNames);
    data.Items = r.List("Items", [&](engine::JsonReader& e) { return ReadBlock(e, types); });
    // Runs after the list, once the records have been counted; any earlier, names still to come
    // would look missing.
    types.ReportMissing(r, "Items");
    r.RejectOtherFields();
    return data;
}

}  // namespace

engine::Result<ItemsData, engine::LoadError> ItemsData::Load(const std::string& path) {
    return engine::LoadJsonAsset(path, ReadItemsData);
}

std::vector<std::shared_ptr<ItemsData>> engine::ResourceLoader<ItemsData>::LoadAll() {
    return LoadedOrLogged(ItemsData::Load());
}
