// The palettes on the painter's first road, offscreen: the program's own modules and start-up
// tasks, the real main window with the palettes docked by the standard layout, the document
// commands and history, the brush tool and the colours. Only the message boxes and the error
// window are the test's: they record what they are asked instead of opening a window.

#include "app/Velmira.Modules.h"
#include "app/settings/Velmira.FormHelper.h"
#include "commands/Velmira.Command.NewDocument.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "engine/composite/ZTK.Composite.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/app/TestApplication.h"
#include "tests/app/startup/IsolatedFolders.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tools/Velmira.Tools.h"
#include "ui/controls/OVT.FMX.ColorSelector.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Cursor.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.HistoryView.h"
#include "ui/controls/OVT.FMX.LayerView.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/mainwindow/DocumentFrameUnit.h"
#include "ui/mainwindow/FeedbackQuickAccessFrameUnit.h"
#include "ui/mainwindow/MainformUnit.h"
#include "ui/mainwindow/SharedResourcesUnit.h"
#include "ui/palettes/ButtonsFrameUnit.h"
#include "ui/palettes/ColorsFrameUnit.h"
#include "ui/palettes/HistoryFrameUnit.h"
#include "ui/palettes/LayersFrameUnit.h"
#include "ui/palettes/ToolsFrameUnit.h"

#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using namespace std::chrono_literals;

// Every module registered as the program registers them, into a container of the case's own;
// the error handler and the dialogs are the case's.
class TPalettesRoadProgram {
public:
  TPalettesRoadProgram() {
    RegisterModules();
    const auto instance = [](std::shared_ptr<void> service) {
      return [service](TContainer&) { return service; };
    };
    // Registered after the program's own, so that they take their place.
    TTypesRegistry::Add(typeid(IErrorHandler), typeid(TRecordingErrorHandler), {}, instance(Errors));
    TTypesRegistry::Add(typeid(IDialogs), typeid(TFakeDialogs), {}, instance(Dialogs));
    InitCompositeTables();
    TApplicationHelper::Bootstrap(Container, TTypesRegistry::Instance());
    TOVTCursorService::Register();
  }
  ~TPalettesRoadProgram() {
    delete Form.data();
    delete Resources.data();
    TFormHelper::Reset();
    TOVTCursorService::Unregister();
    TApplicationHelper::SetState(TApplicationState::Initializing);
  }

  // What the start-up window does: the shared resources, the start-up tasks, then the main
  // window, shown.
  void Start() {
    TApplicationHelper::SetState(TApplicationState::Starting);
    // The palettes find the shared icons among the application's children.
    Resources = new TSharedResources(Container, QCoreApplication::instance());
    Container.Resolve<IStartupShutdown>()->Startup();
    TApplicationHelper::SetState(TApplicationState::Running);
    Form = new TMainForm(Container, [this](QWidget& form) { TFormHelper::SetupForm(form, Container); }, 0ms);
    Form->resize(1280, 800);
    Form->show();
  }

  template <class T> T* Palette() const { return Form->findChild<T*>(); }

  TDocumentFrame* OnlyDocument() const {
    const QList<TDocumentFrame*> frames = Form->findChildren<TDocumentFrame*>();
    return frames.size() == 1 && frames.front()->Data() ? frames.front() : nullptr;
  }

  // No command runs and no stroke holds the palettes.
  bool Idle() {
    const auto interaction = Container.Resolve<IUserInteraction>();
    return Container.Resolve<ICommandFactory>()->GetExecuting().isEmpty() &&
           !interaction->IsBlocked(TInteraction::Palettes) && !interaction->IsBlocked(TInteraction::MainMenu);
  }

  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  TContainer Container;
  QPointer<TSharedResources> Resources;
  QPointer<TMainForm> Form;
};

bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 60000); }

// The pixels inside a thumbnail's black frame that are darker than mid-grey: the stroke's, on
// the checkerboard.
int DarkPixels(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  int dark = 0;
  for (int y = 1; y < pixels.height() - 1; ++y)
    for (int x = 1; x < pixels.width() - 1; ++x)
      if (qAlpha(pixels.pixel(x, y)) > 0 && qGray(pixels.pixel(x, y)) < 96)
        ++dark;
  return dark;
}

