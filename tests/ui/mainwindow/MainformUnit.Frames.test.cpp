/*
 * Checks how TFrames carries updates to the palettes, both from direct calls and from messages it
 * follows once initialised. One fake stands behind the five palette interfaces and writes its
 * calls into a single list, so the tests can compare the order across palettes. Services come from
 * a container that SetUp fills, and documents are put straight into the fake document list.
 * Initialize must run before an update or message has an effect.
 */
#include "ui/mainwindow/MainformUnit.Frames.h"

#include "tests/engine/ZTK.EngineTest.h"
#include "commands/Velmira.Command.ApplyFilter.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QStringList>

namespace {

class TPalettes : public ILayersFrame, public IHistoryFrame, public ISelectionsFrame, public IInfoFrame,
                  public INavigatorFrame {
public:
  // Layers, history and selections all arrive in this one method, so the log tells them apart just
  // by ID and order. The options are logged as bits: AllItems is 1, SelectedItem 2, AllPreviews 4
  // and SelectedPreview 8. The row and preview of one layer thus give 2 + 8 = 10.
  void Update(int32_t selectedItem, TFrameUpdateOptions options) override {
    Calls << QStringLiteral("Update %1 %2").arg(selectedItem).arg(options.Bits());
  }
  void UpdatePosition(bool show, int32_t x, int32_t y) override {
    Calls << QStringLiteral("Position %1 %2 %3").arg(show).arg(x).arg(y);
  }
  void UpdateColor(bool show, int32_t x, int32_t y) override {
    Calls << QStringLiteral("Color %1 %2 %3").arg(show).arg(x).arg(y);
  }
  void UpdateColor(bool show, TColorRGB8 color) override {
    // Red alone is logged, as a number. TColorRGB8{0, 0, 9} comes out as #9, so red is the third
    // value in the braces.
    Calls << QStringLiteral("Color %1 #%2").arg(show).arg(int(color.R));
  }
  void UpdateSelection(bool show, int32_t x, int32_t y) override {
    Calls << QStringLiteral("Selection %1 %2 %3").arg(show).arg(x).arg(y);
  }
  void UpdateSize() override { Calls << QStringLiteral("Size"); }
  void UpdatePreview(int32_t id) override { Calls << QStringLiteral("Preview %1").arg(id); }
  void UpdateViewBox(int32_t id) override { Calls << QStringLiteral("ViewBox %1").arg(id); }
  void Reset(int32_t id) override { Calls << QStringLiteral("Reset %1").arg(id); }
  void Enable(bool value) override { Calls << QStringLiteral("Enable %1").arg(value); }
  QStringList Calls;
};

// The members are destroyed in reverse order, so FFrames goes first, while the messenger and the
// palettes still exist.
class Frames : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    FContainer.RegisterInstance<IDocuments>(FDocuments);
    FContainer.RegisterInstance<IMessenger>(FMessenger);
    // The same object is registered under five interfaces, which is what brings the calls together
    // in one list.
    FContainer.RegisterInstance<ILayersFrame>(FPalettes);
    FContainer.RegisterInstance<IHistoryFrame>(FPalettes);
    FContainer.RegisterInstance<ISelectionsFrame>(FPalettes);
    FContainer.RegisterInstance<IInfoFrame>(FPalettes);
    FContainer.RegisterInstance<INavigatorFrame>(FPalettes);
    FContainer.Build();
  }
  // The documents go before the engine that holds their pixels.
  void TearDown() override {
    FDocuments->Documents.clear();
    TEngineTest::TearDown();
  }
  // An open active document with one background layer; its ID is 4.
  TDocumentData& OpenDocument() {
    auto data = std::make_unique<TDocumentData>(QString(), 8, 8, 72, TZTKColorMode::RGB8, false, QString());
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, {});
    // The reference is taken before the pointer is moved. It stays valid because the move hands
    // over ownership and leaves the document data where it is.
    TDocumentData& opened = *data;
    FDocuments->Documents.push_back(std::make_shared<TDataDocument>(4, std::move(data)));
    return opened;
  }
  // The message carries the address of the data, which lets the receiver tell the active document
  // from another one.
  void Publish(const TDocumentData& data, const TDocumentChanges& changes) {
    FMessenger->SendMessage(nullptr, TDocumentChangedMessage(&data, changes));
  }

  TContainer FContainer;
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TDataDocuments> FDocuments = std::make_shared<TDataDocuments>();
  std::shared_ptr<TPalettes> FPalettes = std::make_shared<TPalettes>();
  // Constructed while the container is still empty, since SetUp fills it later. The constructor
  // therefore can't resolve a service; that has to wait for Initialize.
  TFrames FFrames{FContainer};
};

