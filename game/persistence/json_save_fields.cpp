#include "game/persistence/json_save_fields.h"

#include <cmath>
#include <limits>

namespace {

bool Fits(const nlohmann::json& j, int&) {
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    return j.is_number_unsigned() && j.get<uint64_t>() <= std::numeric_limits<int>::max();
}
bool Fits(const nlohmann::json& j, float&) {
    return j.is_number();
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

}  // namespace

template <class T>
void JsonFieldReader::Take(std::string_view name, T& v) {
    auto it = json_.find(std::string(name));
    if (it == json_.end()) return;
    if (!Fits(*it, v)) {
        if (problem_.empty()) problem_ = std::string(name);
        return;
    }
    if (apply_) v = it->template get<T>();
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
