#pragma once
// Loads a JSON data asset and reads it into a typed value in one call:
//
//     Result<Crates, LoadError> crates = LoadJsonAsset("data/Crates.json", ReadCrates);
//
// The document must be an object. The first problem found (in ErrorMode::All, every problem) comes
// back as a LoadError; nothing throws out of here, not even from `read`.
#include <exception>
#include <filesystem>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "engine/io/json_file.h"
#include "engine/io/json_reader.h"
#include "engine/io/paths.h"
#include "engine/io/result.h"

namespace engine {

// Reads an already parsed file; `assetRoot` is where File() fields are looked up.
template <class F>
auto ReadJsonAsset(const JsonFile& file, F&& read, const std::filesystem::path& assetRoot,
                   ErrorMode mode = ErrorMode::First)
    -> Result<std::remove_cvref_t<std::invoke_result_t<F&, JsonReader&>>, LoadError> {
    JsonReadContext context(file.name, assetRoot, mode);
    JsonReader root(file.root, context);
    if (root.ExpectObject()) {
        try {
            auto value = read(root);
            if (context.Ok()) return value;
        } catch (const std::exception& e) {
            context.Fail("", fmt::format("cannot be read ({})", e.what()));
        } catch (...) {
            context.Fail("", "cannot be read");
        }
    }
    return context.ToError();
}

// `file` is resolved with Paths::Resolve; File() fields are looked up under Paths::AssetRoot().
template <class F>
auto LoadJsonAsset(const std::filesystem::path& file, F&& read, ErrorMode mode = ErrorMode::First)
    -> Result<std::remove_cvref_t<std::invoke_result_t<F&, JsonReader&>>, LoadError> {
    Result<JsonFile, LoadError> loaded = JsonFile::Load(file);
    if (!loaded) return loaded.Error();
    return ReadJsonAsset(*loaded, read, Paths::AssetRoot(), mode);
}

}  // namespace engine