// An icon or an image at 24 x 24 in one pixel format, for comparing them pixel by pixel.
QImage Pixels(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

class PalettesEndToEnd : public ::testing::Test {
protected:
  void SetUp() override { TestApplication(); }
  TIsolatedFolders Folders;
};

TEST_F(PalettesEndToEnd, ANewDocumentsLayersStrokeBlendOpacityUndoAndSwappedColoursShowInEveryPalette) {
  TPalettesRoadProgram program;
  program.Start();
  ASSERT_TRUE(WaitFor([&] { return program.Form->IsReady(); }));
  ASSERT_TRUE(program.Errors->Reports.empty()) << program.Errors->Reports[0].Message;
  auto* layers = program.Palette<TLayersFrame>();
  auto* history = program.Palette<THistoryFrame>();
  auto* colors = program.Palette<TColorsFrame>();
  auto* tools = program.Palette<TToolsFrame>();
  ASSERT_TRUE(layers && history && colors && tools);
  ASSERT_EQ(layers, TLayersFrame::Instance());
  // History lies behind the layers in the standard layout; its tab brings it forward.
  program.Container.Resolve<IPalettes>()->SetVisible(QStringLiteral("history"), true);
  EXPECT_FALSE(layers->LayerView->isEnabled());
  EXPECT_FALSE(history->HistoryView()->isEnabled());

  // A new document of 120 x 90: every palette that follows documents takes it.
  const auto localization = program.Container.Resolve<ILocalization>();
  program.Container.Resolve<ICommandFactory>()->Execute(
      nullptr, CommandNameToString(TCommandName::NewDocument),
      NewNewDocumentParameter(QString(), 120, 90, 72, false, false, {255, 255, 255}, *localization));
  ASSERT_TRUE(WaitFor([&] { return program.OnlyDocument() && program.Idle(); }));
  TDocumentFrame* frame = program.OnlyDocument();
  TDocumentData& data = *frame->Data();
  ASSERT_TRUE(WaitFor([&] { return layers->DocumentID() == frame->ID() && history->DocumentID() == frame->ID(); }));
  EXPECT_TRUE(layers->LayerView->isEnabled());
  EXPECT_EQ(layers->LayerView->Count(), 1);

  // Two layers from the palette's button: each a row, the newest selected and active.
  for (int32_t added = 1; added <= 2; ++added) {
    layers->NewLayerBtn->click();
    ASSERT_TRUE(WaitFor([&] { return data.Layer().Count() == 1 + added && program.Idle(); })) << added;
  }
  ASSERT_TRUE(WaitFor([&] { return layers->LayerView->Count() == 3; }));
  TPixelLayer* painted = data.Layer().Active();
  TPixelLayer* untouched = data.Layer().GetLayer(data.Layer().IndexOf(painted->ID()) - 1);
  ASSERT_NE(untouched, nullptr);
  EXPECT_EQ(layers->LayerView->GetSelectedID(), (TOVTLayerViewItemID{frame->ID(), painted->ID()}));
  EXPECT_EQ(layers->LayerView->GetSelectedItem()->text(), painted->Name());

  // A stroke with the brush, chosen on the tools palette, across the middle of the canvas.
  tools->ToolButton(TToolName::Brush)->click();
  const int32_t entries = data.History().EntryCount();
  QWidget& viewer = frame->DocumentViewer();
  ASSERT_TRUE(WaitFor([&] { return viewer.width() > 0 && viewer.isVisible(); }));
  const TPoint left = frame->Convert({10, 45}, TDocumentConvertOption::DocumentToViewport);
  const TPoint right = frame->Convert({110, 45}, TDocumentConvertOption::DocumentToViewport);
  const QPoint a(left.X, left.Y), b(right.X, right.Y);
  QTest::mousePress(&viewer, Qt::LeftButton, {}, a);
  for (int i = 1; i <= 40; ++i)
    QTest::mouseMove(&viewer, a + (b - a) * i / 40 + QPoint(0, (i % 2) * 6 - 3));
  QTest::mouseRelease(&viewer, Qt::LeftButton, {}, b);
  ASSERT_TRUE(WaitFor([&] { return data.History().EntryCount() == entries + 1 && program.Idle(); }));
  EXPECT_TRUE(program.Errors->Reports.empty());

  // The painted layer's thumbnail shows the stroke; the other new layer's only the checkerboard.
  const auto thumbnail = [&](const TPixelLayer& layer) {
    layers->LayerView->grab();
    return layers->LayerView->GetItem({frame->ID(), layer.ID()})->Preview();
  };
  ASSERT_TRUE(WaitFor([&] { return DarkPixels(thumbnail(*painted)) > 0; }));
  EXPECT_EQ(thumbnail(*painted).size(), QSize(30, 23));
  EXPECT_EQ(DarkPixels(thumbnail(*untouched)), 0);

  // Blend mode and opacity from the palette: one command each, each an entry of the history.
  layers->BlendmodeBox->setCurrentIndex(2);
  ASSERT_TRUE(WaitFor([&] { return painted->BlendMode() == TZTKBlendMode::Multiply && program.Idle(); }));
  layers->OpacityEdit->SetValue(40);
  ASSERT_TRUE(WaitFor([&] { return painted->Opacity() == 40 && program.Idle(); }));
  ASSERT_EQ(data.History().EntryCount(), entries + 3);
  ASSERT_TRUE(WaitFor([&] { return history->HistoryView()->count() == data.History().EntryCount(); }));
  EXPECT_EQ(history->HistoryView()->currentRow(), data.History().EntryIndex());
  EXPECT_EQ(layers->BlendmodeBox->currentText(), QStringLiteral("Multiply"));
  EXPECT_EQ(layers->OpacityEdit->Value(), 40);

  // One step back from the history palette takes the opacity back, and the palettes follow.
  ASSERT_TRUE(history->StepBackBtn()->isEnabled());
  history->StepBackBtn()->click();
  ASSERT_TRUE(WaitFor([&] { return painted->Opacity() == 100 && program.Idle(); }));
  ASSERT_TRUE(WaitFor([&] { return layers->OpacityEdit->Value() == 100; }));
  EXPECT_EQ(data.History().EntryIndex(), entries + 1);
  EXPECT_EQ(history->HistoryView()->currentRow(), entries + 1);
  EXPECT_TRUE(history->StepForwardBtn()->isEnabled());
  EXPECT_EQ(painted->BlendMode(), TZTKBlendMode::Multiply);
  EXPECT_EQ(layers->BlendmodeBox->currentText(), QStringLiteral("Multiply"));
  EXPECT_GT(DarkPixels(thumbnail(*painted)), 0);

  // The colours swapped on the colours palette: the service and the swatches agree.
  const auto colorsService = program.Container.Resolve<IColors>();
  const TColorRGB8 foreground = colorsService->GetForegroundColor();
  const TColorRGB8 background = colorsService->GetBackgroundColor();
  ASSERT_FALSE(foreground == background);
  QTest::mouseClick(colors->ColorSelector()->SwapButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return colorsService->GetForegroundColor() == background; }));
  EXPECT_TRUE(colorsService->GetBackgroundColor() == foreground);
  const auto rgb = [](TColorRGB8 color) { return qRgb(color.R, color.G, color.B); };
  EXPECT_EQ(colors->ColorSelector()->ForegroundColor(), rgb(background));
  EXPECT_EQ(colors->ColorSelector()->BackgroundColor(), rgb(foreground));

  EXPECT_TRUE(program.Errors->Reports.empty()) << program.Errors->Reports[0].Message;

  // The window closes without saving, and the palettes let go of the document.
  program.Dialogs->PlatformAnswer = ModalResult::No;
  ASSERT_TRUE(program.Form->close());
  EXPECT_TRUE(program.Errors->Reports.empty());
}

