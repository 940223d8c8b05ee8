#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"

// A component that writes every lifecycle call it receives into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Clear() { lines.clear(); }
    int Count(const std::string& s) const {
        int n = 0;
        for (auto& l : lines) n += l == s;
        return n;
    }
};

class Recorder : public engine::Component {
public:
    Recorder(Journal& j, std::string label, int order = 0)
        : j_(j), label_(std::move(label)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Awake() override { j_.lines.push_back(label_ + ".Awake"); }
    void OnEnable() override { j_.lines.push_back(label_ + ".OnEnable"); }
    void Start() override { j_.lines.push_back(label_ + ".Start"); }
    void Update() override { j_.lines.push_back(label_ + ".Update"); }
    void LateUpdate() override { j_.lines.push_back(label_ + ".LateUpdate"); }
    void OnDisable() override { j_.lines.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { j_.lines.push_back(label_ + ".OnDestroy"); }

private:
    Journal& j_;
    std::string label_;
    int order_;
};

#include "tests/support/engine_fixture.h"

// Tears the scene down while the journal its recorders write to still exists.
class JournalFixture : public EngineFixture {
protected:
    ~JournalFixture() override { engine.scene().DestroyRoots(false); }
    Journal j;
};
