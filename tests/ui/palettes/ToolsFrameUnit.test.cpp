/*
 * Checks the tools palette from both sides: clicks and box handlers must reach the fake services,
 * and messages must show in the buttons and boxes. Most tests prepare the services, build the
 * frame from their container, act, and then read what the services recorded. Pictures for the
 * preset boxes are tested with a preview fake that answers in flat colours and keeps the requests,
 * so size, kind and id can be compared exactly. The last parts cover the conversion of a bitmap to
 * a QImage and a library that changes on a worker thread.
 */
#include "ui/palettes/ToolsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ColorSelector.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.PresetPreview.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"

#include <QGridLayout>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

const QUuid PaperA = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000A}"));
const QUuid PaperB = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000B}"));

// SetUp fills the paper library but does not build the frame. A test can thus still set the active
// tool, unregistered tools or paper values before Make, and the constructor sees them. The frame
// is declared after Services, so it is destroyed first.
class ToolsFrame : public testing::Test {
protected:
  void SetUp() override {
    Services.Paper->Entries = {{PaperA, QStringLiteral("Canvas")}, {PaperB, QStringLiteral("Rough")}};
    Services.Paper->Active = PaperA;
  }
  void Make() { Frame = std::make_unique<TToolsFrame>(Services.Container); }
  void Shortcut(TToolName tool) {
    Services.Messenger->SendMessage(nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Tool, ToolShortcutId(tool)));
  }
  // The tools whose buttons are pressed.
  std::vector<TToolName> Pressed() const {
    std::vector<TToolName> pressed;
    // Walks the enum by number. Some tools have no button and give a null pointer, so that is
    // tested before isChecked.
    for (int i = 0; i < TToolsFrame::ToolCount; ++i)
      if (TOVTTransparentSpeedButton* button = Frame->ToolButton(TToolName(i)); button && button->isChecked())
        pressed.push_back(TToolName(i));
    return pressed;
  }

  TPaletteServices Services;
  std::unique_ptr<TToolsFrame> Frame;
};

TEST_F(ToolsFrame, IsTheToolsBarWithNoToolPressedWithoutAnActiveTool) {
  Make();
  EXPECT_EQ(Frame->ID(), QStringLiteral("tools"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Tools"));
  EXPECT_EQ(Frame->Style(), TOVTDockFrameStyle::ToolBar);
  EXPECT_EQ(Frame->size(), QSize(36, 558));
  EXPECT_TRUE(Pressed().empty());
  EXPECT_EQ(Services.Messenger->Subscribed.front(), MessageClassOf<TToolsActiveChangedMessage>());
  // Pins the number of subscriptions, and the line before it pins which comes first. A message
  // added to or dropped from the frame changes the 11.
  EXPECT_EQ(Services.Messenger->Subscribed.size(), 11u);
}

TEST_F(ToolsFrame, ButtonsStandForTheirToolsWithTheirImages) {
  Make();
  for (size_t i = 0; i < TToolsFrame::ToolButtons.size(); ++i) {
    const TToolsFrame::TToolButton& row = TToolsFrame::ToolButtons[i];
    SCOPED_TRACE(row.Name);
    TOVTTransparentSpeedButton* button = Frame->ToolButton(row.Tool);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), QString::fromLatin1(row.Name));
    EXPECT_EQ(button->property("imageIndex").toInt(), row.ImageIndex);
  }
  for (TToolName tool : {TToolName::Unknown, TToolName::Playback, TToolName::LayerTransform, TToolName::SelectionTransform})
    EXPECT_EQ(Frame->ToolButton(tool), nullptr);

  // Shape (image 9) stands above Gradient (image 8).
  TOVTTransparentSpeedButton* shape = Frame->ToolButton(TToolName::Shape);
  TOVTTransparentSpeedButton* gradient = Frame->ToolButton(TToolName::Gradient);
  auto* grid = static_cast<QGridLayout*>(shape->parentWidget()->layout());
  int shapeRow = 0, gradientRow = 0, column = 0, span = 0;
  // Only the rows matter; column and both spans go into variables that are overwritten by the
  // second call.
  grid->getItemPosition(grid->indexOf(shape), &shapeRow, &column, &span, &span);
  grid->getItemPosition(grid->indexOf(gradient), &gradientRow, &column, &span, &span);
  EXPECT_EQ(gradientRow, shapeRow + 1);
  EXPECT_EQ(shape->property("imageIndex").toInt(), 9);
  EXPECT_EQ(gradient->property("imageIndex").toInt(), 8);
  // The click has to travel through the tool registry and come back: the service's active name and
  // the pressed button are checked separately, so a button that only checks itself would fail.
  shape->click();
  EXPECT_EQ(Services.Tools->ActiveName, TToolName::Shape);
  EXPECT_EQ(Pressed(), std::vector<TToolName>{TToolName::Shape});
  // A second click keeps the active tool's button pressed.
  shape->click();
  EXPECT_EQ(Pressed(), std::vector<TToolName>{TToolName::Shape});
}

