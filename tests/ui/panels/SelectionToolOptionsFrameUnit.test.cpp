#include "ui/panels/SelectionToolOptionsFrameUnit.h"

#include "commands/Velmira.Command.SelectAll.h"
#include "commands/Velmira.Command.SelectLayerContent.h"
#include "core/contracts/Velmira.Interfaces.Events.h"
#include "core/contracts/Velmira.Interfaces.LassoTool.h"
#include "core/contracts/Velmira.Interfaces.MagicWandTool.h"
#include "core/contracts/Velmira.Interfaces.SelectionTool.h"
#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/engine/ZTK.TestEngine.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/ui/panels/ToolOptionsFrames.TestKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/LassoToolOptionsFrameUnit.h"
#include "ui/panels/MagicWandToolOptionsFrameUnit.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <functional>

#include <QAction>
#include <QHBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace SelectionFrameTests {

using namespace ToolFrameKit;

// Each setter stores the value first and then logs it, with enumerations written as their number,
// so the third mode gives "Mode 2". The fields are public so that a test can change the state
// without leaving an entry in Writes.
class TBarSelectionTool : public TKitTool<TToolName::Selection>, public ISelectionTool {
public:
  TZTKSelectionAddMode GetMode() const override { return Mode; }
  void SetMode(TZTKSelectionAddMode value) override { Mode = value, Writes.append(QStringLiteral("Mode %1").arg(int(value))); }
  TSelectionToolShape GetShape() const override { return Shape; }
  void SetShape(TSelectionToolShape value) override {
    Shape = value, Writes.append(QStringLiteral("Shape %1").arg(int(value)));
  }
  uint8_t GetFeather() const override { return Feather; }
  // The byte is formatted as a number, not as a character: 12 gives "Feather 12".
  void SetFeather(uint8_t value) override { Feather = value, Writes.append(QStringLiteral("Feather %1").arg(value)); }
  bool GetAntiAlias() const override { return AntiAlias; }
  void SetAntiAlias(bool value) override { AntiAlias = value, Writes.append(QStringLiteral("AntiAlias %1").arg(value)); }
  TSelectionToolStyle GetStyle() const override { return Style; }
  void SetStyle(TSelectionToolStyle value) override {
    Style = value, Writes.append(QStringLiteral("Style %1").arg(int(value)));
  }
  TSize GetSize() const override {
    // The hook runs before the size is returned, so a test can call back into the frame while the
    // frame is still reading its tool. An unset hook is skipped, because calling an empty
    // std::function throws.
    if (OnGetSize)
      OnGetSize();
    return Size;
  }
  void SetSize(TSize value) override {
    // One entry holds both dimensions, so a change made in two steps shows up as two entries with
    // the intermediate size in the first.
    Size = value, Writes.append(QStringLiteral("Size %1 x %2").arg(value.cx).arg(value.cy));
  }
  // Runs whenever the frame reads the size, as in the middle of a refresh.
  std::function<void()> OnGetSize;
  TZTKSelectionAddMode Mode = TZTKSelectionAddMode::Normal;
  TSelectionToolShape Shape = TSelectionToolShape::Rectangle;
  uint8_t Feather = 0;
  bool AntiAlias = false;
  TSelectionToolStyle Style = TSelectionToolStyle::Normal;
  // Tests that change only one dimension count on this value for the other, as in "Size 640 x
  // 100".
  TSize Size{100, 100};
  QStringList Writes;
};

