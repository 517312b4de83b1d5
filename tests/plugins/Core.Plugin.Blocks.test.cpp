/*
 * Tests the table from block ids to pointers, whose entries may name the library that owns them,
 * so that a library's blocks can be removed together.
 */
#include "plugins/Core.Plugin.Blocks.h"

#include <gtest/gtest.h>

TEST(PluginBlocks, FirstRegistrationOfAnIdWins) {
  TPluginBlocks blocks;
  int first = 0, second = 0;
  EXPECT_EQ(blocks.GetBlockPtr(1000), nullptr);
  EXPECT_TRUE(blocks.Add(1000, &first));
  EXPECT_FALSE(blocks.Add(1000, &second));
  EXPECT_EQ(blocks.GetBlockPtr(1000), &first);
  EXPECT_TRUE(blocks.Contains(1000));
  blocks.Clear();
  EXPECT_FALSE(blocks.Contains(1000));
}

TEST(PluginBlocks, RemovesOnlyTheBlocksOfTheGivenLibrary) {
  TPluginBlocks blocks;
  int a = 0, b = 0, c = 0, host = 0;
  int libraryA = 0, libraryB = 0;
  // Registered without an owner, so removal by library, even with nullptr, must leave it alone.
  blocks.Add(1000, &host);
  blocks.Add(5000, &a, &libraryA);
  blocks.Add(5001, &b, &libraryB);
  blocks.Add(5002, &c, &libraryA);
  EXPECT_EQ(blocks.RemoveOwnedBy(&libraryA), (std::vector<int32_t>{5000, 5002}));
  EXPECT_EQ(blocks.GetBlockPtr(5000), nullptr);
  EXPECT_EQ(blocks.GetBlockPtr(5001), &b);
  EXPECT_TRUE(blocks.RemoveOwnedBy(nullptr).empty());
  EXPECT_EQ(blocks.GetBlockPtr(1000), &host);
}