TEST_F(ToolsFrame, AToolTheRegistryDoesNotHoldHasADisabledButtonThatSelectsNothing) {
  // Set before Make, because the buttons are expected to be disabled from the start, without a
  // message.
  Services.Tools->Unregistered = {TToolName::Selection, TToolName::Lasso, TToolName::Text, TToolName::PaintBucket};
  Make();
  Frame->show();
  for (const TToolsFrame::TToolButton& row : TToolsFrame::ToolButtons) {
    SCOPED_TRACE(row.Name);
    const auto& unregistered = Services.Tools->Unregistered;
    const bool registered = std::find(unregistered.begin(), unregistered.end(), row.Tool) == unregistered.end();
    EXPECT_EQ(Frame->ToolButton(row.Tool)->isEnabled(), registered);
  }
  for (TToolName tool : Services.Tools->Unregistered)
    QTest::mouseClick(Frame->ToolButton(tool), Qt::LeftButton);
  EXPECT_TRUE(Services.Tools->Activated.empty());
  EXPECT_TRUE(Pressed().empty());
  // The counter-check: the same kind of click on a registered tool does activate it, so the empty
  // results above are not due to clicks that got lost.
  QTest::mouseClick(Frame->ToolButton(TToolName::Eraser), Qt::LeftButton);
  EXPECT_EQ(Services.Tools->Activated, std::vector<TToolName>{TToolName::Eraser});
  EXPECT_EQ(Pressed(), std::vector<TToolName>{TToolName::Eraser});
}

TEST_F(ToolsFrame, ToolButtonsAndPresetBoxesShowTheirNumberedSharedImages) {
  Make();
  for (const TToolsFrame::TToolButton& row : TToolsFrame::ToolButtons) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(TShadedPaletteImages::ShadeOf(Frame->ToolButton(row.Tool)->icon()),
              TShadedPaletteImages::Shade(TPaletteImages::Tools, row.ImageIndex));
  }
  // Each box opens with only its Menu button, which shows button image 16.
  for (TOVTPresetComboBox* box : {static_cast<TOVTPresetComboBox*>(Frame->TextureBox()), Frame->CapturedBox(),
                                  Frame->ImagestampBox(), Frame->GradientBox()}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(box->Buttons().GetIndex(TOVTPresetComboBoxButton::Menu), 16);
    // DropDown toggles. This call opens the list and the same call further down closes it again,
    // so each box is left closed before the next one is tried.
    box->DropDown(TOVTPlacement::Bottom);
    ASSERT_TRUE(box->DropDownOpen());
    QToolButton* menu = box->ButtonColumn()->Button(TOVTPresetComboBoxButton::Menu);
    // isVisibleTo asks whether the button would show if its column did, so the answer does not
    // depend on what is on the screen.
    EXPECT_TRUE(menu->isVisibleTo(box->ButtonColumn()));
    EXPECT_EQ(TShadedPaletteImages::ShadeOf(menu->icon()), TShadedPaletteImages::Shade(TPaletteImages::Buttons, 16));
    box->DropDown(TOVTPlacement::Bottom);
    EXPECT_FALSE(box->DropDownOpen());
  }
  EXPECT_EQ(TShadedPaletteImages::ShadeOf(Frame->TextureBox()->Images->Icon(Frame->TextureBox()->ScaleIndex)),
            TShadedPaletteImages::Shade(TPaletteImages::Buttons, 77));
}