class TBarMagicWandTool : public TKitTool<TToolName::MagicWand>, public IMagicWandTool {
public:
  TZTKSelectionAddMode GetMode() const override { return Mode; }
  void SetMode(TZTKSelectionAddMode value) override { Mode = value, Writes.append(QStringLiteral("Mode %1").arg(int(value))); }
  uint8_t GetTolerance() const override { return Tolerance; }
  void SetTolerance(uint8_t value) override { Tolerance = value, Writes.append(QStringLiteral("Tolerance %1").arg(value)); }
  bool GetAntiAlias() const override { return AntiAlias; }
  void SetAntiAlias(bool value) override { AntiAlias = value, Writes.append(QStringLiteral("AntiAlias %1").arg(value)); }
  bool GetContiguous() const override { return Contiguous; }
  void SetContiguous(bool value) override { Contiguous = value, Writes.append(QStringLiteral("Contiguous %1").arg(value)); }
  bool GetAllLayer() const override { return AllLayer; }
  void SetAllLayer(bool value) override { AllLayer = value, Writes.append(QStringLiteral("AllLayer %1").arg(value)); }
  TMagicWandToolSampleSize GetSampleSize() const override { return SampleSize; }
  void SetSampleSize(TMagicWandToolSampleSize value) override {
    SampleSize = value, Writes.append(QStringLiteral("SampleSize %1").arg(int(value)));
  }
  TZTKSelectionAddMode Mode = TZTKSelectionAddMode::Normal;
  uint8_t Tolerance = 0;
  bool AntiAlias = false;
  // The one flag here that starts on, so a test has to switch it off to see a write.
  bool Contiguous = true;
  bool AllLayer = false;
  TMagicWandToolSampleSize SampleSize = TMagicWandToolSampleSize::One;
  QStringList Writes;
};

// Stores and logs in the same way. A default-constructed tool doubles as the reset state, so these
// initial values are also what the frame must show after a reset.
class TBarLassoTool : public TKitTool<TToolName::Lasso>, public ILassoTool {
public:
  TZTKSelectionAddMode GetMode() const override { return Mode; }
  void SetMode(TZTKSelectionAddMode value) override { Mode = value, Writes.append(QStringLiteral("Mode %1").arg(int(value))); }
  TLassoToolShape GetShape() const override { return Shape; }
  void SetShape(TLassoToolShape value) override { Shape = value, Writes.append(QStringLiteral("Shape %1").arg(int(value))); }
  uint8_t GetFeather() const override { return Feather; }
  void SetFeather(uint8_t value) override { Feather = value, Writes.append(QStringLiteral("Feather %1").arg(value)); }
  bool GetAntiAlias() const override { return AntiAlias; }
  void SetAntiAlias(bool value) override { AntiAlias = value, Writes.append(QStringLiteral("AntiAlias %1").arg(value)); }
  TZTKSelectionAddMode Mode = TZTKSelectionAddMode::Normal;
  TLassoToolShape Shape = TLassoToolShape::Lasso;
  uint8_t Feather = 0;
  bool AntiAlias = false;
  QStringList Writes;
};

// A player whose status the test sets.
class TStatusPlayer : public IEventsPlayer {
public:
  // Playback is refused throughout; the tests only need the status.
  bool Play(TEvents*, int32_t) override { return false; }
  bool Pause() override { return false; }
  bool Resume() override { return false; }
  bool Cancel() override { return false; }
  TEventsPlayerStatus GetStatus() const override { return Status; }
  TEventsPlayerStatistics GetStatistics() const override { return {}; }
  // Atomic, so a status set on one thread can be read on another without a data race.
  std::atomic<TEventsPlayerStatus> Status = TEventsPlayerStatus::Idle;
};

// Gives the object names in layout order, which is the order on screen and not the order of
// creation. Spacers and nested layouts have no widget and are skipped. A frame without a
// horizontal box layout yields an empty list, so the comparison fails instead of crashing.
QStringList RowNames(QWidget* frame) {
  QStringList names;
  auto* row = qobject_cast<QHBoxLayout*>(frame->layout());
  for (int i = 0; row && i < row->count(); ++i)
    if (QWidget* widget = row->itemAt(i)->widget())
      names.append(widget->objectName());
  return names;
}

