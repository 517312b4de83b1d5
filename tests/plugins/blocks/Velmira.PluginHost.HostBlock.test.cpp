#include "plugins/blocks/Velmira.PluginHost.HostBlock.h"

#include "tests/plugins/PluginHostTestKit.h"

#include <random>
#include <thread>

namespace {

class PluginHostBlock : public TPluginHostTest {
protected:
  // A running call of the filter "tph.filter".
  void Call(const QByteArray& name = "tph.filter") {
    FSession->Setup(TPluginHostCall{name, QStringLiteral("Host filter"), {}, {}, {}, nullptr});
    FHostBlock->Initialize(FSession);
  }
  void EndCall() {
    FHostBlock->Clear();
    FSession->Clear();
  }
  TPluginHostBlock& Block() { return FHostBlock->Block(); }
};

}  // namespace

TEST_F(PluginHostBlock, RecordHoldsIdentityVersionAndTileSize) {
  FMainForm->Handle = 0xBEEF;
  Call();
  EXPECT_EQ(sizeof(TPluginHostBlock), 142u);
  EXPECT_EQ(Block().BlockVersion, 4);
  EXPECT_EQ(Block().GetID[0], 'V');
  EXPECT_EQ(Block().GetID[1], 'M');
  EXPECT_EQ(int32_t{Block().GetVersion}, 7080);
  EXPECT_EQ(Block().GetTileSize.Width, 64);
  EXPECT_EQ(Block().GetTileSize.Height, 64);
  EXPECT_EQ(uint64_t{Block().GetHandle}, 0xBEEFu);
  EXPECT_EQ(FHostBlock->BlockId(), 1000);
  EXPECT_EQ(FHostBlock->BlockPtr(), &Block());
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&Block());
  EXPECT_EQ(bytes[4], 'V');
  EXPECT_EQ(bytes[5], 'M');
}

