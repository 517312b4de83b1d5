/*
 * Checks how the layers palette asks its questions and which layer dialogs it hands out, with fake
 * dialogs that give a preset answer and record each message box. The helper turns an answer into a
 * yes or no plus a flag for the contents of a group. It can be asked about a layer directly or
 * about a document, in which case the active layer counts. A second helper, built without layer
 * dialogs, covers a program that has none.
 */
#include "ui/palettes/LayersFrameUnit.DialogsHelper.h"

#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.FakeLayerDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

namespace {

// The document data owns the two layers; FPixel and FGroup merely point into it and are good until
// TearDown.
class LayersDialogHelper : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    FData = std::make_unique<TDocumentData>(QString(), 20, 20, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 100,
                                            false, QString());
    TLayerAccess& layers = FData->Layer();
    layers.NewPixel(QStringLiteral("Ink"), 20, 20, TZTKColorFormat::RGBA8, TColorRGBA8{}, 100, TLayerColor::Default(),
                    TZTKBlendMode::Blend, false, -1);
    // A new layer becomes the active one, so its pointer has to be fetched before the next is
    // added. The group comes last and therefore stays active, which the test on the document's
    // active layer relies on.
    FPixel = layers.Active();
    layers.NewGroup(QStringLiteral("Trees"), TLayerColor::Default(), false, -1);
    FGroup = layers.Active();
  }
  void TearDown() override {
    FData.reset();
    TEngineTest::TearDown();
  }

  std::shared_ptr<TFakeDialogs> FDialogs = std::make_shared<TFakeDialogs>();
  // Marks every text it translates, so that the name is seen to be put in afterwards.
  std::shared_ptr<TStandInLocalization> FLocalization =
      std::make_shared<TStandInLocalization>([](const QString& text) { return QStringLiteral("~") + text; });
  // Both helpers are built from FDialogs and FLocalization, and members are initialised in the
  // order of declaration, so they must stay below those two.
  TLayersDialogHelper FHelper{FDialogs, FLocalization, {std::make_shared<TFakeLayerDialogs>()}};
  // The same without the layer dialogs.
  TLayersDialogHelper FWithoutDialogs{FDialogs, FLocalization, {}};
  std::unique_ptr<TDocumentData> FData;
  TPixelLayer* FPixel = nullptr;
  TPixelLayer* FGroup = nullptr;
};

TEST_F(LayersDialogHelper, AsksBeforeDeletingAndReportsTheAnswer) {
  struct TCase {
    const char* Name;
    bool Group;
    int Answer;
    bool Delete, DeleteGrouped;
  };
  // The same answer means different things: No still removes a group, leaving its contents, but
  // keeps a plain layer. For a plain layer the grouped flag is false whatever the answer.
  const TCase cases[] = {
      {"group, yes: with its contents", true, ModalResult::Yes, true, true},
      {"group, no: the group only", true, ModalResult::No, true, false},
      {"group, cancel: nothing", true, ModalResult::Cancel, false, false},
      {"layer, yes", false, ModalResult::Yes, true, false},
      {"layer, no", false, ModalResult::No, false, false},
      {"layer, closed otherwise", false, ModalResult::Close, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FDialogs->OwnAnswer = c.Answer;
    // Starts as true so that the rows expecting false prove that the helper writes the flag
    // itself.
    bool deleteGrouped = true;
    EXPECT_EQ(FHelper.DeleteLayer(c.Group ? *FGroup : *FPixel, deleteGrouped), c.Delete);
    EXPECT_EQ(deleteGrouped, c.DeleteGrouped);
  }
}

TEST_F(LayersDialogHelper, AsksWithTheTranslatedTextsAndButtons) {
  std::vector<TOVTMsgDlgButtons> buttons;
  // Collects the button sets in the order of asking, so they can be matched to the boxes by index.
  FDialogs->OwnButtons = [&](const TOVTMsgDlgButtons& asked) { buttons.push_back(asked); };
  bool deleteGrouped = false;
  FHelper.DeleteLayer(*FGroup, deleteGrouped);
  FHelper.DeleteLayer(*FPixel, deleteGrouped);
  FHelper.ApplyImpasto();
  const auto boxes = FDialogs->Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  // The mark stands at the front and not before the name: the text is translated with its
  // placeholder still in it, and the name goes in afterwards. Filling in the name first would make
  // a text no translation table could hold.
  EXPECT_EQ(boxes[0].Message, QStringLiteral("~Delete the layer group \"Trees\" and its contents or delete only the group?"));
  EXPECT_EQ(boxes[1].Message, QStringLiteral("~Delete the layer \"Ink\" ?"));
  EXPECT_EQ(boxes[2].Message, QStringLiteral("~Apply impasto effect before deleting it?"));
  for (const auto& box : boxes) {
    EXPECT_EQ(box.OwnType, TOVTMsgDlgType::Confirmation);
  }
  ASSERT_EQ(buttons.size(), 3u);
  // The group question needs Cancel because both Yes and No delete something there. For the other
  // two, No is already the way out.
  EXPECT_EQ(buttons[0].Bits(), (TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No, TOVTMsgDlgBtn::Cancel}).Bits());
  EXPECT_EQ(buttons[1].Bits(), (TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No}).Bits());
  EXPECT_EQ(buttons[2].Bits(), (TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No}).Bits());
}

