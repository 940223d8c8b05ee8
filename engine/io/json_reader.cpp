/*
 * Turns parsed JSON values into typed C++ values and collects worded errors with the path of each
 * bad value. A read looks up its key through Member or OptionalMember, which also note it, then
 * converts the value in json_detail and passes any problem to Check, which records it in the
 * shared JsonReadContext. Child readers point into the same document and share that context, so in
 * ErrorMode::First one error silences them all. RejectOtherFields belongs last, once the reads
 * have noted their keys.
 */
#include "engine/io/json_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "engine/io/join_inside.h"
#include "engine/io/one_line.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

JsonReadContext::JsonReadContext(std::string fileName, fs::path assetRoot, ErrorMode mode)
    : fileName_(std::move(fileName)), assetRoot_(std::move(assetRoot)), mode_(mode) {}

void JsonReadContext::Fail(std::string_view path, std::string_view what) {
    // Dropping later errors here lets callers report without checking the mode first.
    if (Stopped()) return;
    errors_.push_back(OnOneLine(path.empty() ? fmt::format("{}: {}", fileName_, what)
                                             : fmt::format("{}: {}: {}", fileName_, path, what)));
}

LoadError JsonReadContext::ToError() const {
    if (errors_.empty()) return LoadError{fmt::format("{}: no error", fileName_)};
    // With three errors, the first becomes the message and the other two go in the list. The empty
    // case has returned above, so begin() + 1 is valid.
    return LoadError{errors_.front(), {errors_.begin() + 1, errors_.end()}};
}

namespace json_detail {
namespace {

template <class T>
std::string RangeText(const char* kind, const ValueRange<T>& b) {
    // A bound left at the limit of T counts as not given and is not printed: AtLeast(1) reads "an
    // integer of at least 1", and the default range just "an integer".
    const bool hasMin = b.min != std::numeric_limits<T>::lowest();
    const bool hasMax = b.max != std::numeric_limits<T>::max();
    if (b.aboveMin && hasMax)
        return fmt::format("{} greater than {} and at most {}", kind, b.min, b.max);
    if (b.aboveMin) return fmt::format("{} greater than {}", kind, b.min);
    if (hasMin && hasMax) return fmt::format("{} from {} to {}", kind, b.min, b.max);
    if (hasMin) return fmt::format("{} of at least {}", kind, b.min);
    if (hasMax) return fmt::format("{} of at most {}", kind, b.max);
    return kind;
}

std::string Found(std::string_view expected, const json& value) {
    return fmt::format("expected {}, found {}", expected, Describe(value));
}

template <class T>
std::optional<std::string> CheckRange(const json& value, double number, const char* kind,
                                      const ValueRange<T>& b) {
    // Numbers the type cannot hold: state the type's whole range, within the asked bounds.
    if (number < static_cast<double>(std::numeric_limits<T>::lowest()) ||
        number > static_cast<double>(std::numeric_limits<T>::max())) {
        if (b.aboveMin)
            return fmt::format("expected {} greater than {} and at most {}, found {}", kind, b.min,
                               b.max, Describe(value));
        // Both ends are printed even when they are the defaults. For 3000000000 read as an int,
        // RangeText would say only "expected an integer", which the value is; this says "from
        // -2147483648 to 2147483647".
        return fmt::format("expected {} from {} to {}, found {}", kind, b.min, b.max,
                           Describe(value));
    }
    if (number < static_cast<double>(b.min) || number > static_cast<double>(b.max) ||
        (b.aboveMin && number <= static_cast<double>(b.min))) {
        return Found(RangeText(kind, b), value);
    }
    return std::nullopt;
}

template <class T>
std::optional<std::string> ConvertNumber(const json& value, T& out, const ValueRange<T>& b) {
    if (!value.is_number()) return Found(RangeText("a number", b), value);
    double number = value.get<double>();
    if (auto problem = CheckRange(value, number, "a number", b)) return problem;
    // The range check must come first, because casting a double that T cannot hold is undefined
    // behaviour.
    out = static_cast<T>(number);
    return std::nullopt;
}

}  // namespace

std::string Expectation(const ValueRange<int>& b) {
    return RangeText("an integer", b);
}
std::string Expectation(const ValueRange<float>& b) {
    return RangeText("a number", b);
}
std::string Expectation(const ValueRange<double>& b) {
    return RangeText("a number", b);
}
std::string Expectation(const ValueRange<bool>&) {
    return "true or false";
}
std::string Expectation(const ValueRange<std::string>&) {
    return "a string";
}

std::optional<std::string> Convert(const json& value, int& out, const ValueRange<int>& b) {
    double number = 0;
    // Unsigned values must be tested first, since is_number_integer() is true for them too. Read
    // as int64, 18446744073709551615 would become -1 and could pass the range check. Rounding in
    // the double does no harm: every int is exact in it, and larger values stay out of range.
    if (value.is_number_unsigned()) {
        number = static_cast<double>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        number = static_cast<double>(value.get<std::int64_t>());
    } else if (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>()) {
        // Tools that write every number as a float still mean 5 by 5.0.
        number = value.get<double>();
    } else {
        // Fractions such as 2.5 end here, as do strings, booleans and null.
        return Found(Expectation(b), value);
    }
    if (auto problem = CheckRange(value, number, "an integer", b)) return problem;
    out = static_cast<int>(number);
    return std::nullopt;
}

std::optional<std::string> Convert(const json& value, float& out, const ValueRange<float>& b) {
    return ConvertNumber(value, out, b);
}

std::optional<std::string> Convert(const json& value, double& out, const ValueRange<double>& b) {
    return ConvertNumber(value, out, b);
}

std::optional<std::string> Convert(const json& value, bool& out, const ValueRange<bool>& b) {
    if (!value.is_boolean()) return Found(Expectation(b), value);
    out = value.get<bool>();
    return std::nullopt;
}

std::optional<std::string> Convert(const json& value, std::string& out,
                                   const ValueRange<std::string>& b) {
    if (!value.is_string()) return Found(Expectation(b), value);
    out = value.get_ref<const std::string&>();
    return std::nullopt;
}

std::optional<std::string> MatchName(const json& value, const std::vector<std::string_view>& names,
                                     size_t& index) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // The match is exact, including case. If a name occurs twice in the table, the first row
        // wins. On failure `index` is left untouched.
        auto it = std::find(names.begin(), names.end(), text);
        if (it != names.end()) {
            index = static_cast<size_t>(it - names.begin());
            return std::nullopt;
        }
    }
    return fmt::format("expected one of {}, found {}", fmt::join(names, ", "), Describe(value));
}

