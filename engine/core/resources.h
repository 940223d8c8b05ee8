#pragma once
// Data assets by type: the ones loaded so far, and the resources folder from
// which more of a type can be loaded. A type becomes loadable by specialising
// ResourceLoader<T> (the game does so for each of its data assets).
#include <memory>
#include <vector>

namespace engine {

template <class T>
struct ResourceLoader {
    // Every asset of type T in the resources folder; none when the type has no loader.
    static std::vector<std::shared_ptr<T>> LoadAll() { return {}; }
};

namespace Resources {

// Assets of type T that are loaded (in load order). They live for the whole process.
template <class T>
std::vector<std::shared_ptr<T>>& Loaded() {
    static std::vector<std::shared_ptr<T>> loaded;
    return loaded;
}

template <class T>
void Add(std::shared_ptr<T> asset) {
    Loaded<T>().push_back(std::move(asset));
}

// Loads every asset of type T from the resources folder and keeps them loaded.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll() {
    auto found = ResourceLoader<T>::LoadAll();
    for (auto& a : found) Add(a);
    return found;
}

template <class T>
void Unload() {
    Loaded<T>().clear();
}

}  // namespace Resources

}  // namespace engine