// The button bar's Undo and Redo step the history as the history palette does; the controls
// whose command or tool the program does not register yet are disabled.
TEST_F(PalettesEndToEnd, TheButtonBarStepsTheHistoryAndOffersNothingUnregistered) {
  TPalettesRoadProgram program;
  program.Start();
  ASSERT_TRUE(WaitFor([&] { return program.Form->IsReady(); }));
  auto* buttons = program.Palette<TButtonsFrame>();
  auto* history = program.Palette<THistoryFrame>();
  auto* layers = program.Palette<TLayersFrame>();
  auto* tools = program.Palette<TToolsFrame>();
  ASSERT_TRUE(buttons && history && layers && tools);
  program.Container.Resolve<IPalettes>()->SetVisible(QStringLiteral("history"), true);
  TOVTTransparentSpeedButton* undo = buttons->findChild<TOVTTransparentSpeedButton*>(QStringLiteral("UndoBtn"));
  TOVTTransparentSpeedButton* redo = buttons->findChild<TOVTTransparentSpeedButton*>(QStringLiteral("RedoBtn"));
  ASSERT_TRUE(undo && redo);
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());
  for (const char* name : {"CutBtn", "CopyBtn", "PasteBtn"})
    EXPECT_TRUE(buttons->findChild<QAbstractButton*>(QLatin1String(name))->isEnabled()) << name;
  for (TToolName tool : {TToolName::Brush, TToolName::PerspectiveGrid, TToolName::Dropper, TToolName::Zoom,
                         TToolName::Hand, TToolName::RotateView, TToolName::Selection, TToolName::MagicWand,
                         TToolName::Crop, TToolName::Lasso, TToolName::PaintBucket, TToolName::Text,
                         TToolName::Gradient, TToolName::Shape})
    EXPECT_TRUE(tools->ToolButton(tool)->isEnabled()) << ToolNameToString(tool).toStdString();
  const auto topMenu = [&](const char* name) {
    return program.Form->findChild<QMenu*>(QLatin1String(name))->menuAction()->isEnabled();
  };
  // Every top menu holds an item that runs something.
  for (const char* name : {"MenuFile", "MenuEdit", "MenuDocument", "MenuLayer", "MenuSelect", "MenuFilter", "MenuView",
                           "MenuWindow", "MenuHelp"})
    EXPECT_TRUE(topMenu(name)) << name;

  const auto localization = program.Container.Resolve<ILocalization>();
  program.Container.Resolve<ICommandFactory>()->Execute(
      nullptr, CommandNameToString(TCommandName::NewDocument),
      NewNewDocumentParameter(QString(), 64, 48, 72, false, false, {255, 255, 255}, *localization));
  ASSERT_TRUE(WaitFor([&] { return program.OnlyDocument() && program.Idle(); }));
  TDocumentData& data = *program.OnlyDocument()->Data();
  layers->NewLayerBtn->click();
  ASSERT_TRUE(WaitFor([&] { return data.Layer().Count() == 2 && program.Idle(); }));
  const int32_t newest = data.History().EntryIndex();
  ASSERT_TRUE(WaitFor([&] { return history->HistoryView()->currentRow() == newest; }));

  // Each step moves one entry and the history palette follows it; a step past either end
  // changes nothing.
  const auto step = [&](TOVTTransparentSpeedButton* button, int32_t index, int32_t layerCount) {
    QTest::mouseClick(button, Qt::LeftButton);
    return WaitFor([&] {
      return program.Idle() && data.History().EntryIndex() == index && data.Layer().Count() == layerCount &&
             history->HistoryView()->currentRow() == index;
    });
  };
  ASSERT_TRUE(step(undo, newest - 1, 1));
  EXPECT_TRUE(history->StepForwardBtn()->isEnabled());
  ASSERT_TRUE(step(redo, newest, 2));
  ASSERT_TRUE(step(redo, newest, 2));
  ASSERT_TRUE(step(undo, newest - 1, 1));
  // The history palette's own step goes the same way.
  history->StepForwardBtn()->click();
  ASSERT_TRUE(WaitFor([&] { return program.Idle() && data.History().EntryIndex() == newest && data.Layer().Count() == 2; }));
  EXPECT_TRUE(program.Errors->Reports.empty()) << program.Errors->Reports[0].Message;

  program.Dialogs->PlatformAnswer = ModalResult::No;
  ASSERT_TRUE(program.Form->close());
  EXPECT_TRUE(program.Errors->Reports.empty());
}

