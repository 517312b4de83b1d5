#pragma once
// A test fixture with a started engine: an initialised memory manager over a private swap
// folder, and the compositing tables filled. Bitmaps may be made inside the test body.

#include "engine/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class TEngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    InitCompositeTables();
    FManager = std::make_unique<TZTKMemoryManager>();
    FManager->SetTempDir(FSwapFolder.path());
    FManager->SetMaxMemoryByte(int64_t(256) << 20);
    FManager->Initialize();
  }
  void TearDown() override { FManager.reset(); }

private:
  QTemporaryDir FSwapFolder;
  std::unique_ptr<TZTKMemoryManager> FManager;
};
