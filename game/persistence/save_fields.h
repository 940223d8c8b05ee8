#pragma once
// How an object names its saved fields. A saveable type has
//   void SaveFields(SaveFields& fields) { fields.Field("coins", coins); ... }
// and the same function serves writing and reading.
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

class SaveFields {
public:
    virtual ~SaveFields() = default;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, std::vector<int>& value) = 0;
    virtual void Field(std::string_view name, std::vector<float>& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
};

template <class T>
concept Saveable = requires(T& t, SaveFields& f) {
    t.SaveFields(f);
};
