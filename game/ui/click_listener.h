#pragma once
// A handler on a button's click that is removed through a handle to the button, so a button
// destroyed first (children go before their parents) is simply skipped.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

class ClickListener {
public:
    ClickListener() = default;
    ClickListener(const ClickListener&) = delete;
    ClickListener& operator=(const ClickListener&) = delete;
    ~ClickListener() { Disconnect(); }

    void Connect(engine::ui::Button* button, std::function<void()> handler) {
        Disconnect();
        if (!button) return;
        button_ = button;
        token_ = button->onClick.Subscribe(std::move(handler));
    }
    void Disconnect() {
        if (engine::ui::Button* button = button_.get()) button->onClick.Unsubscribe(token_);
        button_ = nullptr;
        token_ = {};
    }

private:
    engine::Ref<engine::ui::Button> button_;
    engine::EventToken token_;
};
