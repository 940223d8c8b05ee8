#pragma once
// A parsed JSON document and the name its error messages use.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/result.h"

namespace engine {

struct JsonFile {
    std::string name;  // the file as messages name it
    nlohmann::json root;

    // Reads and parses `file` (relative paths are under the asset root, see Paths::Resolve).
    // Errors: "<file>: not found", "<file>: line 3, column 14: syntax error ...".
    static Result<JsonFile, LoadError> Load(const std::filesystem::path& file);
    // Parses text that came from `name`.
    static Result<JsonFile, LoadError> Parse(std::string_view text, std::string name);
};

}  // namespace engine
