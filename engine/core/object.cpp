/*
 * Hands out handles made of a slot index and a generation, and turns them back into pointers while
 * the object is registered. Objects register in their base constructor and unregister in their
 * base destructor, and freed slots are reused last in, first out.
 */
#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so {0,0} is null
    std::vector<uint32_t> free;
    size_t live = 0;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

Handle ObjectRegistry::Register(Object* object) {
    Table& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = object;
    ++t.live;
    return Handle{index, t.slots[index].generation};
}

void ObjectRegistry::Unregister(Handle handle) {
    Table& t = table();
    if (handle.index == 0 || handle.index >= t.slots.size()) return;
    Slot& s = t.slots[handle.index];
    // A stale or repeated handle stops here, so a slot cannot enter the free list twice.
    if (s.generation != handle.generation) return;
    s.object = nullptr;
    // The first object gets {1,1}; once it is freed, the next gets {1,2} and the old handle no
    // longer matches. A wrap skips 0, which marks null.
    if (++s.generation == 0) s.generation = 1;
    t.free.push_back(handle.index);
    --t.live;
}

Object* ObjectRegistry::Resolve(Handle handle) {
    Table& t = table();
    if (handle.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[handle.index];
    return s.generation == handle.generation ? s.object : nullptr;
}

size_t ObjectRegistry::LiveCount() {
    return table().live;
}

Object::Object() : handle_(ObjectRegistry::Register(this)) {}

Object::~Object() {
    ObjectRegistry::Unregister(handle_);
}

}  // namespace engine