// Member order matters here: members are built from top to bottom and destroyed in reverse, so the
// frames go first, then the tools, the services and finally the engine. The constructor body runs
// once all members exist, which is why the frames are made there and not in initializers.
class SelectionToolOptionsFrames : public testing::Test {
protected:
  SelectionToolOptionsFrames() {
    // The tools are put in place before the frames are built, so a frame that looks up its tool
    // while it is constructed already finds the test's object.
    Services.Tools->Kept[TToolName::Selection] = Selection;
    Services.Tools->Kept[TToolName::MagicWand] = MagicWand;
    Services.Tools->Kept[TToolName::Lasso] = Lasso;
    Frame = std::make_unique<TSelectionToolOptionsFrame>(Services.Container);
    WandFrame = std::make_unique<TMagicWandToolOptionsFrame>(Services.Container);
    LassoFrame = std::make_unique<TLassoToolOptionsFrame>(Services.Container);
  }
  template <class T>
  T* Child(QWidget* frame, const char* name) const {
    // The result is null unless a descendant has both this type and this name. Callers dereference
    // it directly, so the names must match those the frames set.
    return frame->findChild<T*>(QString::fromLatin1(name));
  }
  bool SizeControlsEnabled() const {
    // True needs all seven controls enabled; a single disabled one is enough for false.
    for (const char* name : {"Label5", "SizeXEdit", "Label6", "SizeSwapBtn", "Label7", "SizeYEdit", "Label8"})
      if (!Child<QWidget>(Frame.get(), name)->isEnabled())
        return false;
    return true;
  }
  QString Units() const {
    // Joins the unit labels behind width and height, so one comparison covers both, for example
    // "%|%".
    return Child<TOVTLabel>(Frame.get(), "Label6")->text() + QStringLiteral("|") +
           Child<TOVTLabel>(Frame.get(), "Label8")->text();
  }
  // Enabled items of a frame's popup, as it opens.
  QStringList EnabledItems(TOVTPopupMenu* menu) const {
    // Emitting the signal by hand makes the frame update its items as it would for a real opening,
    // without putting a menu on screen. Without it the items would keep the state of the previous
    // opening.
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* action : menu->actions())
      if (action->isEnabled())
        items.append(action->text());
    return items;
  }

  // First made, last gone: the documents' bitmaps need it.
  TTestEngine Engine;
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TStatusPlayer> Player = std::make_shared<TStatusPlayer>();
  // The callback reads Dialogs and Player, so both have to stay declared above this member to be
  // built when it runs.
  TPaletteServices Services{[this](TContainer& container) {
    container.RegisterInstance<IDialogs>(Dialogs);
    container.RegisterInstance<IEventsPlayer>(Player);
  }};
  // Held by concrete type, so the tests can reach the fields and Writes behind the interfaces that
  // the frames use.
  std::shared_ptr<TBarSelectionTool> Selection = std::make_shared<TBarSelectionTool>();
  std::shared_ptr<TBarMagicWandTool> MagicWand = std::make_shared<TBarMagicWandTool>();
  std::shared_ptr<TBarLassoTool> Lasso = std::make_shared<TBarLassoTool>();
  std::unique_ptr<TSelectionToolOptionsFrame> Frame;
  std::unique_ptr<TMagicWandToolOptionsFrame> WandFrame;
  std::unique_ptr<TLassoToolOptionsFrame> LassoFrame;
};