std::string Describe(const json& value) {
    constexpr size_t kLongest = 40;
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "an array";
        case json::value_t::binary:
            return "binary data";
        case json::value_t::discarded:
            return "nothing";
        case json::value_t::string: {
            const std::string& text = value.get_ref<const std::string&>();
            // A text of 41 bytes or more is shown as its first 37 plus "...", 40 in all. The cut
            // can split a UTF-8 character; the replace handler below keeps dump() from throwing on
            // the broken half.
            std::string shown =
                text.size() > kLongest ? text.substr(0, kLongest - 3) + "..." : text;
            return json(shown).dump(-1, ' ', false, json::error_handler_t::replace);
        }
        default:
            return value.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

}  // namespace json_detail

namespace {

bool IsIdentifier(std::string_view key) {
    // The cast matters: a negative char, as in UTF-8 text, is undefined behaviour for the cctype
    // functions.
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key.front()))) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

}  // namespace

JsonReader::JsonReader(const json& root, JsonReadContext& context)
    : JsonReader(&root, &context, "") {}

JsonReader::JsonReader(const json* value, JsonReadContext* context, std::string path)
    : value_(value), context_(context), path_(std::move(path)) {}

std::string JsonReader::MemberPath(std::string_view key) const {
    // Other keys are written as JSON strings, so quotes and line breaks in them stay readable.
    if (!IsIdentifier(key)) {
        return fmt::format(
            "{}[{}]", path_,
            json(std::string(key)).dump(-1, ' ', false, json::error_handler_t::replace));
    }
    // At path crates[3], the key health gives crates[3].health, while "a b" takes the branch above
    // and gives crates[3]["a b"].
    return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
}

bool JsonReader::ExpectObject() {
    if (!Live()) return false;
    if (value_->is_object()) return true;
    context_->Fail(path_,
                   fmt::format("expected an object, found {}", json_detail::Describe(*value_)));
    // Makes the reader inert, so in ErrorMode::All a wrong type is reported once and not again for
    // every field read from it.
    value_ = nullptr;
    return false;
}

const json* JsonReader::OptionalMember(std::string_view key) {
    if (!ExpectObject()) return nullptr;
    // Noted before the lookup, so a member that is present but null still counts as known to
    // RejectOtherFields.
    asked_.emplace_back(key);
    auto it = value_->find(std::string(key));
    if (it == value_->end() || it->is_null()) return nullptr;
    return &*it;
}

