/*
 * Loads a table that pairs block kinds with strings from two parallel JSON lists. Load passes
 * ReadLevelSetter to the asset loader, and LoadAll returns the result as a list of one, or logs
 * the error and returns an empty list.
 */
#include "game/foundation/level_setter.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/io/json_asset.h"
#include "game/foundation/data_asset.h"

namespace {

// JSON names block kinds by these strings; a new kind needs a row here and a larger array size.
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
    const size_t keys = s.BlockReferences.keyData.size();
    const size_t values = s.BlockReferences.valueData.size();
    // Skipped after a read error, when the list lengths may not reflect the file. With 10 keys and
    // 8 values it reports 8 pairs.
    if (r.Ok() && keys != values) {
        // The dictionary keeps the pairs and drops the rest; say so, as nothing else will.
        engine::Log::Warning(
            "{}: {}: keyData has {} entries and valueData {}; the entries past the {} pairs are "
            "dropped",
            r.Context().FileName(), refs.Path(), keys, values, std::min(keys, values));
    }
    // Works from the two lists, so both must be filled first.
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