TEST_F(SelectionToolOptionsFrames, TheRowsListTheirControlsInOrder) {
  EXPECT_EQ(RowNames(Frame.get()),
            QStringList({"Label1", "ModeNormalBtn", "ModeAddBtn", "ModeSubtractBtn", "ModeCutBtn", "Separator1",
                         "Label2", "ShapeRectBtn", "ShapeEllipseBtn", "Separator2", "Label3", "FeatherEdit",
                         "AntiAliasBox", "Separator3", "Label4", "SizeStyleBox", "Label5", "SizeXEdit", "Label6",
                         "SizeSwapBtn", "Label7", "SizeYEdit", "Label8", "Separator4"}));
  // The numbers in the label names do not follow the layout: Label3 stands before Label2 in this
  // row.
  EXPECT_EQ(RowNames(WandFrame.get()),
            QStringList({"Label1", "ModeNormalBtn", "ModeAddBtn", "ModeSubtractBtn", "ModeCutBtn", "Separator1",
                         "Label3", "SampleSizeBox", "Separator2", "Label2", "ToleranceEdit", "AntiAliasBox",
                         "ContiguousBox", "AllLayerBox", "Separator3"}));
  EXPECT_EQ(RowNames(LassoFrame.get()),
            QStringList({"Label1", "ModeNormalBtn", "ModeAddBtn", "ModeSubtractBtn", "ModeCutBtn", "Separator1",
                         "Label2", "ShapeLassoBtn", "ShapePolygonBtn", "Separator2", "Label3", "FeatherEdit",
                         "AntiAliasBox", "Separator3"}));
  // A button without the imageIndex property would give 0, which is none of the expected numbers,
  // so a missing image fails as well as a wrong one.
  const struct {
    QWidget* Frame;
    const char* Button;
    int Image;
  } images[] = {{Frame.get(), "ModeNormalBtn", 28}, {Frame.get(), "ModeCutBtn", 31},
                {Frame.get(), "ShapeEllipseBtn", 33}, {Frame.get(), "SizeSwapBtn", 34},
                {LassoFrame.get(), "ShapeLassoBtn", 35}, {LassoFrame.get(), "ShapePolygonBtn", 36}};
  for (const auto& image : images)
    EXPECT_EQ(Child<QWidget>(image.Frame, image.Button)->property("imageIndex").toInt(), image.Image) << image.Button;
  QStringList styles, sizes;
  // An index past the end gives an empty text, so a box with too few items fails the comparison
  // below.
  for (int i = 0; i < 3; ++i) {
    styles.append(Frame->SizeStyleBox()->itemText(i));
    sizes.append(WandFrame->SampleSizeBox()->itemText(i));
  }
  EXPECT_EQ(styles, QStringList({"Normal", "Fixed Ratio", "Fixed Size"}));
  EXPECT_EQ(sizes, QStringList({"Point sample", "3 by 3 average", "5 by 5 average"}));
  // The frames have different types, so the list holds them as plain widgets and finds each popup
  // by its shared name.
  for (QWidget* frame : std::initializer_list<QWidget*>{Frame.get(), WandFrame.get(), LassoFrame.get()}) {
    QStringList items;
    for (QAction* action : Child<TOVTPopupMenu>(frame, "ToolPopupMenu")->actions())
      items.append(action->text());
    EXPECT_EQ(items, QStringList({"Select all", "Select layer content", "Deselect", "Inverse"}));
  }
}

TEST_F(SelectionToolOptionsFrames, TheStyleEnablesTheSizeAndNamesItsUnit) {
  // The tool starts with the Normal style, in which the size has no use.
  EXPECT_FALSE(SizeControlsEnabled());
  EXPECT_EQ(Units(), QStringLiteral("pixels|pixels"));
  // Changing the index runs the frame's own handler, as a choice by the user would. The index
  // equals the number of the style: 1 is the ratio, shown in percent, and 2 the fixed size, shown
  // in pixels.
  Frame->SizeStyleBox()->setCurrentIndex(1);
  EXPECT_TRUE(SizeControlsEnabled());
  EXPECT_EQ(Units(), QStringLiteral("%|%"));
  Frame->SizeStyleBox()->setCurrentIndex(2);
  EXPECT_TRUE(SizeControlsEnabled());
  EXPECT_EQ(Units(), QStringLiteral("pixels|pixels"));
  Frame->SizeStyleBox()->setCurrentIndex(0);
  EXPECT_FALSE(SizeControlsEnabled());
  // One write for each change and none from enabling controls or renaming units.
  EXPECT_EQ(Selection->Writes, QStringList({"Style 1", "Style 2", "Style 0"}));
}

TEST_F(SelectionToolOptionsFrames, TheSwapWritesWidthThenHeightAndOneEditKeepsTheToolsOtherDimension) {
  // Set directly on the tool, so Writes holds nothing but the results of the click. The frame
  // learns of the values only through UpdateControls.
  Selection->Size = {100, 50};
  Selection->Style = TSelectionToolStyle::FixedSize;
  Frame->UpdateControls();
  // Clicking a disabled button does nothing in Qt, so the test stops here if the style did not
  // enable it.
  ASSERT_TRUE(Frame->SizeSwapBtn()->isEnabled());
  Frame->SizeSwapBtn()->click();
  // From 100 x 50, the width takes the old height first, giving 50 x 50, and then the height takes
  // the old width, giving 50 x 100. The old width has to be remembered before the first write, or
  // both would end up as 50.
  EXPECT_EQ(Selection->Writes, QStringList({"Size 50 x 50", "Size 50 x 100"}));
  EXPECT_EQ(Frame->SizeXEdit()->Value(), 50);
  EXPECT_EQ(Frame->SizeYEdit()->Value(), 100);
  // The width comes from the tool, whatever the W edit shows.
  Selection->Writes.clear();
  // The frame is not told of this change, so its W edit still shows 50. Entering a height of 70
  // must send 300 x 70, not 50 x 70.
  Selection->Size = {300, 20};
  Frame->SizeYEdit()->SetValue(70);
  EXPECT_EQ(Selection->Writes, QStringList({"Size 300 x 70"}));
  // A swap while the frame refreshes does nothing.
  Selection->Writes.clear();
  // The refresh reads the size, which runs the hook, which asks for a swap while the controls are
  // only partly updated.
  Selection->OnGetSize = [this] { Frame->SizeSwapBtnClick(); };
  Frame->UpdateControls();
  // Removed so that later reads of the size no longer call into the frame.
  Selection->OnGetSize = nullptr;
  EXPECT_TRUE(Selection->Writes.isEmpty());
  // The refresh still ran to its end and brought the tool's 300 x 70 into the edits.
  EXPECT_EQ(Frame->SizeXEdit()->Value(), 300);
  EXPECT_EQ(Frame->SizeYEdit()->Value(), 70);
}