TEST_F(ToolsFrame, FollowsTheActiveToolAndRefreshesTheDocumentCursor) {
  std::shared_ptr<TRecordingDocument> document = Services.Documents->Open(1);
  // Assigned directly and before the frame exists, so the pressed Brush button can only come from
  // the state read at construction. Later changes use SetActive, which also has to reach the
  // frame.
  Services.Tools->ActiveName = TToolName::Brush;
  Make();
  EXPECT_EQ(Pressed(), std::vector<TToolName>{TToolName::Brush});
  Services.Tools->SetActive(TToolName::Eraser);
  EXPECT_EQ(Pressed(), std::vector<TToolName>{TToolName::Eraser});
  // This is the document's whole log so far: building the frame with Brush active and switching to
  // Eraser give these two updates together, in this order. A further refresh would break the
  // comparison.
  EXPECT_EQ(document->Calls(), (QStringList{QStringLiteral("Update:-1,-1,-1,-1:5"), QStringLiteral("Update:-1,-1,-1,-1:6")}));
  // A tool without a button releases every button.
  Services.Tools->SetActive(TToolName::Playback);
  EXPECT_TRUE(Pressed().empty());
}

TEST_F(ToolsFrame, ToolShortcutsWorkWhileBlocked) {
  Make();
  TToolsFrameBlockablePalette blockable;
  blockable.BlockPalette({});
  ASSERT_TRUE(Frame->IsBlocked());
  Shortcut(TToolName::Brush);
  EXPECT_EQ(Services.Tools->ActiveName, TToolName::Brush);
  EXPECT_EQ(Pressed(), std::vector<TToolName>{TToolName::Brush});
  Shortcut(TToolName::LayerTransform);
  // Carries a valid tool id but the wrong kind, so it must be ignored, as must LayerTransform just
  // before it, a tool without a button. Of the three messages only Brush may end up in Activated.
  Services.Messenger->SendMessage(nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Custom, ToolShortcutId(TToolName::Move)));
  EXPECT_EQ(Services.Tools->Activated, std::vector<TToolName>{TToolName::Brush});
  blockable.UnblockPalette();
}

TEST_F(ToolsFrame, TheSelectorShowsTheColoursAndTheCloneMode) {
  Make();
  Services.Colors->SetBackgroundColor(TColorRGB8{1, 2, 3});
  EXPECT_EQ(Frame->ColorSelector()->BackgroundColor(), ToAlphaColor(TColorRGB8{1, 2, 3}));
  Services.Colors->SetCloneMode(true);
  EXPECT_DOUBLE_EQ(TPaletteFrame::ControlOpacity(*Frame->ColorSelector()), 0.5);
  // Calls the handler as the control would, with itself as sender. The colour that was the
  // background, {1, 2, 3}, is the one that enters the history.
  Frame->ColorSelector()->OnSwapClick(Frame->ColorSelector());
  EXPECT_EQ(Services.ColorsHistory->Items, std::vector<TColorRGB8>{(TColorRGB8{1, 2, 3})});
}

TEST_F(ToolsFrame, TheTextureBoxShowsAndAdjustsThePapersScaleAsAPercentage) {
  Services.Paper->Values = {1.25f, -5, 7, true};
  Make();
  int scale = 0, contrast = 0, brightness = 0;
  bool invert = false;
  // The handler writes through its reference arguments. The paper's factor 1.25 arrives as 125,
  // while contrast and brightness pass unchanged, sign included.
  Frame->TextureBox()->OnUpdateValues(scale, contrast, brightness, invert);
  EXPECT_EQ(scale, 125);
  EXPECT_EQ(contrast, -5);
  EXPECT_EQ(brightness, 7);
  EXPECT_TRUE(invert);

  // The way back divides by 100: 80 becomes 0.8, which a float cannot hold exactly, hence the
  // tolerant comparison.
  Frame->TextureBox()->Scale = 80;
  Frame->TextureBox()->OnValuesChanged(Frame->TextureBox());
  ASSERT_EQ(Services.Paper->Adjusted.size(), 1u);
  EXPECT_FLOAT_EQ(Services.Paper->Adjusted[0].Scale, 0.8f);

  // Without an active paper the values stay.
  Services.Paper->Active = QUuid();
  // A value the paper does not have, so an unwanted write would be noticed.
  scale = 42;
  Frame->TextureBox()->OnUpdateValues(scale, contrast, brightness, invert);
  EXPECT_EQ(scale, 42);
}

