#pragma once
// A test fixture with a started engine: an initialised memory manager over a private swap
// folder, and the compositing tables filled. Bitmaps may be made inside the test body.

#include "engine/composite/ZTK.Composite.h"
#include "tests/engine/ZTK.TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

class TEngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    InitCompositeTables();
    FEngine = std::make_unique<TTestEngine>(256 * MiB);
  }
  void TearDown() override { FEngine.reset(); }

private:
  std::unique_ptr<TTestEngine> FEngine;
};