const json* JsonReader::Member(std::string_view key, std::string_view expected) {
    if (!ExpectObject()) return nullptr;
    asked_.emplace_back(key);
    auto it = value_->find(std::string(key));
    // Unlike OptionalMember, a null member is returned, so the conversion reports it as "found
    // null" and not as missing.
    if (it == value_->end()) {
        context_->Fail(MemberPath(key), fmt::format("missing, expected {}", expected));
        return nullptr;
    }
    return &*it;
}

bool JsonReader::Has(std::string_view key) {
    return OptionalMember(key) != nullptr;
}

bool JsonReader::Check(const std::optional<std::string>& problem,
                       std::optional<std::string_view> key) {
    if (!problem) return true;
    context_->Fail(key ? MemberPath(*key) : path_, *problem);
    return false;
}

JsonReader JsonReader::Object(std::string_view key) {
    const json* value = Member(key, "an object");
    JsonReader child(value, context_, MemberPath(key));
    // A missing member was already reported by Member and leaves the child null, so this adds
    // nothing then. It catches a member of the wrong type.
    child.ExpectObject();
    return child;
}

JsonReader JsonReader::Array(std::string_view key, bool required) {
    const json* value = required ? Member(key, "an array") : OptionalMember(key);
    // An optional array may be absent or null, but a value of another type is an error either way.
    if (value != nullptr && !value->is_array()) {
        Check(fmt::format("expected an array, found {}", json_detail::Describe(*value)), key);
        value = nullptr;
    }
    return JsonReader(value, context_, MemberPath(key));
}

size_t JsonReader::Size() const {
    // Inert readers give 0, so loops over them do not run. Element relies on this bound: it
    // dereferences the value and indexes without checks.
    return value_ != nullptr && value_->is_array() ? value_->size() : 0;
}

JsonReader JsonReader::Element(size_t index) const {
    return JsonReader(&(*value_)[index], context_, fmt::format("{}[{}]", path_, index));
}

std::string JsonReader::FileAt(const json& value, std::optional<std::string_view> key) {
    std::string name;
    if (!Check(json_detail::Convert(value, name, {}), key)) return "";
    const fs::path& root = context_->AssetRoot();
    // The name is confined to the asset root before the disk is asked about it, so a refused name
    // gets the same message whether or not the target exists.
    Result<fs::path, PathError> joined = JoinInside(root, name);
    if (!joined) {
        Check(fmt::format("expected a file inside the asset folder, found {}",
                          json_detail::Describe(value)),
              key);
        return "";
    }
    std::error_code ec;
    // The overload with an error code does not throw for a missing file; its type is then simply
    // not regular, and the last check reports it. Links are followed, so a link to a regular file
    // is accepted.
    fs::file_status status = fs::status(*joined, ec);
    if (status.type() == fs::file_type::directory) {
        Check(fmt::format("expected a file, found the folder {}", json_detail::Describe(value)),
              key);
        return "";
    }
    if (status.type() != fs::file_type::regular) {
        Check(fmt::format("file {} not found in {}", json_detail::Describe(value), root.string()),
              key);
        return "";
    }
    // Built from the name, not from the joined path, so the result stays relative to the asset
    // root and uses forward slashes on every platform.
    return fs::path(name).lexically_normal().generic_string();
}

std::string JsonReader::File(std::string_view key) {
    const json* value = Member(key, "a file name under the asset folder");
    return value != nullptr ? FileAt(*value, key) : "";
}

std::string JsonReader::OptionalFile(std::string_view key) {
    const json* value = OptionalMember(key);
    // Only an empty string means no file. A number or an object goes on to FileAt, which reports
    // it.
    if (value == nullptr || (value->is_string() && value->get_ref<const std::string&>().empty())) {
        return "";
    }
    return FileAt(*value, key);
}

std::string JsonReader::AsFile() {
    return Live() ? FileAt(*value_, std::nullopt) : "";
}

void JsonReader::RejectOtherFields() {
    if (!Live() || !value_->is_object()) return;
    for (const auto& member : value_->items()) {
        // The keys belong to this reader alone: a second reader of the same object starts with
        // none, and a key read after this call is reported as unknown.
        if (std::find(asked_.begin(), asked_.end(), member.key()) == asked_.end()) {
            context_->Fail(MemberPath(member.key()), "unknown field");
        }
    }
}

void JsonReader::Fail(std::string_view what) {
    context_->Fail(path_, what);
}

void JsonReader::Fail(std::string_view key, std::string_view what) {
    context_->Fail(MemberPath(key), what);
}

}  // namespace engine
