// Reading ResourcesData.json.
#include "engine/io/json_asset.h"
#include "game/foundation/data_asset.h"
#include "game/progression/definition_reading.h"
#include "game/progression/resources_data.h"

namespace {

ResourcesTypes ReadResource(engine::JsonReader& r, auto& kinds) {
    ResourcesTypes resource;
    resource.icon = r.File("icon");
    // The name must be an enumerator's, because lookups and the balance key both use it.
    resource.name = kinds.ReadName(r, "name");
    resource.resourceObject = r.Optional("resourceObject", "");
    resource.customAddBtn = r.Optional("customAddBtn", false);
    // customAddBtn has to be read first: it decides whether the picture is required or may be left
    // out.
    resource.AddBtn = resource.customAddBtn ? r.File("AddBtn") : r.OptionalFile("AddBtn");
    // The same fallback GetSoundFx gives for a kind without a definition.
    resource.SoundFX = r.Enum("SoundFX", kSoundNames, eSounds::Collectible2);
    r.RejectOtherFields();
    return resource;
}

ResourcesData ReadResourcesData(engine::JsonReader& r) {
    ResourcesData data;
    // One checker for the whole list, captured by reference, so that a repeated kind and, after
    // the loop, a missing one can be noticed.
    EnumeratorCoverage kinds(kResourceTypeNames);
    data.Ressources =
        r.List("Ressources", [&](engine::JsonReader& e) { return ReadResource(e, kinds); });
    kinds.ReportMissing(r, "Ressources");
    r.RejectOtherFields();
    return data;
}

}  // namespace

engine::Result<ResourcesData, engine::LoadError> ResourcesData::Load(const std::string& path) {
    return engine::LoadJsonAsset(path, ReadResourcesData);
}

std::vector<std::shared_ptr<ResourcesData>> engine::ResourceLoader<ResourcesData>::LoadAll() {
    return LoadedOrLogged(ResourcesData::Load());
}