TEST_F(SelectionToolOptionsFrames, TheButtonsAndBoxesWriteTheirToolsAndAResetRestoresEveryDefault) {
  // Button indexes match the numbers of the enumerations, so button 2 gives "Mode 2".
  Frame->ModeButtons().Button(2)->click();
  Frame->ShapeButtons().Button(1)->click();
  Frame->FeatherEdit()->SetValue(12);
  Frame->AntiAliasBox()->setChecked(true);
  Frame->SizeStyleBox()->setCurrentIndex(2);
  // Only the width is entered; the height of 100 comes from the tool.
  Frame->SizeXEdit()->SetValue(640);
  EXPECT_EQ(Selection->Writes, QStringList({"Mode 2", "Shape 1", "Feather 12", "AntiAlias 1", "Style 2",
                                            "Size 640 x 100"}));
  WandFrame->ModeButtons().Button(1)->click();
  WandFrame->SampleSizeBox()->setCurrentIndex(2);
  WandFrame->ToleranceEdit()->SetValue(33);
  WandFrame->AntiAliasBox()->setChecked(true);
  // This box starts checked. Setting it to true would change nothing, send no signal and leave no
  // entry.
  WandFrame->ContiguousBox()->setChecked(false);
  WandFrame->AllLayerBox()->setChecked(true);
  EXPECT_EQ(MagicWand->Writes, QStringList({"Mode 1", "SampleSize 2", "Tolerance 33", "AntiAlias 1",
                                            "Contiguous 0", "AllLayer 1"}));
  LassoFrame->ModeButtons().Button(3)->click();
  LassoFrame->ShapeButtons().Button(1)->click();
  LassoFrame->FeatherEdit()->SetValue(50);
  LassoFrame->AntiAliasBox()->setChecked(true);
  EXPECT_EQ(Lasso->Writes, QStringList({"Mode 3", "Shape 1", "Feather 50", "AntiAlias 1"}));

  // The tools' resets bring the defaults back into the frames, without a write.
  *Selection = TBarSelectionTool();
  *MagicWand = TBarMagicWandTool();
  *Lasso = TBarLassoTool();
  // Assigning a new tool over the old one keeps the same object, so the frames stay connected to
  // it, and it also empties Writes. Whatever Writes holds at the end can therefore come only from
  // these refreshes.
  for (const TToolName name : {TToolName::Selection, TToolName::MagicWand, TToolName::Lasso})
    Services.Messenger->SendMessage(nullptr, TToolsResetMessage(name));
  EXPECT_TRUE(Frame->ModeButtons().Button(0)->isChecked());
  // The button pressed earlier has to be released too, not just the default one pressed.
  EXPECT_FALSE(Frame->ModeButtons().Button(2)->isChecked());
  EXPECT_TRUE(Frame->ShapeButtons().Button(0)->isChecked());
  EXPECT_EQ(Frame->FeatherEdit()->Value(), 0);
  EXPECT_FALSE(Frame->AntiAliasBox()->isChecked());
  EXPECT_EQ(Frame->SizeStyleBox()->currentIndex(), 0);
  EXPECT_EQ(Frame->SizeXEdit()->Value(), 100);
  EXPECT_EQ(Frame->SizeYEdit()->Value(), 100);
  // The style went from 2 back to 0, so the size controls are off again.
  EXPECT_FALSE(SizeControlsEnabled());
  EXPECT_TRUE(WandFrame->ModeButtons().Button(0)->isChecked());
  EXPECT_EQ(WandFrame->SampleSizeBox()->currentIndex(), 0);
  EXPECT_EQ(WandFrame->ToleranceEdit()->Value(), 0);
  EXPECT_FALSE(WandFrame->AntiAliasBox()->isChecked());
  EXPECT_TRUE(WandFrame->ContiguousBox()->isChecked());
  EXPECT_FALSE(WandFrame->AllLayerBox()->isChecked());
  EXPECT_TRUE(LassoFrame->ModeButtons().Button(0)->isChecked());
  EXPECT_TRUE(LassoFrame->ShapeButtons().Button(0)->isChecked());
  EXPECT_EQ(LassoFrame->FeatherEdit()->Value(), 0);
  EXPECT_FALSE(LassoFrame->AntiAliasBox()->isChecked());
  // A refresh changes the controls, and their change signals must not travel back to the tool as
  // if the user had made them.
  EXPECT_TRUE(Selection->Writes.isEmpty());
  EXPECT_TRUE(MagicWand->Writes.isEmpty());
  EXPECT_TRUE(Lasso->Writes.isEmpty());
}

