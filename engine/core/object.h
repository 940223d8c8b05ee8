#pragma once
// Every scene object and component is an Object with a generational handle.
// A Ref<T> stores the handle, never the pointer: once the object is freed the
// handle's generation no longer matches and the Ref reads as null.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued: a default Handle is null
    bool operator==(const Handle&) const = default;
};

class Object;

// Process-wide table of live objects; slots are reused with a new generation.
namespace ObjectRegistry {
Handle Register(Object* object);
void Unregister(Handle handle);
Object* Resolve(Handle handle);
size_t LiveCount();
}  // namespace ObjectRegistry

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle handle() const { return handle_; }

protected:
    Object();

private:
    Handle handle_;
};

// A weak, checked reference. Compares equal to null once the object is freed
// (which for a destroyed object happens at the end of the frame it was destroyed in).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : handle_(other.handle()) {}

    T* get() const {
        Object* o = ObjectRegistry::Resolve(handle_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Handle handle() const { return handle_; }
    void reset() { handle_ = {}; }

    friend bool operator==(const Ref& r, std::nullptr_t) { return r.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.get() == b.get();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    Handle handle_;
};

}  // namespace engine
