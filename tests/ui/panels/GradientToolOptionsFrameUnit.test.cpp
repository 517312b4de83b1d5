/*
 * Runs a TGradientToolOptionsFrame against a recording tool, an in-memory gradient library and
 * messaging colours, and compares what the frame shows with what it writes. A click or SetValue
 * goes through the frame to the tool or to the active preset, and changes come back as messages on
 * the one messenger that the tests also send on. The fixture registers the services, builds the
 * container, activates the tool and picks a preset before it makes the frame. The expected call
 * lists are exact, so an additional, dropped or reordered write to the tool fails a test.
 */
#include "ui/panels/GradientToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.GradientTool.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/ui/panels/ToolOptionsFrames.TestKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/CompactApplyCancelFrameUnit.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>
#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace GradientFrameTests {

using namespace ToolFrameKit;

// Writes the calls that drive or change the tool to one list, in order. Getters leave no entry, so
// the frame may read the tool as often as it needs without upsetting an expected list.
class TBarGradientTool : public ITool, public IGradientTool {
public:
  TToolName Name() const override { return TToolName::Gradient; }
  void Initialize() override {}
  // Follows the flag the fixture's Editing() sets, so the tool's own answer and the state message
  // agree.
  bool GetInUse() const override { return Editing; }
  TToolOptions GetOptions() const override { return {}; }
  void Start(const TRect&) override { Calls.append("Start"); }
  void Update() override { Calls.append("Update"); }
  void Apply() override { Calls.append("Apply"); }
  void Cancel() override { Calls.append("Cancel"); }
  uint8_t GetOpacity() const override { return Opacity; }
  void SetOpacity(uint8_t value) override { Opacity = value, Calls.append(QStringLiteral("SetOpacity %1").arg(value)); }
  bool GetReverse() const override { return Reverse; }
  // The bool is recorded as 1 or 0, so switching reverse on gives "SetReverse 1".
  void SetReverse(bool value) override { Reverse = value, Calls.append(QStringLiteral("SetReverse %1").arg(value)); }
  bool GetInteractive() const override { return Interactive; }
  void SetInteractive(bool value) override {
    Interactive = value, Calls.append(QStringLiteral("SetInteractive %1").arg(value));
  }
  bool Editing = false;
  uint8_t Opacity = 100;
  bool Reverse = false;
  bool Interactive = true;
  QStringList Calls;
};

// A preset whose data changes are announced as the library's items announce them.
class TBarGradientItem : public IGradientItem {
public:
  TBarGradientItem(QUuid id, TGradientType type, std::shared_ptr<IMessenger> messenger)
      : FId(id), FMessenger(std::move(messenger)) {
    // FData already exists here through its member initialiser. The type is written straight into
    // it, so creating a preset announces nothing.
    FData->Typ = type;
  }
  QUuid Id() const override { return FId; }
  QString GetName() const override { return QStringLiteral("Preset"); }
  void SetName(const QString&) override {}
  bool IsReadOnly() const override { return false; }
  // SetData puts a new object in place instead of writing into the old one, so a pointer handed
  // out earlier keeps showing the old data.
  std::shared_ptr<const TGradientData> GetData() override { return FData; }
  void SetData(const TGradientData& value) override {
    // The new data must be in place before the message goes out, because a listener that answers
    // by calling GetData would otherwise read the old type.
    FData = std::make_shared<TGradientData>(value);
    FMessenger->SendMessage(this, TGradientItemChangedMessage(FId, TPresetItemChangedContent::Data));
  }

private:
  QUuid FId;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TGradientData> FData = std::make_shared<TGradientData>();
};

// Entries holds the ids and names and Kept holds the items themselves. The two must be changed
// together, or a listed preset would have no item behind it.
class TBarGradientLibrary : public TFakeGradientLibrary {
public:
  using TFakeGradientLibrary::TFakeGradientLibrary;
  // Adds a preset without making it active and without a message; a test that wants it shown has
  // to select it afterwards.
  std::shared_ptr<TBarGradientItem> Add(TGradientType type) {
    auto item = std::make_shared<TBarGradientItem>(QUuid::createUuid(), type, FMessenger);
    Entries.push_back({item->Id(), item->GetName()});
    Kept.push_back(item);
    return item;
  }
  std::shared_ptr<IGradientItem> GetItem(const QUuid& id) override {
    for (const auto& item : Kept)
      if (item->Id() == id)
        return item;
    return nullptr;
  }
  std::shared_ptr<const TGradientData> GetActiveItemData() override {
    // Active may name a preset that is no longer in Kept, as in the empty-library test, which
    // clears the lists but not Active. The lookup then gives null, and so does this method.
    const auto item = GetItem(Active);
    return item ? item->GetData() : nullptr;
  }
  std::vector<std::shared_ptr<TBarGradientItem>> Kept;
};

