#include "plugins/blocks/Velmira.PluginHost.FileOpenSaveBlockBlock.h"

#include "tests/plugins/PluginHostTestKit.h"

using PluginFileOpenSaveBlock = TPluginHostTest;

TEST_F(PluginFileOpenSaveBlock, FileNameOfTheRunningCallOnly) {
  auto& block = *static_cast<TPluginFileOpenSaveBlock*>(FFileBlock->BlockPtr());
  EXPECT_EQ(FFileBlock->BlockId(), 1011);
  EXPECT_EQ(block.BlockVersion, 1);
  EXPECT_EQ(block.GetFileName(), nullptr);
  FSession->Setup(TPluginHostCall{"tph.reader", {}, QStringLiteral("/pictures/Ünïcode.png"), {}, {}, nullptr});
  FFileBlock->Initialize(FSession);
  EXPECT_EQ(Text(block.GetFileName()), QStringLiteral("/pictures/Ünïcode.png"));
  EXPECT_EQ(block.GetOptions(), 0);
  FFileBlock->Clear();
  EXPECT_EQ(block.GetFileName(), nullptr);
}
