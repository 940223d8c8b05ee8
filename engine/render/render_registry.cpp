/*
 * Files mesh renderers into groups through a map from resource ids to slot numbers, and keeps the
 * other drawables in flat lists. Items store their own index, so a removal moves the last item
 * into the gap and list order is not stable. The lists hold raw pointers, so an item must leave
 * before it is destroyed. Only mesh renderers change rendererCount_ and version_.
 */
#include "engine/render/render_registry.h"

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"

namespace engine {

RenderRegistry::RenderRegistry(Engine&) {}

size_t RenderRegistry::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = k.mesh;
    // Multiplying before each addition makes the position of an id count, so swapping the mesh and
    // material ids generally changes the hash. The last line folds high bits into the low ones.
    h = h * 0x9E3779B97F4A7C15ull + k.material;
    h = h * 0x9E3779B97F4A7C15ull + k.texture;
    return static_cast<size_t>(h ^ (h >> 29));
}

void RenderRegistry::Add(MeshRenderer& r) {
    // Renderers come and go from the same group all the time (voxels hidden and revealed,
    // pooled objects): the group they left is checked before the key is looked up.
    const std::int32_t hint = r.lastGroupSlot_;
    // The slot may have been freed or given to another key since, so its contents are compared
    // first. Joining an empty slot would leave it in freeSlots_ with no entry in keys_.
    if (hint >= 0 && static_cast<size_t>(hint) < groups_.size()) {
        RenderGroup& g = groups_[static_cast<size_t>(hint)];
        if (!g.renderers.empty() && g.mesh == r.mesh_ && g.material == r.material_ &&
            g.baseMapOverride == r.baseMapOverride_) {
            Join(g, hint, r);
            return;
        }
    }
    // Mesh and material must be set; MeshRenderer::Refresh checks both before calling. Texture ids
    // start at 1, which leaves 0 free to mean no override.
    const Key key{r.mesh_->id(), r.material_->id(),
                  r.baseMapOverride_ ? r.baseMapOverride_->id() : 0u};
    // A known key yields its slot; a new one goes in with -1, replaced just below by a free slot
    // or the next index.
    auto [it, fresh] = keys_.try_emplace(key, -1);
    if (fresh) {
        if (freeSlots_.empty()) {
            it->second = static_cast<std::int32_t>(groups_.size());
            groups_.emplace_back();
        } else {
            it->second = freeSlots_.back();
            freeSlots_.pop_back();
        }
        // Taken only now, as emplace_back may move the groups and invalidate earlier references.
        RenderGroup& g = groups_[static_cast<size_t>(it->second)];
        g.mesh = r.mesh_;
        g.material = r.material_;
        g.baseMapOverride = r.baseMapOverride_;
    }
    Join(groups_[static_cast<size_t>(it->second)], it->second, r);
}

void RenderRegistry::Join(RenderGroup& group, std::int32_t slot, MeshRenderer& r) {
    r.groupSlot_ = slot;
    r.lastGroupSlot_ = slot;
    r.groupIndex_ = static_cast<std::int32_t>(group.renderers.size());
    group.renderers.push_back(&r);
    ++rendererCount_;
    ++version_;
}

void RenderRegistry::Remove(MeshRenderer& r) {
    if (r.groupSlot_ < 0) return;
    RenderGroup& group = groups_[static_cast<size_t>(r.groupSlot_)];
    // With A, B, C listed and A leaving, C moves to index 0 and the end is popped. If r is itself
    // the last, it is written over itself and popped.
    MeshRenderer* last = group.renderers.back();
    group.renderers[static_cast<size_t>(r.groupIndex_)] = last;
    last->groupIndex_ = r.groupIndex_;
    group.renderers.pop_back();
    if (group.renderers.empty()) {
        // Built from the group's own references, since a setter may already have changed the
        // renderer's fields. It has to run before the resets, which clear the pointers it reads.
        keys_.erase(Key{group.mesh->id(), group.material->id(),
                        group.baseMapOverride ? group.baseMapOverride->id() : 0u});
        // A free slot must not keep meshes, materials or textures alive.
        group.mesh.reset();
        group.material.reset();
        group.baseMapOverride.reset();
        freeSlots_.push_back(r.groupSlot_);
    }
    // lastGroupSlot_ is left alone as the hint for the next Add.
    r.groupSlot_ = -1;
    r.groupIndex_ = -1;
    --rendererCount_;
    ++version_;
}

template <class T>
void RenderRegistry::AddTo(std::vector<T*>& list, T& item) {
    if (item.registrySlot_ >= 0) return;
    item.registrySlot_ = static_cast<std::int32_t>(list.size());
    list.push_back(&item);
}

template <class T>
void RenderRegistry::RemoveFrom(std::vector<T*>& list, T& item) {
    if (item.registrySlot_ < 0) return;
    T* last = list.back();
    list[static_cast<size_t>(item.registrySlot_)] = last;
    last->registrySlot_ = item.registrySlot_;
    list.pop_back();
    // Cleared last, because when the item is the list's final one the swap above writes its old
    // index back.
    item.registrySlot_ = -1;
}

void RenderRegistry::Add(Light& light) {
    AddTo(lights_, light);
}
void RenderRegistry::Remove(Light& light) {
    RemoveFrom(lights_, light);
}
void RenderRegistry::Add(ParticleBurst& burst) {
    AddTo(bursts_, burst);
}
void RenderRegistry::Remove(ParticleBurst& burst) {
    RemoveFrom(bursts_, burst);
}
void RenderRegistry::Add(TrailRenderer& trail) {
    AddTo(trails_, trail);
}
void RenderRegistry::Remove(TrailRenderer& trail) {
    RemoveFrom(trails_, trail);
}
void RenderRegistry::Add(WorldText& text) {
    AddTo(texts_, text);
}
void RenderRegistry::Remove(WorldText& text) {
    RemoveFrom(texts_, text);
}

}  // namespace engine
