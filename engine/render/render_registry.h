#pragma once
// Every drawable thing of one engine, kept flat for the backend so that a frame draws without
// walking the scene: mesh renderers grouped by (mesh, material, base-map override), one
// instanced draw per group, plus lists of lights, particle bursts, trails and world texts.
//
// Components add themselves when they become active and enabled and leave when they stop.
// Every add and remove is O(1): items remember their place and removal swaps the last item in.
// Group slots are reused once empty, so slot numbers stay small; an empty slot holds no
// references and has no renderers.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class ParticleBurst;
class Texture;
class TrailRenderer;
class WorldText;

struct RenderGroup {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> baseMapOverride;  // null: the material's own "_BaseMap"
    std::vector<MeshRenderer*> renderers;      // empty: a free slot
};

class RenderRegistry {
public:
    explicit RenderRegistry(Engine& engine);
    RenderRegistry(const RenderRegistry&) = delete;
    RenderRegistry& operator=(const RenderRegistry&) = delete;

    // All group slots, free ones included (their renderer lists are empty).
    std::span<const RenderGroup> groups() const { return groups_; }
    // Groups holding at least one renderer.
    size_t groupCount() const { return keys_.size(); }
    size_t rendererCount() const { return rendererCount_; }
    // Bumped whenever a renderer joins, leaves or changes group.
    std::uint64_t version() const { return version_; }

    std::span<Light* const> lights() const { return lights_; }
    std::span<ParticleBurst* const> particleBursts() const { return bursts_; }
    std::span<TrailRenderer* const> trails() const { return trails_; }
    std::span<WorldText* const> worldTexts() const { return texts_; }

private:
    friend class MeshRenderer;
    friend class Light;
    friend class ParticleBurst;
    friend class TrailRenderer;
    friend class WorldText;

    struct Key {
        std::uint32_t mesh;
        std::uint32_t material;
        std::uint32_t texture;  // 0: no override
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Join(RenderGroup& group, std::int32_t slot, MeshRenderer& renderer);

    // The flat lists of one kind; each item keeps its index in `T::registrySlot_`.
    template <class T>
    static void AddTo(std::vector<T*>& list, T& item);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T& item);

    void Add(Light& light);
    void Remove(Light& light);
    void Add(ParticleBurst& burst);
    void Remove(ParticleBurst& burst);
    void Add(TrailRenderer& trail);
    void Remove(TrailRenderer& trail);
    void Add(WorldText& text);
    void Remove(WorldText& text);

    std::vector<RenderGroup> groups_;
    std::vector<std::int32_t> freeSlots_;
    std::unordered_map<Key, std::int32_t, KeyHash> keys_;
    size_t rendererCount_ = 0;
    std::uint64_t version_ = 0;

    std::vector<Light*> lights_;
    std::vector<ParticleBurst*> bursts_;
    std::vector<TrailRenderer*> trails_;
    std::vector<WorldText*> texts_;
};

}  // namespace engine