TEST_F(ToolsFrame, PresetBoxesListTheLibraryAndChooseWithoutEcho) {
  Make();
  TOVTPresetComboBox* box = Frame->TextureBox();
  EXPECT_EQ(box->OnGetItemsCount(), 2);
  TGUID id;
  box->OnCreateItem(1, id);
  EXPECT_EQ(id, PaperB);
  // With two entries the valid indexes are 0 and 1. Index 2 must overwrite the id left from the
  // previous call with the null id instead of failing.
  box->OnCreateItem(2, id);
  EXPECT_EQ(id, QUuid());
  TOVTPresetViewItem item(PaperB);
  box->OnUpdateItem(item);
  EXPECT_EQ(item.Text, QStringLiteral("Rough"));
  // A random id is not in the library. The item's own text has to survive, so an unknown preset is
  // not blanked.
  TOVTPresetViewItem gone(QUuid::createUuid());
  gone.Text = QStringLiteral("Kept");
  box->OnUpdateItem(gone);
  EXPECT_EQ(gone.Text, QStringLiteral("Kept"));

  // After the session starts the box shows the library's active paper.
  Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  EXPECT_EQ(box->Selected(), PaperA);
  // Choosing in the box makes the paper active, and the echo does not reset the box.
  box->SetSelected(PaperB);
  EXPECT_EQ(Services.Paper->Active, PaperB);
  // The choice goes from the box to the library, whose notice comes back to the box. A count of 1
  // shows that the returning notice did not set the library a second time.
  EXPECT_EQ(Services.Paper->ActiveChanges, 1);
  EXPECT_EQ(box->Selected(), PaperB);
  // A change made elsewhere shows in the box.
  Services.Paper->SetActiveItem(PaperA);
  EXPECT_EQ(box->Selected(), PaperA);

  box->OnPreviewDblClick(box);
  box->OnButtonClick(box, TOVTPresetComboBoxButton::Menu);
  EXPECT_EQ(Services.Selector->Calls, (QStringList{QStringLiteral("AsCommand:1"), QStringLiteral("Menu:1")}));
}

TEST_F(ToolsFrame, TheCapturedBoxFollowsTheBrushVariant) {
  const QUuid captured = QUuid::createUuid();
  Services.Captured->Entries = {{captured, QStringLiteral("Leaf")}};
  Make();
  const std::shared_ptr<IBrushVariant> variant = Services.BrushKit.AddActive(QUuid::createUuid());
  Services.Messenger->SendMessage(nullptr, TBrushVariantChangedMessage(QUuid(), 3));
  EXPECT_EQ(Frame->CapturedBox()->Selected(), QUuid());
  Services.Messenger->SendMessage(nullptr, TBrushVariantChangedMessage(QUuid(), 2));
  // The variant's presets name the default captured brush, which the library lacks: its
  // active item stands in.
  EXPECT_EQ(Frame->CapturedBox()->Selected(), QUuid());
  Services.Captured->Active = captured;
  Services.Messenger->SendMessage(nullptr, TBrushVariantChangedMessage(QUuid(), 2));
  EXPECT_EQ(Frame->CapturedBox()->Selected(), captured);
  // Presets that name the brush in another case find it, and their change announces itself.
  const QUuid stone = QUuid::createUuid();
  Services.Captured->Entries.push_back({stone, QStringLiteral("Stone")});
  int32_t count = 0;
  // With a null id the lookup has to go by name, and STONE matches Stone only if case is ignored.
  // The test sends no message here; the update of the presets must reach the box by itself.
  Services.BrushSettings->UpdatePresets(count, [](TBrushVariantPresets& presets) {
    presets.CapturedId = QUuid();
    presets.CapturedName = QStringLiteral("STONE");
  });
  EXPECT_EQ(Frame->CapturedBox()->Selected(), stone);
}

