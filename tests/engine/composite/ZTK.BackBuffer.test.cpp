/*
 * Checks that a TZTKBackBuffer stays RGBA8 whatever format is asked for, and that
 * TZTKBackBufferCache hands buffers out in the order they came in. Ownership moves with the
 * unique_ptr: Push gives a buffer to the pool and Pop takes it out again, so tests that follow a
 * buffer through the pool remember its raw address.
 */
#include "engine/composite/ZTK.BackBuffer.h"

#include "engine/tiles/ZTK.MemoryManager.h"
#include "tests/engine/ZTK.TestEngine.h"

#include <gtest/gtest.h>

TEST(BackBuffer, AlwaysRGBA8) {
  TZTKBackBuffer buffer;
  buffer.SetSize(10, 10, TZTKColorFormat::RGB16);
  EXPECT_EQ(buffer.Width(), 10);
  EXPECT_EQ(buffer.Height(), 10);
  EXPECT_EQ(buffer.ColorFormat(), TZTKColorFormat::RGBA8);
  // 10 * 10 pixels of 4 bytes; the RGB16 asked for would have taken 600.
  EXPECT_EQ(buffer.Size(), 400u);
}

TEST(BackBuffer, SameSizeKeepsItsMemory) {
  TZTKBackBuffer buffer;
  buffer.SetSize(8, 2, TZTKColorFormat::RGBA8);
  const uint8_t* bits = buffer.Bits();
  buffer.SetSize(8, 2, TZTKColorFormat::Gray8);
  EXPECT_EQ(buffer.Bits(), bits);
  EXPECT_EQ(buffer.ColorFormat(), TZTKColorFormat::RGBA8);
}

TEST(BackBufferCache, PopOnEmptyPoolGivesNewEmptyBuffer) {
  TZTKBackBufferCache pool;
  std::unique_ptr<TZTKBackBuffer> buffer = pool.Pop();
  ASSERT_NE(buffer, nullptr);
  EXPECT_TRUE(buffer->Empty());
  // The new buffer belongs to the caller and isn't counted until it is pushed.
  EXPECT_EQ(pool.Count(), 0);
  pool.Push(std::move(buffer));
  EXPECT_EQ(pool.Count(), 1);
}

TEST(BackBufferCache, PopReturnsTheOldest) {
  TZTKBackBufferCache pool;
  auto a = std::make_unique<TZTKBackBuffer>();
  auto b = std::make_unique<TZTKBackBuffer>();
  TZTKBackBuffer* first = a.get();
  pool.Push(std::move(a));
  pool.Push(std::move(b));
  // The popped buffer is freed at the end of this statement, so only its address is compared.
  EXPECT_EQ(pool.Pop().get(), first);
}

TEST(BackBufferCache, ClearKeepsTheNewest) {
  TZTKBackBufferCache pool;
  TZTKBackBuffer* newest = nullptr;
  for (int i = 0; i < 3; ++i) {
    auto buffer = std::make_unique<TZTKBackBuffer>();
    buffer->SetSize(4, 4, TZTKColorFormat::RGBA8);
    newest = buffer.get();
    pool.Push(std::move(buffer));
  }
  // The argument is the number of buffers to keep, not the number to drop.
  pool.Clear(1);
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(pool.Pop().get(), newest);
  pool.Clear(5);  // fewer than kept: nothing happens
  EXPECT_EQ(pool.Count(), 0);
}

TEST(BackBufferCache, TheMemoryManagerOwnsOnePool) {
  // Must be created first, as MemoryManager() is used right after it.
  TTestEngine engine;
  TZTKBackBufferCache& pool = MemoryManager()->BackBuffers();
  std::unique_ptr<TZTKBackBuffer> buffer = pool.Pop();
  buffer->SetSize(16, 16, TZTKColorFormat::RGBA8);
  pool.Push(std::move(buffer));
  EXPECT_EQ(pool.Count(), 1);
  // Shutting the engine down frees the pooled buffer; LeakSanitizer would report it otherwise.
}
