/*
 * Reads an asset from disk and turns its text into a JSON tree, with syntax errors given by line
 * and column. Load resolves the path and passes the text to Parse, which also works alone on text
 * already in memory. Exceptions from the parser stop in Parse and become a LoadError.
 */
#include "engine/io/json_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/io/paths.h"
#include "engine/io/read_file.h"

namespace engine {
namespace {

struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};

// nlohmann reports the byte it stopped at (1-based); people want lines and columns.
TextPosition PositionOf(std::string_view text, size_t byte) {
    TextPosition at;
    // For byte 5 on the first line, four bytes are walked and the result is column 5. Byte 0 must
    // not wrap round, and an error at the end of the input can lie past the text, hence the two
    // limits. Columns count bytes, so a UTF-8 letter may take several.
    size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++at.line;
            at.column = 1;
        } else {
            ++at.column;
        }
    }
    return at;
}

// "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." keeps
// only the text after the position, which we state ourselves.
std::string ParseReason(const char* what) {
    std::string_view text(what);
    size_t column = text.find("column ");
    size_t start =
        column == std::string_view::npos ? std::string_view::npos : text.find(": ", column);
    // Without a position, only the bracketed exception tag is cut off.
    if (start == std::string_view::npos) {
        size_t bracket = text.find("] ");
        return std::string(bracket == std::string_view::npos ? text : text.substr(bracket + 2));
    }
    return std::string(text.substr(start + 2));
}

}  // namespace

Result<JsonFile, LoadError> JsonFile::Load(const std::filesystem::path& file) {
    std::filesystem::path resolved = Paths::Resolve(file);
    Result<std::string, LoadError> text = ReadWholeFile(resolved);
    if (!text) return text.Error();
    return Parse(*text, resolved.string());
}

Result<JsonFile, LoadError> JsonFile::Parse(std::string_view text, std::string name) {
    try {
        return JsonFile{name, nlohmann::json::parse(text)};
    } catch (const nlohmann::json::parse_error& e) {
        TextPosition at = PositionOf(text, e.byte);
        return LoadError{fmt::format("{}: line {}, column {}: {}", name, at.line, at.column,
                                     ParseReason(e.what()))};
    } catch (const std::exception& e) {
        return LoadError{fmt::format("{}: cannot parse ({})", name, e.what())};
    }
}

}  // namespace engine
