#include "game/foundation/level_setter.h"

#include <array>

#include <fmt/format.h>

#include "engine/io/json_asset.h"
#include "game/foundation/data_asset.h"

namespace {

constexpr std::array<engine::EnumName<eBlocks>, 10> kBlockNames{{
    {eBlocks::Normal, "Normal"},
    {eBlocks::SmallLeft, "SmallLeft"},
    {eBlocks::SmallRight, "SmallRight"},
    {eBlocks::BigLeft, "BigLeft"},
    {eBlocks::BigRight, "BigRight"},
    {eBlocks::Hill, "Hill"},
    {eBlocks::ZCurve, "ZCurve"},
    {eBlocks::UpAndDown, "UpAndDown"},
    {eBlocks::Separator, "Separator"},
    {eBlocks::End, "End"},
}};

LevelSetter ReadLevelSetter(engine::JsonReader& r) {
    LevelSetter s;
    engine::JsonReader refs = r.Object("BlockReferences");
    s.BlockReferences.keyData =
        refs.List("keyData", [](engine::JsonReader& e) { return e.AsEnum(kBlockNames); });
    s.BlockReferences.valueData = refs.List<std::string>("valueData");
    refs.RejectOtherFields();
    r.RejectOtherFields();
    if (r.Ok() && s.BlockReferences.keyData.size() != s.BlockReferences.valueData.size()) {
        // The dictionary would drop the unpaired entries without a word.
        refs.Fail("valueData", fmt::format("expected as many entries as keyData ({}), found {}",
                                           s.BlockReferences.keyData.size(),
                                           s.BlockReferences.valueData.size()));
    }
    s.BlockReferences.OnAfterDeserialize();
    return s;
}

}  // namespace

engine::Result<LevelSetter, engine::LoadError> LevelSetter::Load(const std::string& path) {
    return engine::LoadJsonAsset(path, ReadLevelSetter);
}

std::vector<std::shared_ptr<LevelSetter>> engine::ResourceLoader<LevelSetter>::LoadAll() {
    return LoadedOrLogged(LevelSetter::Load());
}