TEST_F(SelectionToolOptionsFrames, ValuesOutOfRangeSelectNothingAndWriteNothing) {
  // Put straight into the fields, since no control of the frame offers such values.
  MagicWand->SampleSize = TMagicWandToolSampleSize(7);
  MagicWand->Mode = TZTKSelectionAddMode(9);
  WandFrame->UpdateControls();
  // An index of -1 is how a Qt combo box shows that nothing is chosen.
  EXPECT_EQ(WandFrame->SampleSizeBox()->currentIndex(), -1);
  // Mode 9 matches none of the four buttons, so button 0, pressed for the default mode, has to be
  // released as well.
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(WandFrame->ModeButtons().Button(i)->isChecked()) << i;
  Selection->Style = TSelectionToolStyle(7);
  Selection->Shape = TSelectionToolShape(5);
  Frame->UpdateControls();
  // The style is shown as the last item; a shape the frame does not know presses no button.
  EXPECT_EQ(Frame->SizeStyleBox()->currentIndex(), 2);
  EXPECT_FALSE(Frame->ShapeButtons().Button(0)->isChecked());
  EXPECT_FALSE(Frame->ShapeButtons().Button(1)->isChecked());
  EXPECT_TRUE(MagicWand->Writes.isEmpty());
  EXPECT_TRUE(Selection->Writes.isEmpty());
  // The frame shows no choice but leaves the tool's value alone instead of replacing it with one
  // it knows.
  EXPECT_EQ(int(MagicWand->SampleSize), 7);
}

TEST_F(SelectionToolOptionsFrames, ThePopupFollowsTheDocumentAndRunsTheSelectionCommands) {
  // No document: every item is off, in all three frames.
  for (TOVTPopupMenu* menu : {Frame->ToolPopupMenu(), WandFrame->ToolPopupMenu(), LassoFrame->ToolPopupMenu()})
    EXPECT_TRUE(EnabledItems(menu).isEmpty());

  // The document has a background and the layer A. Nothing is selected yet, so Deselect and
  // Inverse stay off.
  auto document = OpenData(*Services.Documents, LayeredData(true, {QStringLiteral("A")}));
  TDocumentData& data = *document->Data();
  EXPECT_EQ(EnabledItems(Frame->ToolPopupMenu()), QStringList({"Select all", "Select layer content"}));
  // The command is only recorded: the checks that follow still find no selection. This is the
  // first entry in Calls.
  Child<QAction>(Frame.get(), "MenuToolSelectAll")->trigger();
  // The background and a group have no content to select.
  data.Layer().SetActiveIndex(0);
  EXPECT_EQ(EnabledItems(WandFrame->ToolPopupMenu()), QStringList({"Select all"}));
  data.Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  EXPECT_EQ(EnabledItems(LassoFrame->ToolPopupMenu()), QStringList({"Select all"}));
  data.Layer().SetActiveIndex(1);
  // With the whole canvas selected there is nothing left for Select all, while Deselect and
  // Inverse gain something to work on.
  SelectCanvas(data);
  EXPECT_EQ(EnabledItems(Frame->ToolPopupMenu()), QStringList({"Select layer content", "Deselect", "Inverse"}));

  // A disabled item runs nothing.
  for (const char* item : {"MenuToolSelectAll", "MenuToolSelectContent", "MenuToolDeselect", "MenuToolInverse"})
    Child<QAction>(Frame.get(), item)->trigger();
  QStringList names;
  for (const auto& call : Services.Commands->Calls)
    names.append(call.Name);
  // SelectAll comes from the trigger near the start, when the item was enabled. In the loop that
  // item is disabled and adds nothing, so the other three follow it: four entries, not five.
  EXPECT_EQ(names, QStringList({"SelectAll", "SelectLayerContent", "Deselect", "SelectInverse"}));
  // The cast gives null for any other kind of parameter, and the assertion stops the test before
  // it is used.
  const auto* content = dynamic_cast<const TSelectLayerContentCommandParameter*>(Services.Commands->Calls[1].Parameter.get());
  ASSERT_NE(content, nullptr);
  // The command carries the index of the layer that was active at the click.
  EXPECT_EQ(content->LayerIndex, 1);
}