TEST_F(PluginHostBlock, FilterDataRoundTripsUnderTheCallsName) {
  Call();
  uint8_t data[8193];
  std::memset(data, 7, sizeof(data));
  EXPECT_EQ(Block().SetFilterData(data, 16), 0);
  uint8_t back[16] = {};
  EXPECT_EQ(Block().GetFilterData(back, 16), 0);
  EXPECT_EQ(back[15], 7);
  uint8_t untouched[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(Block().GetFilterData(untouched, 8), -2);
  EXPECT_EQ(untouched[0], 1);
  EXPECT_EQ(Block().SetFilterData(data, 8193), -2);
  EXPECT_EQ(Block().SetFilterData(data, 0), -2);
  EXPECT_EQ(Block().SetFilterData(nullptr, 16), -2);
  EXPECT_EQ(Block().GetFilterData(nullptr, 16), -2);
  EXPECT_EQ(Block().SetFilterData(data, 8192), 0);  // replaces the 16 bytes
  EXPECT_EQ(FFilterData->Size("tph.filter"), 8192u);
  EXPECT_EQ(Block().GetFilterData(back, 16), -2);
  EXPECT_EQ(Block().GetFilterData(data, 8192), 0);
}

TEST_F(PluginHostBlock, ProgressOpensOnceAndClosesOnlyWhatItOpened) {
  Call();
  EXPECT_EQ(Block().UpdateProgressBar(nullptr, 10), 0);
  EXPECT_EQ(Block().UpdateProgressBar(nullptr, 60), 0);
  EXPECT_EQ(FProgress->ShowCount, 1);
  EXPECT_EQ(FProgress->Text, "fr:Processing command");
  EXPECT_EQ(FProgress->Steps, 100);
  EXPECT_EQ(FProgress->LastStep, 60);
  EndCall();
  EXPECT_EQ(FProgress->HideCount, 1);

  FProgress->Show("Someone else's", 0);
  Call();
  EXPECT_EQ(Block().UpdateProgressBar(nullptr, 5), 0);
  EndCall();
  EXPECT_EQ(FProgress->HideCount, 1);
  EXPECT_TRUE(FProgress->Visible());
}

TEST_F(PluginHostBlock, PreferencesByKind) {
  FPreferences->SetValue(TPreferencesEntry::BackupBeforeSaving, true);
  FPreferences->SetValue(TPreferencesEntry::LowerCaseFileExtension, false);
  FPreferences->SetValue(TPreferencesEntry::HistoryCount, 40);
  FPreferences->SetValue(TPreferencesEntry::TempDir, QStringLiteral("/tmp"));
  struct TCase {
    int32_t entry, expected;
  } const cases[] = {
      {int32_t(TPreferencesEntry::BackupBeforeSaving), 1},
      {int32_t(TPreferencesEntry::LowerCaseFileExtension), 0},
      {int32_t(TPreferencesEntry::HistoryCount), 40},
      {int32_t(TPreferencesEntry::HistoryCount) + 256, 40},  // only the low 8 bits count
      {int32_t(TPreferencesEntry::TempDir), -4},
      {int32_t(TPreferencesEntry::Style), -4},  // never set: empty
      {255, -1},                                // no such key
      {-1, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(Block().GetPreference(c.entry), c.expected);
  }
}

TEST_F(PluginHostBlock, ColoursAndTheColourDialog) {
  FColors->Foreground = {1, 2, 3};
  FColors->Background = {4, 5, 6};
  EXPECT_EQ(Block().GetFGColor(), (TColorRGB8{1, 2, 3}));
  EXPECT_EQ(Block().GetBGColor(), (TColorRGB8{4, 5, 6}));

  TColorRGB8 color{9, 9, 9};
  FColorDialog->Confirm = false;
  EXPECT_EQ(Block().ShowColorSelector(&color, u"Pick"), -3);
  EXPECT_EQ(color, (TColorRGB8{9, 9, 9}));
  FColorDialog->Confirm = true;
  EXPECT_EQ(Block().ShowColorSelector(&color, u"Pick"), 0);
  EXPECT_EQ(color, FColorDialog->Answer);
  EXPECT_EQ(Block().ShowColorSelector(nullptr, u"Pick"), -2);
  EXPECT_EQ(FColorDialog->Captions, QStringList({"Pick", "Pick"}));
}

TEST_F(PluginHostBlock, FailuresGiveTheDocumentedValues) {
  TPluginHostBlockFactory bare(TPluginHostBlockServices{});
  TPluginHostBlock& block = bare.Block();
  EXPECT_EQ(block.GetFGColor(), (TColorRGB8{0, 0, 0}));
  EXPECT_EQ(block.GetBGColor(), (TColorRGB8{255, 255, 255}));
  EXPECT_EQ(block.GetFullName(), nullptr);
  const TPluginRect rect = block.GetWindowRect();
  EXPECT_EQ(rect.X2, 0);
  EXPECT_EQ(block.GetDpiScaling().X, 1);
  EXPECT_EQ(block.GetDpiScaling().Y, 1);
  EXPECT_EQ(block.GetCursorPos().X, 0);
  EXPECT_EQ(block.GetPreference(6), -1);
  EXPECT_EQ(int32_t{block.GetVersion}, 1000);
  EXPECT_EQ(block.GetMaxDocumentSize().Width, 25000);
  EXPECT_TRUE(Logged(FLog, "{TPluginHostBlock} GetFGColor"));
}

TEST_F(PluginHostBlock, WithoutACallEntriesThatNeedOneFail) {
  EXPECT_EQ(Block().GetFilterName(), nullptr);
  EXPECT_EQ(Block().SetFilterName(u"x"), -1);
  uint8_t data[4] = {};
  EXPECT_EQ(Block().SetFilterData(data, 4), -2);
  EXPECT_EQ(Block().GetFilterData(data, 4), -2);
  EXPECT_EQ(Block().UpdateProgressBar(nullptr, 1), -1);
  EXPECT_EQ(FProgress->ShowCount, 0);
  EXPECT_NE(Block().GetFullName(), nullptr);
}

TEST_F(PluginHostBlock, CaptionNameAndWindow) {
  Call();
  EXPECT_EQ(Text(Block().GetFilterName()), "Host filter");
  EXPECT_EQ(Block().SetFilterName(u"Sharper"), 0);
  EXPECT_EQ(FSession->GetCaption(), "Sharper");
  EXPECT_EQ(Block().SetFilterName(nullptr), 0);
  EXPECT_EQ(FSession->GetCaption(), "");
  EXPECT_EQ(Text(Block().GetFullName()), "Velmira 7.0.8.0");
  EXPECT_EQ(Block().SetCursor(3), -1);
  EXPECT_TRUE(Logged(FLog, "{TPluginHostBlock} SetCursor (Deprecated)"));

  FMainForm->Location = {10, 20, 810, 620};
  const TPluginRect rect = Block().GetWindowRect();
  EXPECT_EQ(rect.X1, 10);
  EXPECT_EQ(rect.Y1, 20);
  EXPECT_EQ(rect.X2, 810);
  EXPECT_EQ(rect.Y2, 620);
  EXPECT_EQ(Block().GetMaxDocumentSize().Height, 25000);
}

TEST_F(PluginHostBlock, ScalingAndPointerRoundHalvesToEven) {
  struct TCase {
    bool known;
    double scale;
    int32_t x, y;
  } const cases[] = {{true, 1.5, 144, 96}, {true, 1.0, 96, 96}, {true, 96.5 / 96, 96, 96}, {false, 2.0, 1, 1}};
  for (const TCase& c : cases) {
    FScreen->Known = c.known;
    FScreen->Scale = c.scale;
    const TPluginPoint scaling = Block().GetDpiScaling();
    EXPECT_EQ(scaling.X, c.x);
    EXPECT_EQ(scaling.Y, c.y);
  }
  FScreen->CursorPos = {10.5, 11.5};
  EXPECT_EQ(Block().GetCursorPos().X, 10);
  EXPECT_EQ(Block().GetCursorPos().Y, 12);
  FScreen->CursorPos = {1e12, 0};
  EXPECT_EQ(Block().GetCursorPos().X, 0);
}

TEST_F(PluginHostBlock, GarbageGetsDefinedAnswers) {
  std::mt19937 random(20261215);
  std::vector<uint8_t> buffer(8192);
  std::u16string text;
  for (int round = 0; round < 4000; ++round) {
    if (round == 2000)
      Call();
    const uint32_t size = random() % 3 == 0 ? random() : random() % 9000;
    void* data = random() % 4 == 0 ? nullptr : buffer.data();
    const uint32_t safeSize = data ? std::min<uint32_t>(size, 8192) : size;
    switch (random() % 6) {
    case 0: {
      const int32_t r = Block().SetFilterData(data, safeSize);
      EXPECT_TRUE(r == 0 || r == -2) << r;
      break;
    }
    case 1: {
      const int32_t r = Block().GetFilterData(data, safeSize);
      EXPECT_TRUE(r == 0 || r == -2) << r;
      break;
    }
    case 2: {
      const int32_t r = Block().GetPreference(static_cast<int32_t>(random()));
      EXPECT_TRUE(r == -1 || r == -4) << r;
      break;
    }
    case 3: {
      text.assign(random() % 40, u'x');
      for (char16_t& c : text)
        c = static_cast<char16_t>(1 + random() % 0xFFFE);
      const int32_t r = Block().SetFilterName(random() % 5 == 0 ? nullptr : text.c_str());
      EXPECT_EQ(r, round >= 2000 ? 0 : -1);
      break;
    }
    case 4: {
      const int32_t r = Block().UpdateProgressBar(data, static_cast<uint8_t>(random()));
      EXPECT_EQ(r, round >= 2000 ? 0 : -1);
      break;
    }
    default:
      EXPECT_EQ(Block().SetCursor(static_cast<int32_t>(random())), -1);
    }
  }
  EndCall();
}

using PluginHostBlockStress = TPluginHostTest;

TEST_F(PluginHostBlockStress, ProgressFromSixteenThreadsOpensTheWindowOnce) {
  FSession->Setup(TPluginHostCall{"tph.filter", {}, {}, {}, {}, nullptr});
  FHostBlock->Initialize(FSession);
  TPluginHostBlock& block = FHostBlock->Block();
  std::vector<std::thread> threads;
  for (int t = 0; t < 16; ++t)
    threads.emplace_back([&block, t] {
      for (int i = 0; i < 200; ++i)
        block.UpdateProgressBar(nullptr, static_cast<uint8_t>((t + i) % 101));
    });
  for (std::thread& thread : threads)
    thread.join();
  FHostBlock->Clear();
  EXPECT_EQ(FProgress->ShowCount, 1);
  EXPECT_EQ(FProgress->UpdateCount, 16 * 200);
  EXPECT_EQ(FProgress->HideCount, 1);
}
