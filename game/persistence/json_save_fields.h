#pragma once
// Objects to and from their JSON text, through their SaveFields.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/persistence/save_fields.h"

// Writes every field into a JSON object.
class JsonFieldWriter final : public SaveFields {
public:
    void Field(std::string_view name, int& v) override { json_[std::string(name)] = v; }
    void Field(std::string_view name, float& v) override { json_[std::string(name)] = v; }
    void Field(std::string_view name, bool& v) override { json_[std::string(name)] = v; }
    void Field(std::string_view name, std::string& v) override { json_[std::string(name)] = v; }
    void Field(std::string_view name, std::vector<int>& v) override {
        json_[std::string(name)] = v;
    }
    void Field(std::string_view name, std::vector<float>& v) override {
        json_[std::string(name)] = v;
    }
    void Field(std::string_view name, std::vector<std::string>& v) override {
        json_[std::string(name)] = v;
    }
    // Compact text, members in declaration order. JSON text is UTF-8, so a text field holding
    // other bytes has none: then `badField` names the first such field.
    std::optional<std::string> Text(std::string& badField) const;

private:
    nlohmann::ordered_json json_ = nlohmann::ordered_json::object();
};

// Overwrites the fields present in a JSON object; absent ones keep their values.
// Checking first and applying after keeps a mistyped document from changing anything.
class JsonFieldReader final : public SaveFields {
public:
    JsonFieldReader(const nlohmann::json& json, bool apply) : json_(json), apply_(apply) {}
    void Field(std::string_view name, int& v) override;
    void Field(std::string_view name, float& v) override;
    void Field(std::string_view name, bool& v) override;
    void Field(std::string_view name, std::string& v) override;
    void Field(std::string_view name, std::vector<int>& v) override;
    void Field(std::string_view name, std::vector<float>& v) override;
    void Field(std::string_view name, std::vector<std::string>& v) override;
    // The first field whose value had the wrong kind or range, with what was expected and
    // found ("count: expected a 32-bit integer, found \"many\""), or empty.
    const std::string& problem() const { return problem_; }

private:
    template <class T>
    void Take(std::string_view name, T& v);

    const nlohmann::json& json_;
    bool apply_;
    std::string problem_;
};