// Every button of the docked palettes shows the shared image that its place names, drawn as
// the shared list draws that image by name, whatever the order of the index file's lines; and
// no palette button that asks for an image is left without one.
TEST_F(PalettesEndToEnd, EveryPaletteButtonShowsItsOwnImage) {
  TPalettesRoadProgram program;
  program.Start();
  ASSERT_TRUE(WaitFor([&] { return program.Form->IsReady(); }));
  QWidget* const frames[] = {program.Palette<TLayersFrame>(), program.Palette<THistoryFrame>(),
                             program.Palette<TButtonsFrame>(), program.Palette<TToolsFrame>(),
                             program.Palette<TColorsFrame>(), program.Palette<TFeedbackQuickAccessFrame>()};
  for (QWidget* frame : frames)
    ASSERT_NE(frame, nullptr);
  struct TExpected {
    QWidget* Frame;
    const char* Button;
    bool Tool;  // in the tool images, else in the button images
    const char* Image;
  };
  const TExpected expected[] = {
      {frames[0], "LockPositionBtn", false, "LockPosition"},
      {frames[0], "LockAllBtn", false, "LockAll"},
      {frames[0], "LockTransparencyBtn", false, "LockTransparency"},
      {frames[0], "MoveOneUpBtn", false, "ArrowUp"},
      {frames[0], "MoveOneDownBtn", false, "ArrowDown"},
      {frames[0], "SettingsBtn", false, "Settings"},
      {frames[0], "MergeDownBtn", false, "MergeDown"},
      {frames[0], "CopyBtn", false, "EditCopy"},
      {frames[0], "DeleteBtn", false, "EditDelete"},
      {frames[0], "NewLayerBtn", false, "FileNew"},
      {frames[0], "NewGroupBtn", false, "Folder"},
      {frames[1], "StepBackBtn", false, "ArrowUp"},
      {frames[1], "StepForwardBtn", false, "ArrowDown"},
      {frames[1], "ClearBtn", false, "EditDelete"},
      {frames[2], "NewBtn", false, "FileNew"},
      {frames[2], "OpenBtn", false, "FileOpen"},
      {frames[2], "SaveBtn", false, "FileSave"},
      {frames[2], "CutBtn", false, "EditCut"},
      {frames[2], "CopyBtn", false, "EditCopy"},
      {frames[2], "PasteBtn", false, "EditPaste"},
      {frames[2], "UndoBtn", false, "EditUndo"},
      {frames[2], "RedoBtn", false, "EditRedo"},
      {frames[3], "BrushToolBtn", true, "ToolBrush"},
      {frames[3], "MoveToolBtn", true, "ToolMove"},
      {frames[3], "SelectionToolBtn", true, "ToolSelection"},
      {frames[3], "MagicWandToolBtn", true, "ToolMagicWand"},
      {frames[3], "LassoToolBtn", true, "ToolLasso"},
      {frames[3], "CropToolBtn", true, "ToolCrop"},
      {frames[3], "PerspectiveGridToolBtn", true, "ToolPerspectiveGrid"},
      {frames[3], "TextToolBtn", true, "ToolText"},
      {frames[3], "ShapeToolBtn", true, "ToolShape"},
      {frames[3], "GradientToolBtn", true, "ToolGradient"},
      {frames[3], "EraserToolBtn", true, "ToolEraser"},
      {frames[3], "StampToolBtn", true, "ToolStamp"},
      {frames[3], "DropperToolBtn", true, "ToolDropper"},
      {frames[3], "PaintBucketToolBtn", true, "ToolPaintBucket"},
      {frames[3], "ZoomToolBtn", true, "ToolZoom"},
      {frames[3], "HandToolBtn", true, "ToolHand"},
      {frames[3], "RotateViewToolBtn", true, "ToolRotateView"},
      {frames[4], "CloneModeBtn", false, "CloneMode"},
      {frames[5], "FeedbackBtn", false, "Feedback"},
  };
  const QSize size(24, 24);
  std::set<std::pair<QWidget*, QString>> checked;
  for (const TExpected& e : expected) {
    SCOPED_TRACE(e.Button);
    auto* button = e.Frame->findChild<QAbstractButton*>(QLatin1String(e.Button));
    ASSERT_NE(button, nullptr);
    checked.insert({e.Frame, button->objectName()});
    TSVGImageList& list = e.Tool ? program.Resources->ToolImages() : program.Resources->ButtonImages();
    const int index = list.IndexOf(QLatin1String(e.Image));
    ASSERT_GE(index, 0) << e.Image;
    EXPECT_EQ(button->property("imageIndex").toInt(), index) << e.Image;
    const QImage image = Pixels(list.Bitmap(index, size));
    ASSERT_FALSE(image.isNull());
    ASSERT_FALSE(button->icon().isNull());
    EXPECT_EQ(Pixels(button->icon().pixmap(size).toImage()), image) << e.Image;
  }
  for (QWidget* frame : frames)
    for (QAbstractButton* button : frame->findChildren<QAbstractButton*>())
      if (button->property("imageIndex").isValid()) {
        EXPECT_TRUE(checked.contains({frame, button->objectName()})) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
      }
  program.Dialogs->PlatformAnswer = ModalResult::No;
  ASSERT_TRUE(program.Form->close());
  EXPECT_TRUE(program.Errors->Reports.empty());
}

} // namespace