class GradientToolOptionsFrame : public testing::Test {
protected:
  GradientToolOptionsFrame() {
    Container.RegisterInstance<IMessenger>(Messenger);
    Container.RegisterInstance<ITools>(Tools);
    Container.RegisterInstance<TToolLookup>(std::make_shared<TToolLookup>(Tools));
    Container.RegisterInstance<IGradientLibrary>(Library);
    Container.RegisterInstance<IColors>(Colors);
    // The apply and cancel factory gets a messenger of its own, not the one the tests send on.
    Container.RegisterInstance<IApplyCancelFrameFactory>(
        std::make_shared<TApplyCancelFrameFactory>(std::make_shared<TTestMessenger>(), nullptr));
    Container.Build();
    Tools->Kept[TToolName::Gradient] = Tool;
    Tools->SetActive(TToolName::Gradient);
    Linear = Library->Add(TGradientType::Linear);
    Library->Active = Linear->Id();
    // Made last, with tool and active preset already set, so the first test can check the initial
    // display without sending a message.
    Frame = std::make_unique<TGradientToolOptionsFrame>(Container);
  }
  // Gives the index of the checked button, -1 for none and -2 for more than one. With buttons 1
  // and 4 checked the value goes from -1 to 1 to -2, and a third one leaves it at -2, so a faulty
  // double selection never looks like a valid index.
  int Pressed() const {
    int pressed = -1;
    for (int i = 0; i < Frame->TypeButtons().Count(); ++i)
      if (Frame->TypeButtons().Button(i)->isChecked())
        pressed = pressed == -1 ? i : -2;
    return pressed;
  }
  // Sets the tool's state before sending the message, so a frame that asks the tool while handling
  // the message gets the new value.
  void Editing(bool value) {
    Tool->Editing = value;
    Messenger->SendMessage(nullptr, TGradientToolStateChangedMessage(value));
  }
  // Finds a menu action by object name and gives null for an unknown one; callers use the result
  // unchecked.
  QAction* Item(const char* name) const { return Frame->findChild<QAction*>(QString::fromLatin1(name)); }

  // Declaration order counts: the fakes below are initialised with this messenger, and Frame
  // stands last so that it is destroyed first, while the container and the services still exist.
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TFakeTools> Tools = std::make_shared<TFakeTools>(Messenger);
  std::shared_ptr<TBarGradientLibrary> Library = std::make_shared<TBarGradientLibrary>(Messenger);
  std::shared_ptr<TMessagingColors> Colors = std::make_shared<TMessagingColors>(Messenger);
  std::shared_ptr<TBarGradientTool> Tool = std::make_shared<TBarGradientTool>();
  TContainer Container;
  std::shared_ptr<TBarGradientItem> Linear;
  std::unique_ptr<TGradientToolOptionsFrame> Frame;
};

