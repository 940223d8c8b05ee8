#pragma once
// The plain name of a type, without namespaces or template arguments' noise,
// as logs print it: TypeName<game::GameManager>() == "GameManager".
#include <string>
#include <string_view>

namespace engine {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
    // "... [with T = ns::Name; std::string_view = ...]" on g++.
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}
}  // namespace detail

template <class T>
std::string TypeName() {
    std::string_view full = detail::RawTypeName<T>();
    // Drop namespaces outside any template argument list.
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return std::string(full.substr(cut));
}

template <class T>
std::string FullTypeName() {
    return std::string(detail::RawTypeName<T>());
}

}  // namespace engine