TEST_F(LayersDialogHelper, AppliesImpastoOnlyForYes) {
  FDialogs->OwnAnswer = ModalResult::Yes;
  EXPECT_TRUE(FHelper.ApplyImpasto());
  FDialogs->OwnAnswer = ModalResult::No;
  // Impasto is applied on a plain Yes; closing the box counts the same as No.
  EXPECT_FALSE(FHelper.ApplyImpasto());
  FDialogs->OwnAnswer = ModalResult::Close;
  EXPECT_FALSE(FHelper.ApplyImpasto());
}

TEST_F(LayersDialogHelper, ChoosesThePropertiesDialogByTheLayersKind) {
  EXPECT_EQ(FakeLayerDialogKind(FHelper.LayerPropertiesDialog(FGroup)), TLayerDialogKind::LayerGroupProperties);
  EXPECT_EQ(FakeLayerDialogKind(FHelper.LayerPropertiesDialog(FPixel)), TLayerDialogKind::LayerProperties);
  // No layer gives no dialog, and the call must not read through the pointer.
  EXPECT_FALSE(FHelper.LayerPropertiesDialog(static_cast<const TPixelLayer*>(nullptr)));
}

TEST_F(LayersDialogHelper, GivesEachLayerDialogOnlyWhenTheProgramHasThem) {
  for (TLayerDialogKind kind : {TLayerDialogKind::DuplicateLayer, TLayerDialogKind::NewPixelLayer,
                                TLayerDialogKind::NewGroupLayer, TLayerDialogKind::BackgroundToLayer,
                                TLayerDialogKind::LayerProperties, TLayerDialogKind::LayerGroupProperties}) {
    SCOPED_TRACE(int(kind));
    EXPECT_EQ(FakeLayerDialogKind(FHelper.LayerDialog(kind)), kind);
    // An empty result tells the caller that this program has no such dialog, so callers must test
    // it before use.
    EXPECT_FALSE(FWithoutDialogs.LayerDialog(kind));
  }
  EXPECT_FALSE(FWithoutDialogs.LayerPropertiesDialog(FPixel));
  EXPECT_FALSE(FWithoutDialogs.LayerPropertiesDialog(FGroup));
}

TEST_F(LayersDialogHelper, WorksOnTheDocumentsActiveLayer) {
  // The document is given a bare pointer; the fixture keeps ownership of the data.
  const auto document = std::make_shared<TDataDocument>(1, FData.get());
  const auto empty = std::make_shared<TDataDocument>(2, static_cast<TDocumentData*>(nullptr));
  FDialogs->OwnAnswer = ModalResult::Yes;
  bool deleteGrouped = false;
  // The active layer is the group, so Yes also sets the flag for its contents.
  EXPECT_TRUE(FHelper.DeleteLayer(document, deleteGrouped));
  EXPECT_TRUE(deleteGrouped);
  // A document without data and a null document both answer no. The flag, true until here, must
  // come back as false, or a caller could act on the previous answer.
  EXPECT_FALSE(FHelper.DeleteLayer(empty, deleteGrouped));
  EXPECT_FALSE(FHelper.DeleteLayer(std::shared_ptr<IDocument>(), deleteGrouped));
  EXPECT_FALSE(deleteGrouped);
  EXPECT_TRUE(FHelper.LayerPropertiesDialog(document));
  EXPECT_FALSE(FHelper.LayerPropertiesDialog(empty));
  // One box for the one real layer: the two empty cases returned without asking.
  EXPECT_EQ(FDialogs->Boxes().size(), 1u);
}

} // namespace