TEST_F(SelectionToolOptionsFrames, SelectLayerContentWithoutAnActiveLayerDoesNothing) {
  // Nothing without a document.
  Child<QAction>(Frame.get(), "MenuToolSelectAll")->trigger();
  // The popup is not opened in this test, so no refresh has just set the state of the items. The
  // commands must hold back even then.
  Child<QAction>(Frame.get(), "MenuToolSelectContent")->trigger();
  EXPECT_TRUE(Services.Commands->Calls.empty());
  // A document whose layers are gone by the click.
  OpenData(*Services.Documents, LayeredData(false, {}));
  // The document has neither a background nor layers, so there is no active index to pass to the
  // command.
  Child<QAction>(WandFrame.get(), "MenuToolSelectContent")->trigger();
  Child<QAction>(LassoFrame.get(), "MenuToolSelectContent")->trigger();
  EXPECT_TRUE(Services.Commands->Calls.empty());
}

TEST_F(SelectionToolOptionsFrames, TheWarningsShowUnlessEventsPlayBack) {
  // All three frames are alive and could receive the message, so a count of one box for each
  // message shows that a single frame answers.
  Services.Messenger->SendMessage(nullptr, TSelectionToolNoneSelectedMessage());
  Services.Messenger->SendMessage(nullptr, TSelectionToolInvisibleMessage());
  // The magic wand and lasso frames do not show them.
  ASSERT_EQ(Dialogs->Boxes().size(), 2u);
  // Copies, so they stay valid when more boxes are recorded.
  const auto first = Dialogs->Boxes()[0], second = Dialogs->Boxes()[1];
  EXPECT_EQ(first.Message, QStringLiteral("No pixels were selected."));
  // Each warning has its own preference entry, so the two are told apart by more than their text.
  EXPECT_EQ(first.Preference, TPreferencesEntry::WarningNoneSelected);
  EXPECT_EQ(first.OwnType, TOVTMsgDlgType::Warning);
  EXPECT_EQ(second.Message,
            QStringLiteral("No pixels are more than 50% selected. The selection edges will not be visible."));
  EXPECT_EQ(second.Preference, TPreferencesEntry::WarningHiddenSelected);
  Player->Status = TEventsPlayerStatus::Playing;
  Services.Messenger->SendMessage(nullptr, TSelectionToolNoneSelectedMessage());
  Services.Messenger->SendMessage(nullptr, TSelectionToolInvisibleMessage());
  // The count stays at two: both messages sent during playback were dropped.
  EXPECT_EQ(Dialogs->Boxes().size(), 2u);
  // Only running playback silences the warnings; a paused player lets the third box through.
  Player->Status = TEventsPlayerStatus::Paused;
  Services.Messenger->SendMessage(nullptr, TSelectionToolNoneSelectedMessage());
  EXPECT_EQ(Dialogs->Boxes().size(), 3u);
}

} // namespace SelectionFrameTests

