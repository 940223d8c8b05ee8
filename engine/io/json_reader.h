#pragma once
// Typed, validated reading of JSON data assets with the JSON path of every value kept for errors.
//
//     Crate ReadCrate(JsonReader& r) {
//         Crate crate;
//         crate.name = r.Required<std::string>("name");
//         crate.locked = r.Optional("locked", false);
//         crate.picture = r.File("picture");
//         crate.health = r.Required("health", AtLeast(1));
//         crate.sound = r.Enum("sound", kSoundNames, Sound::Thud);
//         crate.loot = r.OptionalList("loot", ReadLoot);
//         return crate;
//     }
//
// Paths are written `crates[3].health` (keys that are not plain identifiers as `["a b"]`).
// A message reads "<file>: <path>: <what was expected>, found <what was there>". Nothing here
// throws: a failed read records an error in the context and returns the fallback (or a
// value-initialised T); in ErrorMode::First everything after the first error is skipped.
#include <concepts>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/result.h"

namespace engine {

static_assert(sizeof(int) == 4, "int fields are read as 32-bit integers");

enum class ErrorMode { First, All };

// Accepted range of a number; the default is the whole range of T (int is checked as int32).
template <class T>
struct ValueRange {
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();
    bool aboveMin = false;  // min itself is out of range too
};
template <>
struct ValueRange<bool> {};
template <>
struct ValueRange<std::string> {};

template <class T>
ValueRange<T> AtLeast(T min) {
    return ValueRange<T>{min, std::numeric_limits<T>::max()};
}
template <class T>
ValueRange<T> AtMost(T max) {
    return ValueRange<T>{std::numeric_limits<T>::lowest(), max};
}
template <class T>
ValueRange<T> Between(T min, T max) {
    return ValueRange<T>{min, max};
}
// Multipliers and speeds, for which 0 stops the game.
template <class T>
ValueRange<T> GreaterThan(T min, T max = std::numeric_limits<T>::max()) {
    return ValueRange<T>{min, max, true};
}

// One row of an enumerator table: the JSON text `name` stands for `value`.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// The types Required/Optional/List read.
template <class T>
concept JsonScalar = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, bool> || std::same_as<T, std::string>;

// The file being read and the errors found in it.
class JsonReadContext {
public:
    JsonReadContext(std::string fileName, std::filesystem::path assetRoot,
                    ErrorMode mode = ErrorMode::First);

    const std::string& FileName() const { return fileName_; }
    const std::filesystem::path& AssetRoot() const { return assetRoot_; }
    bool Ok() const { return errors_.empty(); }
    // True once nothing more will be recorded.
    bool Stopped() const { return mode_ == ErrorMode::First && !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }

    // Records "<file>: <path>: <what>" (or "<file>: <what>" at the top).
    void Fail(std::string_view path, std::string_view what);
    // The first error as the message, later ones in `more`. Only meaningful when !Ok().
    LoadError ToError() const;

private:
    std::string fileName_;
    std::filesystem::path assetRoot_;
    ErrorMode mode_;
    std::vector<std::string> errors_;
};

namespace json_detail {
// What a value must be, e.g. "an integer of at least 1".
std::string Expectation(const ValueRange<int>& bounds);
std::string Expectation(const ValueRange<float>& bounds);
std::string Expectation(const ValueRange<double>& bounds);
std::string Expectation(const ValueRange<bool>& bounds);
std::string Expectation(const ValueRange<std::string>& bounds);
// Converts `value`, or returns what was wrong ("expected ..., found ...").
std::optional<std::string> Convert(const nlohmann::json& value, int& out, const ValueRange<int>& b);
std::optional<std::string> Convert(const nlohmann::json& value, float& out,
                                   const ValueRange<float>& b);
std::optional<std::string> Convert(const nlohmann::json& value, double& out,
                                   const ValueRange<double>& b);
std::optional<std::string> Convert(const nlohmann::json& value, bool& out,
                                   const ValueRange<bool>& b);
std::optional<std::string> Convert(const nlohmann::json& value, std::string& out,
                                   const ValueRange<std::string>& b);
// Index of the name `value` holds, or what was wrong ("expected one of A, B, found ...").
std::optional<std::string> MatchName(const nlohmann::json& value,
                                     const std::vector<std::string_view>& names, size_t& index);
// A short description of a value for messages: "\"ten\"", "3.5", "null", "an array".
std::string Describe(const nlohmann::json& value);
}  // namespace json_detail

// Reads one JSON value (usually an object) of a document. The document and the context must
// outlive the reader. Readers of members and elements come from Object(), ForEach() and List().
class JsonReader {
public:
    // A reader of `root`, the whole document.
    JsonReader(const nlohmann::json& root, JsonReadContext& context);

    // Where this value sits, e.g. "crates[3]" ("" for the document itself).
    const std::string& Path() const { return path_; }
    JsonReadContext& Context() const { return *context_; }
    bool Ok() const { return context_->Ok(); }

    // Whether the member is present and not null. Counts as read for RejectOtherFields().
    bool Has(std::string_view key);

    // Records an error unless this value is an object; readers of objects call it implicitly.
    bool ExpectObject();

    template <JsonScalar T>
    T Required(std::string_view key, const ValueRange<T>& bounds = {}) {
        T out{};
        if (const nlohmann::json* value = Member(key, json_detail::Expectation(bounds))) {
            Check(json_detail::Convert(*value, out, bounds), key);
        }
        return out;
    }

