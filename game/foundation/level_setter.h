#pragma once
// Maps block shapes to object templates. Nothing in the game reads it yet.
#include "engine/core/object_template.h"
#include "engine/io/result.h"
#include "game/foundation/e_blocks.h"
#include "game/foundation/serialized_dictionary.h"
#include "game/foundation/singleton.h"

class BlockReferences : public SerializedDictionary<eBlocks, std::string> {};

class LevelSetter : public SingletonDataAsset<LevelSetter> {
public:
    static constexpr const char* kAssetPath = "data/LevelSetter.json";
    // Shape -> name of a registered object template.
    ::BlockReferences BlockReferences;

    static engine::Result<LevelSetter, engine::LoadError> Load(
        const std::string& path = kAssetPath);
};

template <>
struct engine::ResourceLoader<LevelSetter> {
    static std::vector<std::shared_ptr<LevelSetter>> LoadAll();
};