// Previews of one flat colour per kind, of the size asked, for items of the paper and
// captured libraries it knows; every request is kept.
class TToolsPresetPreviewFake : public IPresetPreview, public IPresetPreviewGenerator {
public:
  struct TRequest {
    QString Kind;
    QUuid ID;
    TPreviewSettings Settings;
  };
  // Ids that get a picture. Any other id gets an empty bitmap, yet its request is still recorded.
  std::vector<QUuid> Known;
  std::vector<TRequest> Requests;

  // Records the variant's id and drops the brush's, so a test can see only which variant was asked
  // for.
  TPresetPreviewBitmap GetBrushPreview(const QUuid&, const QUuid& variantID, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("Brush"), 0xFF808080u, variantID, settings);
  }
  TPresetPreviewBitmap GetBrushCategoryPreview(const QUuid& id, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("BrushCategory"), 0xFF404040u, id, settings);
  }
  TPresetPreviewBitmap GetBrushVariantPreview(const QUuid& id, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("BrushVariant"), 0xFF202020u, id, settings);
  }
  TPresetPreviewBitmap GetCustomShapePreview(const QUuid& id, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("CustomShape"), 0xFF101010u, id, settings);
  }
  TPresetPreviewBitmap GetCapturedPreview(const QUuid& id, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("Captured"), 0xFF0000FFu, id, settings);
  }
  TPresetPreviewBitmap GetPaperPreview(const QUuid& id, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("Paper"), 0xFF00FF00u, id, settings);
  }
  TPresetPreviewBitmap GetImagestampPreview(const QUuid& id, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("Imagestamp"), 0xFFFF0000u, id, settings);
  }
  // The one half-transparent colour among the kinds, so losing the alpha on the way to the QImage
  // would show.
  TPresetPreviewBitmap GetGradientPreview(const QUuid& id, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("Gradient"), 0x80FFFFFFu, id, settings);
  }
  TPresetPreviewBitmap GetPreview(const QUuid& id, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("Texture"), 0xFF123456u, id, settings);
  }
  // The palette asks for items' pictures by id only.
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushCategory>&, const TPreviewSettings&) override { return {}; }
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushVariant>&, const TPreviewSettings&) override { return {}; }
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<ICapturedItem>&, const TPreviewSettings&) override { return {}; }
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IPaperItem>&, const TPreviewSettings&) override { return {}; }
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IImagestampItem>&, const TPreviewSettings&) override {
    return {};
  }
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IGradientItem>&, const TPreviewSettings&) override { return {}; }
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<ICustomShapeItem>&, const TPreviewSettings&) override {
    return {};
  }

private:
  // Logs first and looks up afterwards, so requests for unknown ids count too. A known id gets
  // width times height equal pixels, for example 484 for 22 by 22; the factors are widened before
  // multiplying.
  TPresetPreviewBitmap Answer(const QString& kind, uint32_t color, const QUuid& id, const TPreviewSettings& settings) {
    Requests.push_back({kind, id, settings});
    if (std::find(Known.begin(), Known.end(), id) == Known.end())
      return {};
    const int32_t width = settings.Size.width(), height = settings.Size.height();
    return {width, height, std::vector<uint32_t>(size_t(width) * size_t(height), color)};
  }
};

// Builds the frame in the constructor, so its tests start with a finished palette. The order of
// the members matters: Previews must exist before Services, whose set-up callback registers it,
// and Captured before the constructor's body uses it.
class ToolsFramePreviews : public testing::Test {
protected:
  ToolsFramePreviews()
      : Services([this](TContainer& container) {
          // One object serves both interfaces, so thumbnails and texture previews land in the same
          // Requests list.
          container.RegisterInstance<IPresetPreview>(Previews);
          container.RegisterInstance<IPresetPreviewGenerator>(Previews);
        }) {
    // Captured is known to the fake but is not added to the captured library: a thumbnail is asked
    // for by the item's id alone.
    Previews->Known = {PaperA, Captured};
    Services.Paper->Entries = {{PaperA, QStringLiteral("Canvas")}};
    Services.Paper->Active = PaperA;
    Frame = std::make_unique<TToolsFrame>(Services.Container);
  }

  const QUuid Captured = QUuid::createUuid();
  std::shared_ptr<TToolsPresetPreviewFake> Previews = std::make_shared<TToolsPresetPreviewFake>();
  TPaletteServices Services;
  std::unique_ptr<TToolsFrame> Frame;
};

