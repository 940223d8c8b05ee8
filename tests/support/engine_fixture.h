#pragma once
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

// A fresh engine per test, advanced by hand at 60 frames per second.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() { engine::Log::SetEcho(false); }
    ~EngineFixture() override { engine::Log::SetEcho(true); }

    void Frame(float dt = 1.f / 60.f) { engine.Frame(dt); }
    void Frames(int n, float dt = 1.f / 60.f) { engine.Frames(n, dt); }

    engine::Engine engine;
};
