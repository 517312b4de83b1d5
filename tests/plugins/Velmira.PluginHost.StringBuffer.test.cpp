/*
 * Checks the ring of 500 text slots that keeps strings alive for plug-ins, first slot by slot and
 * then under load from several threads.
 */
#include "plugins/Velmira.PluginHost.StringBuffer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(PluginHostStringBuffer, SlotsRunFromOneRoundToZero) {
  TPluginHostStringBuffer buffer;
  const char16_t* first = buffer.New(QStringLiteral("first"));
  EXPECT_EQ(buffer.Slot(1), first);
  EXPECT_EQ(QString::fromUtf16(first), "first");
  // Texts 2 to 499 fill the slots with those numbers. The 500th then lands in slot 0, and the
  // 501st overwrites slot 1.
  for (int i = 2; i <= 499; ++i)
    buffer.New(QString::number(i));
  EXPECT_EQ(buffer.Index(), 499);
  const char16_t* last = buffer.New(QStringLiteral("500th"));
  EXPECT_EQ(buffer.Slot(0), last);
  EXPECT_EQ(buffer.Index(), 0);
  EXPECT_EQ(QString::fromUtf16(buffer.Slot(1)), "first");
  buffer.New(QStringLiteral("501st"));
  EXPECT_EQ(QString::fromUtf16(buffer.Slot(1)), "501st");
  EXPECT_EQ(buffer.Slot(500), nullptr);
  EXPECT_EQ(buffer.Slot(-1), nullptr);

  buffer.Clear();
  EXPECT_EQ(buffer.Slot(1), nullptr);
  EXPECT_EQ(buffer.Index(), 0);
  // An empty text still takes a slot and holds just the terminator, unlike an unused slot, which
  // is null.
  buffer.New(QString());
  ASSERT_NE(buffer.Slot(1), nullptr);
  EXPECT_EQ(buffer.Slot(1)[0], 0);
}

TEST(PluginHostStringBufferStress, TenThousandTextsFromEightThreads) {
  TPluginHostStringBuffer buffer;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&buffer, t] {
      for (int i = 0; i < 1250; ++i)
        buffer.New(QStringLiteral("text %1 of thread %2").arg(i).arg(t));
    });
  for (std::thread& thread : threads)
    thread.join();
  // 8 threads x 1250 texts make 10000, or 20 full rounds of 500, so the index is back at 0. A lost
  // step would leave another index.
  EXPECT_EQ(buffer.Index(), 10000 % PluginStringBufferSlots);
  for (int32_t slot = 0; slot < PluginStringBufferSlots; ++slot)
    EXPECT_TRUE(QString::fromUtf16(buffer.Slot(slot)).startsWith("text ")) << slot;
}
