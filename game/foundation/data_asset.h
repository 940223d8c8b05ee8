#pragma once
// The resources-folder loading shared by every authored data asset: one JSON
// file per asset; a broken file is logged and yields nothing.
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/result.h"

template <class T>
std::vector<std::shared_ptr<T>> LoadedOrLogged(engine::Result<T, engine::LoadError> loaded) {
    if (!loaded) {
        engine::Log::Error(loaded.Error().message);
        return {};
    }
    return {std::make_shared<T>(std::move(*loaded))};
}
