#pragma once
// A map that authored data stores as two parallel lists. The map keeps
// insertion order (as enumeration order); the lists only carry the contents
// through storing and loading.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace detail {

template <class K>
struct KeyHash {
    size_t operator()(const K& k) const {
        if constexpr (std::is_enum_v<K>) {
            return std::hash<std::underlying_type_t<K>>{}(
                static_cast<std::underlying_type_t<K>>(k));
        } else if constexpr (std::is_pointer_v<K>) {
            return std::hash<const void*>{}(k);
        } else if constexpr (requires { k.handle(); }) {
            return std::hash<uint64_t>{}((uint64_t(k.handle().index) << 32) |
                                         k.handle().generation);
        } else {
            return std::hash<K>{}(k);
        }
    }
};

// Object references are keyed by identity, so entries of freed objects stay distinct.
template <class K>
struct KeyEqual {
    bool operator()(const K& a, const K& b) const {
        if constexpr (requires { a.handle(); }) {
            return a.handle() == b.handle();
        } else {
            return a == b;
        }
    }
};

}  // namespace detail

template <class TKey, class TValue>
class SerializedDictionary {
public:
    using value_type = std::pair<TKey, TValue>;

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    // ---- map operations
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool ContainsKey(const TKey& k) const { return index_.count(k) != 0; }
    TValue* Find(const TKey& k) {
        auto it = index_.find(k);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const TValue* Find(const TKey& k) const {
        auto it = index_.find(k);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool TryGetValue(const TKey& k, TValue& out) const {
        const TValue* v = Find(k);
        if (v) out = *v;
        return v != nullptr;
    }
    // Inserts a default value for a new key, as assignment through the indexer does.
    TValue& operator[](const TKey& k) {
        auto it = index_.find(k);
        if (it != index_.end()) return entries_[it->second].second;
        index_.emplace(k, entries_.size());
        entries_.emplace_back(k, TValue{});
        return entries_.back().second;
    }
    // Adds a new pair; false (and no change) when the key is already there.
    bool Add(const TKey& k, TValue v) {
        if (ContainsKey(k)) return false;
        index_.emplace(k, entries_.size());
        entries_.emplace_back(k, std::move(v));
        return true;
    }
    bool Remove(const TKey& k) {
        auto it = index_.find(k);
        if (it == index_.end()) return false;
        size_t pos = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        for (auto& [key, i] : index_)
            if (i > pos) --i;
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // The i-th pair in enumeration order.
    value_type& At(size_t i) { return entries_[i]; }
    const value_type& At(size_t i) const { return entries_[i]; }
    size_t IndexOf(const TKey& k) const {
        auto it = index_.find(k);
        return it == index_.end() ? static_cast<size_t>(-1) : it->second;
    }

    // ---- storing and loading
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (auto& [k, v] : entries_) {
            keyData.push_back(k);
            valueData.push_back(v);
        }
    }
    // Later duplicates win; pairs beyond the shorter list are dropped.
    void OnAfterDeserialize() {
        Clear();
        const size_t n = std::min(keyData.size(), valueData.size());
        for (size_t i = 0; i < n; ++i) (*this)[keyData[i]] = valueData[i];
    }

private:
    std::vector<value_type> entries_;
    std::unordered_map<TKey, size_t, detail::KeyHash<TKey>, detail::KeyEqual<TKey>> index_;
};
