/*
 * Exercises TMenuCommandStatus over fake documents, interaction and dialogs. The flags are a
 * snapshot taken by Update from the open document, its current layer and the main menu's lock, so
 * a test changes the fakes, calls Update and then reads. TextRasterized works apart from this: it
 * is called without an Update and may put a question to the user through the dialogs.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Status.h"

#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "core/Core.Translation.Hash.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <array>

namespace {

// Keeps one counter per interaction. Two blocks of MainMenu take its counter to 2, and it reads as
// blocked until two unblocks have brought it back to 0.
class TCountingInteraction : public IUserInteraction {
public:
  void Block(TInteractions interactions) override { Change(interactions, +1); }
  // The exceptions are dropped, so a block with exceptions counts like a plain one.
  void Block(TInteractions interactions, const TBlockExceptions&) override { Block(interactions); }
  void Unblock(TInteractions interactions) override { Change(interactions, -1); }
  bool IsBlocked(TInteraction interaction) override { return FCounts[size_t(interaction)] > 0; }

private:
  // Blocks and unblocks have to be paired: an Unblock too many takes the counter to -1, and the
  // next Block then brings it to 0, which still reads as unblocked.
  void Change(TInteractions interactions, int delta) {
    for (int32_t i = 0; i < InteractionCount; ++i) {
      if (interactions.Contains(TInteraction(i)))
        FCounts[size_t(i)] += delta;
    }
  }
  std::array<int, InteractionCount> FCounts{};
};

struct MenuCommandStatus : TEngineTest {
  void TearDown() override {
    // The documents have to go before the engine fixture is torn down; left to the destructor of
    // this struct, they would outlive that step.
    Documents->Documents.clear();
    TEngineTest::TearDown();
  }
  // The new document owns the data, so the returned reference holds only as long as that document
  // lives. Clearing the list of documents may end it.
  TDocumentData& Open() {
    auto data = std::make_unique<TDocumentData>(QStringLiteral("a.vmd"), 16, 16, 72, TZTKColorMode::RGB8, false,
                                                QString());
    data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    // Taken before the move below, which leaves data null.
    TDocumentData& result = *data;
    Documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
    return result;
  }

  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<TCountingInteraction> Interaction = std::make_shared<TCountingInteraction>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  // Has to stay below the three fakes: members are initialised in the order of their declaration,
  // and this one is built from them.
  TMenuCommandStatus Status{Documents, Interaction, Dialogs, std::make_shared<TStandInLocalization>()};
};

// Every flag, by name, as the status answers it now.
std::vector<std::pair<const char*, bool>> Flags(TMenuCommandStatus& s) {
  return {{"HasDocument", s.HasDocument()},         {"HasLayer", s.HasLayer()},
          {"HasSelection", s.HasSelection()},       {"HasImpasto", s.HasImpasto()},
          {"IsProtected", s.IsProtected()},         {"HasLayerBackground", s.HasLayerBackground()},
          {"IsLayerBackground", s.IsLayerBackground()}, {"IsLayerPixel", s.IsLayerPixel()},
          {"IsLayerGroup", s.IsLayerGroup()},       {"IsLayerText", s.IsLayerText()},
          {"IsLayerVisible", s.IsLayerVisible()},   {"IsLayerImpasto", s.IsLayerImpasto()},
          {"IsLayerGrouped", s.IsLayerGrouped()},   {"IsLayerEmpty", s.IsLayerEmpty()}};
}

void ExpectNoDocument(TMenuCommandStatus& status) {
  // The comparison gives the expected value itself: true for IsLayerEmpty, false for the other
  // flags. It goes through std::string because comparing two const char* would compare addresses.
  for (const auto& [name, value] : Flags(status))
    EXPECT_EQ(value, std::string(name) == "IsLayerEmpty") << name;
  EXPECT_EQ(status.DocumentData(), nullptr);
  EXPECT_EQ(status.Layer(), nullptr);
  EXPECT_EQ(status.GroupLayer(), nullptr);
  EXPECT_EQ(status.TextLayer(), nullptr);
}

} // namespace

TEST_F(MenuCommandStatus, WithoutADocumentOnlyIsLayerEmptyHolds) {
  Status.Update();
  ExpectNoDocument(Status);
  EXPECT_TRUE(Status.IsUnlocked());
  EXPECT_EQ(Status.TranslateSource(), SuperFastHash(QStringLiteral("MainForm")));
  EXPECT_EQ(Status.Documents(), Documents);
}

TEST_F(MenuCommandStatus, EveryUpdateWritesEveryFlag) {
  TDocumentData& data = Open();
  // The mask and the protection make HasSelection and IsProtected turn true, so that both have
  // something to fall back from once the document is gone.
  data.Selection().CreateMask(TRect{1, 1, 5, 5}, TColorGray16(32768));
  ASSERT_TRUE(data.Events().Protection().ProtectFull());
  Status.Update();
  EXPECT_TRUE(Status.HasDocument());
  EXPECT_EQ(Status.DocumentData(), &data);
  EXPECT_TRUE(Status.HasSelection());
  EXPECT_TRUE(Status.IsProtected());
  EXPECT_TRUE(Status.IsLayerBackground());
  EXPECT_TRUE(Status.HasLayerBackground());
  EXPECT_TRUE(Status.IsLayerPixel());
  EXPECT_TRUE(Status.IsLayerVisible());
  EXPECT_FALSE(Status.IsLayerEmpty());
  Documents->Documents.clear();
  // Until the next Update the old answers stay.
  EXPECT_TRUE(Status.HasDocument());
  Status.Update();
  // Unlike in the test above, the status has held true flags by now, so a flag that Update left
  // unwritten would show up here.
  ExpectNoDocument(Status);
}

TEST_F(MenuCommandStatus, NestedBlocksLockUntilTheLastIsReleased) {
  Interaction->Block({TInteraction::MainMenu});
  // MainMenu now stands at 2. The first unblock leaves 1 and the menu locked, the second leaves 0
  // and frees it, hence false and then true in the loop. Palettes is still blocked at that point
  // and must not count.
  Interaction->Block({TInteraction::MainMenu, TInteraction::Palettes});
  for (bool unlockedAfter : {false, true}) {
    Status.Update();
    EXPECT_FALSE(Status.IsUnlocked());
    Interaction->Unblock({TInteraction::MainMenu});
    Status.Update();
    EXPECT_EQ(Status.IsUnlocked(), unlockedAfter);
  }
  // A block of Application without MainMenu does not lock the menu commands.
  Interaction->Block({TInteraction::Application});
  Status.Update();
  EXPECT_TRUE(Status.IsUnlocked());
}

TEST_F(MenuCommandStatus, TextAndGroupLayersAreTold) {
  TDocumentData& data = Open();
  data.Layer().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
  Status.Update();
  EXPECT_TRUE(Status.IsLayerText());
  EXPECT_NE(Status.TextLayer(), nullptr);
  EXPECT_EQ(Status.GroupLayer(), nullptr);
  EXPECT_FALSE(Status.IsLayerPixel());
  // IsLayerBackground is about the current layer, which is the new text, while HasLayerBackground
  // is about the document, where the background made by Open is still present.
  EXPECT_FALSE(Status.IsLayerBackground());
  EXPECT_TRUE(Status.HasLayerBackground());
  data.Layer().NewGroup(QStringLiteral("Group"), {}, false, -1);
  Status.Update();
  EXPECT_TRUE(Status.IsLayerGroup());
  EXPECT_NE(Status.GroupLayer(), nullptr);
  EXPECT_EQ(Status.TextLayer(), nullptr);
  EXPECT_FALSE(Status.IsLayerText());
}

TEST_F(MenuCommandStatus, TextRasterizedAsksOnlyForTextLayers) {
  EXPECT_TRUE(Status.TextRasterized());
  TDocumentData& data = Open();
  EXPECT_TRUE(Status.TextRasterized());
  // Neither the missing document nor the document with just a background gave a reason to ask, so
  // both calls answered true without a box.
  EXPECT_TRUE(Dialogs->Boxes().empty());
  data.Layer().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
  Dialogs->PlatformAnswer = ModalResult::No;
  EXPECT_FALSE(Status.TextRasterized());
  Dialogs->PlatformAnswer = ModalResult::Yes;
  EXPECT_TRUE(Status.TextRasterized());
  // Two boxes for two calls: after No the text layer is still there, so the second call has to ask
  // again.
  const std::vector<TFakeDialogs::TBox> boxes = Dialogs->Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].Message, QStringLiteral("All text layers must be rasterized before proceeding. The text will no "
                                             "longer be editable. Rasterize all text?"));
  EXPECT_EQ(boxes[0].Type, TMsgDlgType::Warning);
  EXPECT_EQ(boxes[0].Buttons, (TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No}));
}