    // The member, or `fallback` when it is absent or null (a wrong value is still an error).
    template <JsonScalar T>
    T Optional(std::string_view key, T fallback, const ValueRange<T>& bounds = {}) {
        const nlohmann::json* value = OptionalMember(key);
        if (value == nullptr) return fallback;
        T out{};
        return Check(json_detail::Convert(*value, out, bounds), key) ? out : fallback;
    }
    std::string Optional(std::string_view key, const char* fallback) {
        return Optional<std::string>(key, std::string(fallback));
    }

    // A member holding one of the names in `names` (rows of EnumName<E>).
    template <class Names>
    auto Enum(std::string_view key, const Names& names) {
        EnumOf<Names> out{};
        if (const nlohmann::json* value = Member(key, EnumExpectation(names))) {
            MatchEnum(*value, names, key, out);
        }
        return out;
    }
    template <class Names, class E>
    E Enum(std::string_view key, const Names& names, E fallback) {
        static_assert(std::is_same_v<E, EnumOf<Names>>, "fallback must be of the table's type");
        const nlohmann::json* value = OptionalMember(key);
        if (value == nullptr) return fallback;
        E out{};
        return MatchEnum(*value, names, key, out) ? out : fallback;
    }

    // A member naming a file under the asset root ("textures/dirt.png"), which must exist.
    // Returns the name as written, tidied ("./a//b.png" -> "a/b.png"); empty on error.
    std::string File(std::string_view key);
    // Same, but absent, null or "" mean no file and give "".
    std::string OptionalFile(std::string_view key);

    // A member that is an object. On error the returned reader is inert: its reads return
    // fallbacks without further errors.
    JsonReader Object(std::string_view key);

    // Calls `each(JsonReader& element)` for every element of the array member.
    template <std::invocable<JsonReader&> F>
    void ForEach(std::string_view key, F&& each) {
        EachElement(Array(key, true), each);
    }
    // The array member read element by element with `read(JsonReader&) -> T`.
    template <std::invocable<JsonReader&> F>
    auto List(std::string_view key, F&& read) {
        return Collect(Array(key, true), read);
    }
    // Same, but absent or null give an empty list.
    template <std::invocable<JsonReader&> F>
    auto OptionalList(std::string_view key, F&& read) {
        return Collect(Array(key, false), read);
    }
    // An array of plain values.
    template <JsonScalar T>
    std::vector<T> List(std::string_view key, const ValueRange<T>& bounds = {}) {
        return List(key, [&bounds](JsonReader& element) { return element.As<T>(bounds); });
    }

    // This reader's own value, for elements of arrays of plain values.
    template <JsonScalar T>
    T As(const ValueRange<T>& bounds = {}) {
        T out{};
        if (Live()) Check(json_detail::Convert(*value_, out, bounds), std::nullopt);
        return out;
    }
    template <class Names>
    auto AsEnum(const Names& names) {
        EnumOf<Names> out{};
        if (Live()) MatchEnum(*value_, names, std::nullopt, out);
        return out;
    }
    std::string AsFile();

    // Reports every member of this object that no read asked for ("unknown field"), which
    // catches misspelt optional fields.
    void RejectOtherFields();

    // Records a loader's own finding about this value or one of its members.
    void Fail(std::string_view what);
    void Fail(std::string_view key, std::string_view what);

private:
    template <class Names>
    using EnumOf = std::remove_cvref_t<decltype(std::begin(std::declval<const Names&>())->value)>;

    JsonReader(const nlohmann::json* value, JsonReadContext* context, std::string path);

    // False for inert readers and once the context has stopped.
    bool Live() const { return value_ != nullptr && !context_->Stopped(); }
    std::string MemberPath(std::string_view key) const;
    // The member, or null; a missing member is reported as "missing, expected <expected>".
    const nlohmann::json* Member(std::string_view key, std::string_view expected);
    // The member, or null when absent or null.
    const nlohmann::json* OptionalMember(std::string_view key);
    // Reports `problem` at the member `key` (or at this value) and returns whether all was well.
    bool Check(const std::optional<std::string>& problem, std::optional<std::string_view> key);
    // A reader of the array member; inert when missing (and not required) or mistyped.
    JsonReader Array(std::string_view key, bool required);
    size_t Size() const;
    JsonReader Element(size_t index) const;
    std::string FileAt(const nlohmann::json& value, std::optional<std::string_view> key);

    template <class F>
    void EachElement(JsonReader array, F&& each) {
        for (size_t i = 0, n = array.Size(); i < n && !context_->Stopped(); ++i) {
            JsonReader element = array.Element(i);
            each(element);
        }
    }
    template <class F>
    auto Collect(JsonReader array, F& read) {
        std::vector<std::remove_cvref_t<std::invoke_result_t<F&, JsonReader&>>> out;
        out.reserve(array.Size());
        EachElement(array, [&](JsonReader& element) { out.push_back(read(element)); });
        return out;
    }

    template <class Names>
    static std::vector<std::string_view> NamesOf(const Names& names) {
        std::vector<std::string_view> result;
        for (const auto& row : names) result.push_back(row.name);
        return result;
    }
    template <class Names>
    static std::string EnumExpectation(const Names& names) {
        std::string text = "one of ";
        for (const auto& row : names) {
            if (text.size() > 7) text += ", ";
            text += row.name;
        }
        return text;
    }
    template <class Names, class E>
    bool MatchEnum(const nlohmann::json& value, const Names& names,
                   std::optional<std::string_view> key, E& out) {
        size_t index = 0;
        if (!Check(json_detail::MatchName(value, NamesOf(names), index), key)) return false;
        out = std::next(std::begin(names), static_cast<std::ptrdiff_t>(index))->value;
        return true;
    }

    const nlohmann::json* value_;  // null for an inert reader
    JsonReadContext* context_;
    std::string path_;
    std::vector<std::string> asked_;  // keys read so far, for RejectOtherFields()
};

}  // namespace engine
