#pragma once
// A headless engine with an in-memory store, stepped frame by frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(config()) {}
    explicit EngineTest(const eng::EngineConfig& c) : engine(c) {}
    static eng::EngineConfig config() {
        eng::EngineConfig c;
        c.seed = 1234;
        return c;
    }
    // Runs `n` frames of `dt` seconds.
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // Registers and loads a scene built by `b`.
    void loadScene(const std::string& name, eng::SceneBuilder b) {
        engine.registerScene(name, std::move(b));
        ASSERT_TRUE(engine.loadSceneNow(name));
    }
    eng::Scene& scene() { return engine.scene(); }

    eng::Engine engine;
};

}  // namespace testsupport