TEST_F(ToolsFramePreviews, EachBoxShowsItsKindsThumbnailsAtTheDefaultSettings) {
  // PaperA also serves the image stamp and gradient boxes, since the fake does not tie an id to a
  // kind. The kind and the colour show which method was called.
  const struct {
    TOVTPresetComboBox* Box;
    const char* Kind;
    QUuid ID;
    QRgb Pixel;
  } cases[] = {
      {Frame->TextureBox(), "Paper", PaperA, 0xFF00FF00u},
      {Frame->CapturedBox(), "Captured", Captured, 0xFF0000FFu},
      {Frame->ImagestampBox(), "Imagestamp", PaperA, 0xFFFF0000u},
      {Frame->GradientBox(), "Gradient", PaperA, 0x80FFFFFFu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    Previews->Requests.clear();
    TOVTPresetViewItem item(c.ID);
    QSize size(0, 0);
    const QImage image = c.Box->OnGetItemPreview(item, TOVTPresetViewItemPreviewSource::SmallPreview, size);
    ASSERT_EQ(Previews->Requests.size(), 1u);
    EXPECT_EQ(Previews->Requests[0].Kind, QString::fromLatin1(c.Kind));
    EXPECT_EQ(Previews->Requests[0].ID, c.ID);
    const TPreviewSettings& settings = Previews->Requests[0].Settings;
    EXPECT_EQ(settings.Size, QSize(22, 22));
    EXPECT_EQ(settings.Color, 0xFF000000u);
    EXPECT_EQ(settings.Fill, 0xFFDBDBDBu);
    EXPECT_EQ(settings.Flags, (TPreviewFlags{TPreviewFlag::Icon, TPreviewFlag::Defaults}));
    EXPECT_EQ(size, QSize(22, 22));
    // The last pixel of a 22 by 22 picture, so a copy that stops early or mixes up the rows'
    // length is caught.
    EXPECT_EQ(image.pixel(21, 21), c.Pixel);
  }
  // An item the library no longer draws shows nothing and keeps the size the view offered.
  TOVTPresetViewItem gone(QUuid::createUuid());
  QSize size(0, 0);
  EXPECT_TRUE(Frame->CapturedBox()->OnGetItemPreview(gone, TOVTPresetViewItemPreviewSource::SmallPreview, size).isNull());
  EXPECT_EQ(size, QSize(0, 0));
}

TEST_F(ToolsFramePreviews, TheClosedBoxShowsTheSelectedItemAtItsRoundedSize) {
  Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  // Selecting the paper at session start may already have asked for pictures; clearing here leaves
  // exactly the request under test.
  Previews->Requests.clear();
  // Halves round to even.
  const QImage image = Frame->TextureBox()->OnGetPreview(Frame->TextureBox(), QSizeF(18.5, 19.5));
  ASSERT_EQ(Previews->Requests.size(), 1u);
  EXPECT_EQ(Previews->Requests[0].Kind, QStringLiteral("Paper"));
  EXPECT_EQ(Previews->Requests[0].ID, PaperA);
  // 18.5 becomes 18 and 19.5 becomes 20. Rounding halves upwards would give 19 for the width.
  EXPECT_EQ(Previews->Requests[0].Settings.Size, QSize(18, 20));
  EXPECT_EQ(Previews->Requests[0].Settings.Fill, 0xFFDBDBDBu);
  EXPECT_EQ(image.size(), QSize(18, 20));
}

TEST_F(ToolsFramePreviews, TheTexturePreviewIsTheActivePaperAsPaintingAppliesIt) {
  Previews->Requests.clear();
  // Ordinary rounding to the nearest pixel: 120.4 becomes 120 and 40.6 becomes 41, so the last
  // pixel is (119, 40).
  const QImage image = Frame->TextureBox()->OnGetTexturePreview(Frame->TextureBox(), QSizeF(120.4, 40.6));
  ASSERT_EQ(Previews->Requests.size(), 1u);
  EXPECT_EQ(Previews->Requests[0].Kind, QStringLiteral("Texture"));
  EXPECT_EQ(Previews->Requests[0].ID, PaperA);
  EXPECT_EQ(Previews->Requests[0].Settings.Size, QSize(120, 41));
  ASSERT_EQ(image.size(), QSize(120, 41));
  EXPECT_EQ(image.pixel(119, 40), 0xFF123456u);

  // Without an active paper the generator is not asked.
  Services.Paper->Active = QUuid();
  Previews->Requests.clear();
  EXPECT_TRUE(Frame->TextureBox()->OnGetTexturePreview(Frame->TextureBox(), QSizeF(120, 40)).isNull());
  EXPECT_TRUE(Previews->Requests.empty());
}

TEST_F(ToolsFrame, WithoutPreviewsTheBoxesShowNoPictures) {
  Make();
  // This fixture registers no preview services, so all three picture handlers must cope with their
  // absence and return a null image.
  TOVTPresetViewItem item(PaperA);
  QSize size(0, 0);
  EXPECT_TRUE(Frame->TextureBox()->OnGetItemPreview(item, TOVTPresetViewItemPreviewSource::SmallPreview, size).isNull());
  EXPECT_TRUE(Frame->TextureBox()->OnGetPreview(Frame->TextureBox(), QSizeF(22, 22)).isNull());
  EXPECT_TRUE(Frame->TextureBox()->OnGetTexturePreview(Frame->TextureBox(), QSizeF(22, 22)).isNull());
}

TEST(PalettesPresetPreviewImage, CopiesThePixelsAndRefusesShortOrEmptyPictures) {
  // Pixels are stored row by row: the third value belongs to (0, 1), not (1, 0). Four different
  // values make a swap of rows and columns visible.
  const TPresetPreviewBitmap picture{2, 2, {0xFF102030u, 0x80405060u, 0x00000000u, 0xFFFFFFFFu}};
  const QImage image = PresetPreviewImage(picture);
  ASSERT_EQ(image.size(), QSize(2, 2));
  EXPECT_EQ(image.format(), QImage::Format_ARGB32);
  EXPECT_EQ(image.pixel(0, 0), 0xFF102030u);
  EXPECT_EQ(image.pixel(1, 0), 0x80405060u);
  EXPECT_EQ(image.pixel(0, 1), 0x00000000u);
  EXPECT_EQ(image.pixel(1, 1), 0xFFFFFFFFu);

  // In turn: no picture at all, three pixels where four are needed, a negative width, and a size
  // whose product does not fit 32 bits. 65536 times 65536 would wrap to 0 there, and the single
  // pixel would then pass as enough, so the check has to use a wider type.
  const TPresetPreviewBitmap bad[] = {
      {},
      {2, 2, {1, 2, 3}},
      {-1, 4, {1, 2, 3, 4}},
      {65536, 65536, {1}},
  };
  for (const TPresetPreviewBitmap& b : bad)
    EXPECT_TRUE(PresetPreviewImage(b).isNull()) << b.Width << " x " << b.Height;
}

// Adds nothing to the fixture but a suite name of its own, by which a test filter can pick or skip
// the threaded test.
class ToolsFrameStress : public ToolsFrame {};

// A library that changes its active item on a worker thread: the box follows on the main
// thread, and the palette's update count is only ever read there.
TEST_F(ToolsFrameStress, AWorkersActiveChangeReachesTheBoxOnTheMainThread) {
  Make();
  std::atomic<bool> done{false};
  std::thread worker([&] {
    // Alternates between the papers; the last round is 19, an odd number, so PaperB is the final
    // state.
    for (int i = 0; i < 20; ++i)
      Services.Paper->SetActiveItem(i % 2 ? PaperB : PaperA);
    // Set after the loop, so a main thread that sees true knows that all twenty changes were made.
    done = true;
  });
  // The main thread keeps serving queued work while it waits, up to 30 seconds. A timeout is only
  // recorded and does not end the test, because join must still be reached: destroying a joinable
  // std::thread terminates the process.
  EXPECT_TRUE(ServeMainThreadUntil([&] { return done.load(); }, std::chrono::seconds(30)));
  worker.join();
  // Runs what the worker queued shortly before it finished. Without this last pass the box could
  // still show an earlier paper when it is compared.
  TMainThread::CheckSynchronize();
  EXPECT_EQ(Frame->TextureBox()->Selected(), PaperB);
}

} // namespace