// The container is already complete here, so the missing Initialize is the one thing that keeps
// the calls from the palettes.
TEST_F(Frames, ReachesNoPaletteBeforeItIsInitialised) {
  FFrames.UpdateLayers(5, TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  FFrames.UpdateInfo(TFrameInfoUpdateOptions{TFrameInfoUpdateOption::Size}, 1, 2);
  FFrames.UpdateNavigator(1, TFrameNavigatorUpdateOptions{TFrameNavigatorUpdateOption::Reset});
  EXPECT_TRUE(FPalettes->Calls.isEmpty());
}

TEST_F(Frames, WithoutADocumentTheSelectedItemIsMinusOne) {
  FFrames.Initialize();
  FFrames.UpdateLayers(TFrameUpdateOptions{TFrameUpdateOption::SelectedItem});
  FFrames.UpdateSelections(TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  FFrames.UpdateHistory(TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  // Without an ID of its own this call needs an active document. There is none, so no Reset
  // appears in the expected list, while the three calls above still go out with -1.
  FFrames.UpdateNavigator(TFrameNavigatorUpdateOptions{TFrameNavigatorUpdateOption::Reset});
  EXPECT_EQ(FPalettes->Calls, (QStringList{QStringLiteral("Update -1 2"), QStringLiteral("Update -1 1"),
                                           QStringLiteral("Update -1 1")}));
}

TEST_F(Frames, TheActiveDocumentGivesItsLayerAndNoSavedSelection) {
  FFrames.Initialize();
  auto data = std::make_unique<TDocumentData>(QString(), 8, 8, 72, TZTKColorMode::RGB8, false, QString());
  // The next line uses the active layer, so the test has to stop if the background could not be
  // made.
  ASSERT_TRUE(data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, {}));
  // Read now, because data is empty after the move below.
  const int32_t layerID = data->Layer().Active()->ID();
  FDocuments->Documents.push_back(std::make_shared<TDataDocument>(4, std::move(data)));
  FFrames.UpdateLayers(TFrameUpdateOptions{TFrameUpdateOption::SelectedItem});
  FFrames.UpdateSelections(TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  EXPECT_EQ(FPalettes->Calls, (QStringList{QStringLiteral("Update %1 2").arg(layerID), QStringLiteral("Update -1 1")}));
}

TEST_F(Frames, PassesInfoAndNavigatorOptionsInTheirOrder) {
  FFrames.Initialize();
  // The options are listed backwards on purpose of the check: the calls must come in a fixed
  // order, not in the order given. Show makes no call of its own but becomes the first argument, 1
  // here and 0 in the next call, which leaves it out.
  FFrames.UpdateInfo(TFrameInfoUpdateOptions{TFrameInfoUpdateOption::Size, TFrameInfoUpdateOption::Selection,
                                             TFrameInfoUpdateOption::Color, TFrameInfoUpdateOption::Position,
                                             TFrameInfoUpdateOption::Show},
                     3, 4);
  FFrames.UpdateInfo(TFrameInfoUpdateOptions{TFrameInfoUpdateOption::Color}, TColorRGB8{0, 0, 9});
  // Both Enable and Disable are asked for. Enable goes first, so the palette ends up disabled, and
  // the reset, view box and preview follow after that.
  FFrames.UpdateNavigator(7, TFrameNavigatorUpdateOptions{
                                 TFrameNavigatorUpdateOption::Preview, TFrameNavigatorUpdateOption::ViewBox,
                                 TFrameNavigatorUpdateOption::Reset, TFrameNavigatorUpdateOption::Disable,
                                 TFrameNavigatorUpdateOption::Enable});
  EXPECT_EQ(FPalettes->Calls,
            (QStringList{"Position 1 3 4", "Color 1 3 4", "Selection 1 3 4", "Size", "Color 0 #9", "Enable 1",
                         "Enable 0", "Reset 7", "ViewBox 7", "Preview 7"}));
}

TEST_F(Frames, RefreshesThePalettesFromTheActiveDocumentsPublishedChanges) {
  FFrames.Initialize();
  TDocumentData& data = OpenDocument();
  const int32_t layerID = data.Layer().Active()->ID();
  TDocumentChanges stroke;
  stroke.Include(TDocumentChange::LayerPixels, layerID);
  stroke.Include(TDocumentChange::History);
  // One message reaches three palettes. The navigator is given the document's ID 4, not the ID of
  // the layer that changed.
  Publish(data, stroke);
  // The layer's row and preview, all history entries, the navigator's preview.
  EXPECT_EQ(FPalettes->Calls, (QStringList{QStringLiteral("Update %1 10").arg(layerID), QStringLiteral("Update -1 1"),
                                           QStringLiteral("Preview 4")}));

  FPalettes->Calls.clear();
  // The info palette comes first, then layers and selections with 1 + 4 = 5 for all items and all
  // previews. History and navigator stay silent, as the set holds neither a history change nor
  // changed pixels of a layer.
  TDocumentChanges size;
  size.Include(TDocumentChange::Size);
  Publish(data, size);
  EXPECT_EQ(FPalettes->Calls, (QStringList{QStringLiteral("Size"), QStringLiteral("Update %1 5").arg(layerID),
                                           QStringLiteral("Update -1 5")}));
}

TEST_F(Frames, IgnoresTheChangesOfADocumentThePalettesDoNotShow) {
  FFrames.Initialize();
  OpenDocument();
  // This document is not in the list of open ones. A history change would refresh the history
  // palette if it came from the active document, so an empty log shows that the sender's data was
  // compared.
  TDocumentData other(QString(), 8, 8, 72, TZTKColorMode::RGB8, false, QString());
  TDocumentChanges changes;
  changes.Include(TDocumentChange::History);
  Publish(other, changes);
  EXPECT_TRUE(FPalettes->Calls.isEmpty());
}

TEST_F(Frames, ShowsTheActiveDocumentAnewAfterAFailedCommand) {
  FFrames.Initialize();
  const int32_t layerID = OpenDocument().Layer().Active()->ID();
  // The message names the document but no changes, so 5 stands for a full refresh of the layers
  // and 1 for one of the history.
  FMessenger->SendMessage(nullptr, TDocumentsRefreshMessage(4));
  // All items with all previews, then all history entries.
  EXPECT_EQ(FPalettes->Calls, (QStringList{QStringLiteral("Update %1 5").arg(layerID), QStringLiteral("Update -1 1")}));
}

TEST_F(Frames, TheNavigatorFollowsTheActiveDocumentAndRestsWhileAFilterRuns) {
  FFrames.Initialize();
  // These two changes, to and from no document, give one ViewBox and one Preview between them.
  // Document 6 is not in the list, so its ID comes from the message itself.
  FMessenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(NoDocumentID, 6));
  FMessenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(6, NoDocumentID));
  // The document goes straight into the list and no message is sent, so this step adds no call to
  // the log.
  OpenDocument();
  FMessenger->SendMessage(nullptr, TApplyFilterRunningMessage(true));
  FMessenger->SendMessage(nullptr, TApplyFilterRunningMessage(false));
  EXPECT_EQ(FPalettes->Calls, (QStringList{"ViewBox 6", "Preview 6", "Enable 0", "Enable 1"}));
}

TEST_F(Frames, FollowsNoMessageBeforeItIsInitialisedAndStopsWhenItGoes) {
  {
    // A second TFrames in its own scope, so that its end can be tested. The fixture's FFrames is
    // not initialised here and adds no calls.
    TFrames frames(FContainer);
    OpenDocument();
    FMessenger->SendMessage(nullptr, TDocumentsRefreshMessage(4));
    EXPECT_TRUE(FPalettes->Calls.isEmpty());
    frames.Initialize();
    // Initialising twice must not subscribe twice. One refresh makes two calls, so a double
    // subscription would give four.
    frames.Initialize();
    FMessenger->SendMessage(nullptr, TDocumentsRefreshMessage(4));
    EXPECT_EQ(FPalettes->Calls.size(), 2);
  }
  FPalettes->Calls.clear();
  // The subscription has to end with the object; otherwise this message would call into one that
  // no longer exists.
  FMessenger->SendMessage(nullptr, TDocumentsRefreshMessage(4));
  EXPECT_TRUE(FPalettes->Calls.isEmpty());
}

} // namespace
