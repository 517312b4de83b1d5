#include "ui/palettes/ToolsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ColorSelector.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"

#include <QGridLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

const QUuid PaperA = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000A}"));
const QUuid PaperB = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000B}"));

class ToolsFrame : public testing::Test {
protected:
  void SetUp() override {
    Services.Paper->Items = {{PaperA, QStringLiteral("Canvas")}, {PaperB, QStringLiteral("Rough")}};
    Services.Paper->Active = PaperA;
  }
  void Make() { Frame = std::make_unique<TToolsFrame>(Services.Container); }
  void Shortcut(TToolName tool) {
    Services.Messenger->SendMessage(nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Tool, ToolShortcutId(tool)));
  }
  // The tools whose buttons are pressed.
  std::vector<TToolName> Pressed() const {
    std::vector<TToolName> pressed;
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
  grid->getItemPosition(grid->indexOf(shape), &shapeRow, &column, &span, &span);
  grid->getItemPosition(grid->indexOf(gradient), &gradientRow, &column, &span, &span);
  EXPECT_EQ(gradientRow, shapeRow + 1);
  EXPECT_EQ(shape->property("imageIndex").toInt(), 9);
  EXPECT_EQ(gradient->property("imageIndex").toInt(), 8);
  shape->click();
  EXPECT_EQ(Services.Tools->ActiveName, TToolName::Shape);
  EXPECT_EQ(Pressed(), std::vector<TToolName>{TToolName::Shape});
  // A second click keeps the active tool's button pressed.
  shape->click();
  EXPECT_EQ(Pressed(), std::vector<TToolName>{TToolName::Shape});
}

TEST_F(ToolsFrame, FollowsTheActiveToolAndRefreshesTheDocumentCursor) {
  std::shared_ptr<TRecordingDocument> document = Services.Documents->Open(1);
  Services.Tools->ActiveName = TToolName::Brush;
  Make();
  EXPECT_EQ(Pressed(), std::vector<TToolName>{TToolName::Brush});
  Services.Tools->SetActive(TToolName::Eraser);
  EXPECT_EQ(Pressed(), std::vector<TToolName>{TToolName::Eraser});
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
  Frame->ColorSelector()->OnSwapClick(Frame->ColorSelector());
  EXPECT_EQ(Services.ColorsHistory->Items, std::vector<TColorRGB8>{(TColorRGB8{1, 2, 3})});
}

TEST_F(ToolsFrame, TheTextureBoxShowsAndAdjustsThePapersScaleAsAPercentage) {
  Services.Paper->Values = {1.25f, -5, 7, true};
  Make();
  int scale = 0, contrast = 0, brightness = 0;
  bool invert = false;
  Frame->TextureBox()->OnUpdateValues(scale, contrast, brightness, invert);
  EXPECT_EQ(scale, 125);
  EXPECT_EQ(contrast, -5);
  EXPECT_EQ(brightness, 7);
  EXPECT_TRUE(invert);

  Frame->TextureBox()->Scale = 80;
  Frame->TextureBox()->OnValuesChanged(Frame->TextureBox());
  ASSERT_EQ(Services.Paper->Adjusted.size(), 1u);
  EXPECT_FLOAT_EQ(Services.Paper->Adjusted[0].Scale, 0.8f);

  // Without an active paper the values stay.
  Services.Paper->Active = QUuid();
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
  box->OnCreateItem(2, id);
  EXPECT_EQ(id, QUuid());
  TOVTPresetViewItem item(PaperB);
  box->OnUpdateItem(item);
  EXPECT_EQ(item.Text, QStringLiteral("Rough"));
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
  Services.Captured->Items = {{captured, QStringLiteral("Leaf")}};
  Make();
  Services.BrushSettings->Captured = captured;
  Services.Messenger->SendMessage(nullptr, TBrushVariantChangedMessage(QUuid(), 3));
  EXPECT_EQ(Frame->CapturedBox()->Selected(), QUuid());
  Services.Messenger->SendMessage(nullptr, TBrushVariantChangedMessage(QUuid(), 2));
  EXPECT_EQ(Frame->CapturedBox()->Selected(), captured);
}

class ToolsFrameStress : public ToolsFrame {};

// A library that changes its active item on a worker thread: the box follows on the main
// thread, and the palette's update count is only ever read there.
TEST_F(ToolsFrameStress, AWorkersActiveChangeReachesTheBoxOnTheMainThread) {
  Make();
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < 20; ++i)
      Services.Paper->SetActiveItem(i % 2 ? PaperB : PaperA);
    done = true;
  });
  EXPECT_TRUE(ServeMainThreadUntil([&] { return done.load(); }, std::chrono::seconds(30)));
  worker.join();
  TMainThread::CheckSynchronize();
  EXPECT_EQ(Frame->TextureBox()->Selected(), PaperB);
}

} // namespace