TEST_F(GradientToolOptionsFrame, TheRowShowsTheIconsTheDefaultsAndTheHiddenPairLast) {
  auto* row = qobject_cast<QHBoxLayout*>(Frame->layout());
  ASSERT_NE(row, nullptr);
  QStringList names;
  // Layout items that hold no widget, such as spacers, give null here and stay out of the list.
  for (int i = 0; i < row->count(); ++i)
    if (QWidget* widget = row->itemAt(i)->widget())
      names.append(widget->objectName());
  EXPECT_EQ(names, QStringList({"GradientBox", "Separator1", "TypeLinearBtn", "TypeRadialBtn", "TypeSquareBtn",
                                "TypeBilinearBtn", "TypeSpiralBtn", "TypeConicalBtn", "Separator2", "Label1",
                                "OpacityEdit", "Separator3", "ReverseBox", "InteractiveBox", "Separator4",
                                "EditLayout"}));
  QList<int> icons;
  for (int i = 0; i < Frame->TypeButtons().Count(); ++i)
    icons.append(Frame->TypeButtons().Button(i)->property("imageIndex").toInt());
  EXPECT_EQ(icons, QList<int>({47, 48, 49, 50, 51, 52}));
  EXPECT_EQ(Pressed(), 0);
  EXPECT_EQ(Frame->GradientBox()->Selected(), Linear->Id());
  EXPECT_EQ(Frame->OpacityEdit()->Value(), 100);
  EXPECT_EQ(Frame->OpacityEdit()->Minimum(), 1);
  EXPECT_FALSE(Frame->ReverseBox()->isChecked());
  EXPECT_TRUE(Frame->InteractiveBox()->isChecked());
  // isHidden() tells whether the widget itself was hidden. isVisible() would be false for every
  // child here, because the frame is never shown in this test.
  EXPECT_TRUE(Frame->EditLayout()->isHidden());
  EXPECT_EQ(Frame->EditLayout()->width(), 70);
  // Filling the controls from the tool must not send the same values back to it.
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

TEST_F(GradientToolOptionsFrame, EachTypeShowsItsButtonAndThoseWithoutOneShowNone) {
  // The second number is the expected result of Pressed(), with -1 for a type that has no button.
  // SpiralCW stands last on purpose of the steps below: it leaves a clockwise spiral active with
  // no button pressed, and the clicks after the loop start from there.
  const std::pair<TGradientType, int> cases[] = {
      {TGradientType::Linear, 0},      {TGradientType::Radial, 1},     {TGradientType::Square, 2},
      {TGradientType::Bilinear, 3},    {TGradientType::SpiralCCW, 4},  {TGradientType::ConicalAsym, 5},
      {TGradientType::ConicalSym, -1}, {TGradientType(8), -1},      {TGradientType::SpiralCW, -1}};
  for (const auto& [type, button] : cases) {
    auto preset = Library->Add(type);
    Library->SetActiveItem(preset->Id());
    EXPECT_EQ(Pressed(), button) << int(type);
    EXPECT_EQ(Frame->GradientBox()->Selected(), preset->Id());
  }
  // A clockwise spiral becomes the spiral the button stands for.
  Frame->TypeButtons().Button(4)->click();
  EXPECT_EQ(Library->GetActiveItemData()->Typ, TGradientType::SpiralCCW);
  EXPECT_EQ(Pressed(), 4);
  Frame->TypeButtons().Button(5)->click();
  EXPECT_EQ(Library->GetActiveItemData()->Typ, TGradientType::ConicalAsym);
  // Nothing is edited: no redraw.
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

TEST_F(GradientToolOptionsFrame, ATypeChangeIsThePresetsOwnAndItsMessageIsNotReadAgain) {
  int refreshes = 0;
  QObject::connect(Frame->OpacityEdit(), &TOVTComboTrackBar::valueChanged, [&refreshes] { ++refreshes; });
  // The tool's opacity now differs from the 100 in the edit, and nothing announces it. Reading the
  // tool again would move the edit to 30 and raise valueChanged, which the counter would catch.
  Tool->Opacity = 30;
  Editing(true);
  Frame->TypeButtons().Button(1)->click();
  EXPECT_EQ(Linear->GetData()->Typ, TGradientType::Radial);
  // The item's message came while the frame wrote: the edit was not read again.
  EXPECT_EQ(refreshes, 0);
  // The type goes into the preset, so the tool sees no setter call, just the one redraw that
  // editing requires.
  EXPECT_EQ(Tool->Calls, QStringList({"Update"}));
}

TEST_F(GradientToolOptionsFrame, AnEmptyLibraryShowsNoTypeAndATypeButtonWritesNothing) {
  // Active still holds the removed preset's id, so the library has an active id but no data for
  // it.
  Library->Kept.clear();
  Library->Entries.clear();
  Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  EXPECT_EQ(Pressed(), -1);
  // Editing is on so that a type change let through by mistake would also show up as an Update.
  Editing(true);
  Frame->TypeButtons().Button(2)->click();
  EXPECT_EQ(Pressed(), -1);
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

TEST_F(GradientToolOptionsFrame, WhileTheOpacitySliderIsOpenNothingIsWrittenAndClosingWritesOnce) {
  Editing(true);
  // The signal is emitted by hand, which puts the frame in its open state without a real popup.
  emit Frame->OpacityEdit()->dropDownShown(nullptr);
  for (const double value : {80.0, 60.0, 41.0})
    Frame->OpacityEdit()->SetValue(value);
  // Messages during the drag are kept, not lost, and the frame is not deaf.
  auto other = Library->Add(TGradientType::Square);
  // While editing, a new preset and a new colour would each cause an Update; with the slider open
  // both have to wait.
  Library->SetActiveItem(other->Id());
  Colors->SetForegroundColor({255, 0, 0});
  EXPECT_TRUE(Tool->Calls.isEmpty());
  // A count of zero shows that the frame does not hold back its writes by keeping an update
  // bracket open for the whole drag.
  EXPECT_EQ(Frame->UpdateCount(), 0);
  emit Frame->OpacityEdit()->dropDownHidden(nullptr);
  // Of 80, 60 and 41 only the last is written, and a single Update covers the opacity, the preset
  // and the colour together.
  EXPECT_EQ(Tool->Calls, QStringList({"SetOpacity 41", "Update"}));
  EXPECT_EQ(Pressed(), 2);
  EXPECT_EQ(Frame->GradientBox()->Selected(), other->Id());
  // A second close without an open does nothing.
  emit Frame->OpacityEdit()->dropDownHidden(nullptr);
  EXPECT_EQ(Tool->Calls.size(), 2);
}

TEST_F(GradientToolOptionsFrame, AnUnpairedOpenEndsWhenTheFrameIsHidden) {
  // The frame has to be shown first, since hiding a widget that was never shown delivers no hide
  // event.
  Frame->show();
  emit Frame->OpacityEdit()->dropDownShown(nullptr);
  Frame->OpacityEdit()->SetValue(55);
  Frame->hide();
  EXPECT_FALSE(Frame->OpacityDropDownOpen());
  // The pending 55 is written on hiding. No Update follows, because the tool is not being edited.
  EXPECT_EQ(Tool->Calls, QStringList({"SetOpacity 55"}));
  // The frame hears and writes again.
  Tool->Calls.clear();
  Frame->ReverseBox()->click();
  EXPECT_EQ(Tool->Calls, QStringList({"SetReverse 1"}));
}

TEST_F(GradientToolOptionsFrame, EditingShowsThePairLocksInteractiveAndRedrawsEveryChange) {
  // The signal stands in for opening the menu; the enabled states are checked after it, both here
  // and once editing has begun.
  emit Frame->ToolPopupMenu()->aboutToShow();
  EXPECT_FALSE(Item("MenuToolApply")->isEnabled());
  Frame->ReverseBox()->click();
  EXPECT_EQ(Tool->Calls, QStringList({"SetReverse 1"}));
  Tool->Calls.clear();
  Editing(true);
  EXPECT_FALSE(Frame->EditLayout()->isHidden());
  EXPECT_FALSE(Frame->InteractiveBox()->isEnabled());
  emit Frame->ToolPopupMenu()->aboutToShow();
  EXPECT_TRUE(Item("MenuToolApply")->isEnabled());
  EXPECT_TRUE(Item("MenuToolCancel")->isEnabled());
  Frame->ReverseBox()->click();
  Frame->OpacityEdit()->SetValue(70);
  // A colour change writes nothing to the tool but still needs a redraw, so it adds one bare
  // Update to the list.
  Colors->SetForegroundColor({0, 0, 255});
  auto other = Library->Add(TGradientType::Radial);
  Frame->GradientBox()->SetSelected(other->Id());
  EXPECT_EQ(Library->Active, other->Id());
  EXPECT_EQ(Pressed(), 1);
  auto* pair = Frame->EditLayout()->findChild<TCompactApplyCancelFrame*>();
  ASSERT_NE(pair, nullptr);
  pair->ApplyBtn()->click();
  // Apply is merely recorded by the fake and does not end the editing, so the Cancel entry can
  // still be triggered after it.
  Item("MenuToolCancel")->trigger();
  // Reverse was switched on before editing, so this click records 0. Reverse and opacity give a
  // setter and an Update each, and the last two Updates come from the colour and the preset.
  EXPECT_EQ(Tool->Calls, QStringList({"SetReverse 0", "Update", "SetOpacity 70", "Update", "Update", "Update",
                                      "Apply", "Cancel"}));
  Editing(false);
  EXPECT_TRUE(Frame->EditLayout()->isHidden());
  EXPECT_TRUE(Frame->InteractiveBox()->isEnabled());
}

} // namespace GradientFrameTests
