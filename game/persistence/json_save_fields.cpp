#include "game/persistence/json_save_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/io/json_reader.h"

namespace {

// The largest magnitude that still rounds to a finite float (2^128 - 2^103). Past it a number
// would load as infinity, which JSON cannot hold, so the next save would lose the field.
constexpr double kFloatLimit = 3.4028235677973366e38;

// Whether the value can be taken as T, and what a T is in messages.
bool Fits(const nlohmann::json& j, int&) {
    // Unsigned first: is_number_integer() holds for unsigned numbers too, and 2^64 - 1 read as
    // a signed number would pass as -1.
    if (j.is_number_unsigned()) return j.get<uint64_t>() <= std::numeric_limits<int>::max();
    if (!j.is_number_integer()) return false;
    const auto v = j.get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
bool Fits(const nlohmann::json& j, float&) {
    return j.is_number() && std::fabs(j.get<double>()) < kFloatLimit;
}
bool Fits(const nlohmann::json& j, bool&) {
    return j.is_boolean();
}
bool Fits(const nlohmann::json& j, std::string&) {
    return j.is_string();
}
template <class T>
bool Fits(const nlohmann::json& j, std::vector<T>&) {
    if (!j.is_array()) return false;
    T probe{};
    for (const auto& e : j)
        if (!Fits(e, probe)) return false;
    return true;
}

std::string Expected(int&) {
    return "a 32-bit integer";
}
std::string Expected(float&) {
    return "a number within the float range";
}
std::string Expected(bool&) {
    return "true or false";
}
std::string Expected(std::string&) {
    return "a string";
}
std::string Expected(std::vector<int>&) {
    return "a list of 32-bit integers";
}
std::string Expected(std::vector<float>&) {
    return "a list of numbers within the float range";
}
std::string Expected(std::vector<std::string>&) {
    return "a list of strings";
}

// Only called on values that fit.
void Assign(const nlohmann::json& j, int& v) {
    v = j.get<int>();
}
void Assign(const nlohmann::json& j, float& v) {
    // Numbers just past the largest float round to it; the plain conversion is undefined there.
    const double max = std::numeric_limits<float>::max();
    v = static_cast<float>(std::clamp(j.get<double>(), -max, max));
}
void Assign(const nlohmann::json& j, bool& v) {
    v = j.get<bool>();
}
void Assign(const nlohmann::json& j, std::string& v) {
    v = j.get<std::string>();
}
template <class T>
void Assign(const nlohmann::json& j, std::vector<T>& v) {
    std::vector<T> values(j.size());
    for (size_t i = 0; i < values.size(); ++i) Assign(j[i], values[i]);
    v = std::move(values);
}

}  // namespace

std::optional<std::string> JsonFieldWriter::Text(std::string& badField) const {
    try {
        return json_.dump();
    } catch (const nlohmann::json::type_error&) {
        for (const auto& member : json_.items()) {
            try {
                (void)member.value().dump();
            } catch (const nlohmann::json::type_error&) {
                badField = member.key();
                break;
            }
        }
        return std::nullopt;
    }
}

template <class T>
void JsonFieldReader::Take(std::string_view name, T& v) {
    auto it = json_.find(std::string(name));
    if (it == json_.end()) return;
    if (!Fits(*it, v)) {
        if (problem_.empty()) {
            problem_ = std::string(name) + ": expected " + Expected(v) + ", found " +
                       engine::json_detail::Describe(*it);
        }
        return;
    }
    if (apply_) Assign(*it, v);
}

void JsonFieldReader::Field(std::string_view name, int& v) {
    Take(name, v);
}
void JsonFieldReader::Field(std::string_view name, float& v) {
    Take(name, v);
}
void JsonFieldReader::Field(std::string_view name, bool& v) {
    Take(name, v);
}
void JsonFieldReader::Field(std::string_view name, std::string& v) {
    Take(name, v);
}
void JsonFieldReader::Field(std::string_view name, std::vector<int>& v) {
    Take(name, v);
}
void JsonFieldReader::Field(std::string_view name, std::vector<float>& v) {
    Take(name, v);
}
void JsonFieldReader::Field(std::string_view name, std::vector<std::string>& v) {
    Take(name, v);
}
