#include "plugins/blocks/Velmira.PluginHost.LanguageBlock.h"

#include "tests/plugins/PluginHostTestKit.h"

#include <random>
#include <thread>

namespace {

class PluginLanguageBlock : public TPluginHostTest {
protected:
  TPluginLanguageBlock& Block() { return *static_cast<TPluginLanguageBlock*>(FLanguageBlock->BlockPtr()); }
};

}  // namespace

TEST_F(PluginLanguageBlock, RecordAndTranslations) {
  FLanguageBlock->Initialize(FSession);
  EXPECT_EQ(FLanguageBlock->BlockId(), 1004);
  EXPECT_EQ(Block().BlockVersion, 2);
  EXPECT_EQ(Block().CurrentID, 1036);
  const int32_t index = FStrings->Index();
  EXPECT_EQ(Block().Translate(nullptr), nullptr);
  EXPECT_EQ(Block().TranslateEx(nullptr, 3), nullptr);
  EXPECT_EQ(FStrings->Index(), index);
  EXPECT_EQ(Text(Block().Translate("Größe")), QString::fromUtf8("fr:Größe"));
  EXPECT_EQ(Text(Block().TranslateEx("Size", 3)), "s3:Size");
  EXPECT_EQ(Block().SetDefaultSource(5), 0);
  EXPECT_EQ(Text(Block().Translate("Size")), "s5:Size");
  // The next call starts from the program's own texts again.
  FLanguageBlock->Initialize(FSession);
  EXPECT_EQ(FLanguageBlock->DefaultSource(), 0u);
  EXPECT_EQ(Text(Block().Translate("Size")), "fr:Size");
}

TEST_F(PluginLanguageBlock, GarbageTextsAreSafe) {
  FLanguageBlock->Initialize(FSession);
  std::string tooLong(70000, 'a');
  EXPECT_EQ(Block().Translate(tooLong.c_str()), nullptr);
  EXPECT_TRUE(Logged(FLog, "{TPluginLanguageBlock} TranslateEx"));
  std::mt19937 random(1215);
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 64, '\0');
    for (char& c : text)
      c = static_cast<char>(1 + random() % 255);  // invalid UTF-8 included
    EXPECT_NE(Block().TranslateEx(text.c_str(), random()), nullptr);
  }
}

using PluginLanguageBlockStress = PluginLanguageBlock;

TEST_F(PluginLanguageBlockStress, TenThousandTextsFromSeveralThreads) {
  FLanguageBlock->Initialize(FSession);
  std::vector<std::thread> threads;
  std::atomic<int32_t> nulls{0};
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 1250; ++i)
        if (!Block().TranslateEx(t % 2 ? "Open" : "Save", static_cast<uint32_t>(t)))
          ++nulls;
    });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(nulls, 0);
  for (int32_t slot = 0; slot < PluginStringBufferSlots; ++slot)
    EXPECT_NE(FStrings->Slot(slot), nullptr) << slot;
}
