#pragma once
// Multicast event. Handlers run in subscription order. A handler removed while
// the event is being raised is skipped for the rest of that raise; one added
// during a raise first runs on the next raise. Raising with no handlers does nothing.
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        EventToken token{++lastId_};
        slots_.push_back(Slot{token.id, std::move(handler)});
        return token;
    }

    // Removes the handler; unknown or already removed tokens are ignored.
    void Unsubscribe(EventToken token) {
        for (Slot& s : slots_) {
            if (s.id == token.id && s.fn) {
                s.fn = nullptr;
                dirty_ = true;
                break;
            }
        }
        Compact();
    }

    void Raise(Args... args) {
        // Counted down even when a handler throws, so removals are still compacted later.
        struct Depth {
            Event& e;
            explicit Depth(Event& ev) : e(ev) { ++e.raising_; }
            ~Depth() {
                --e.raising_;
                e.Compact();
            }
        } depth(*this);
        // The deque keeps handlers in place when others subscribe during the raise.
        const size_t count = slots_.size();
        for (size_t i = 0; i < count; ++i) {
            if (slots_[i].fn) slots_[i].fn(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

    size_t HandlerCount() const {
        size_t n = 0;
        for (const Slot& s : slots_) n += s.fn ? 1 : 0;
        return n;
    }
    bool Empty() const { return HandlerCount() == 0; }

    void Clear() {
        for (Slot& s : slots_) s.fn = nullptr;
        dirty_ = true;
        Compact();
    }

private:
    struct Slot {
        uint64_t id;
        Handler fn;
    };

    void Compact() {
        if (raising_ > 0 || !dirty_) return;
        std::erase_if(slots_, [](const Slot& s) { return !s.fn; });
        dirty_ = false;
    }

    std::deque<Slot> slots_;
    uint64_t lastId_ = 0;
    int raising_ = 0;
    bool dirty_ = false;
};

// Holds subscriptions and drops them all at once: subscribe in OnEnable, Reset in OnDisable.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Reset(); }

    template <class... Args, class F>
    void Add(Event<Args...>& event, F&& handler) {
        EventToken token = event.Subscribe(std::forward<F>(handler));
        Event<Args...>* e = &event;
        undo_.push_back([e, token] { e->Unsubscribe(token); });
    }

    void Reset() {
        auto undo = std::move(undo_);
        undo_.clear();
        for (auto& u : undo) u();
    }

    bool Empty() const { return undo_.empty(); }

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace engine
