/*
 * Runs the brush options bar against a kit of fake services and a real brush library, mostly
 * without showing it. Input arrives in three ways: values set on the controls, messages sent
 * through the messenger, and menu actions triggered by hand. Results are read from the active
 * variant's settings, the fake brush tool, the library fakes or the controls. Data flows both ways
 * between controls and variant, so several tests also check that a change is not echoed back.
 * Tests that need a fake of their own register it in the container before they build the frame.
 */
#include "ui/panels/BrushToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.BrushHistory.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "paintcore/Core.PaintCore.BrushType.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"
#include "ui/panels/BrushPopupFrameUnit.Access.h"
#include "ui/panels/BrushToolOptionsFrameUnit.ArrangementHelper.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QWindow>

#include <atomic>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Fixed, so that a test can compare the selector's chosen variant with it directly.
const QUuid BrushBarVariantID{QStringLiteral("{5E0F14A2-7C4B-4D0B-8E61-3A9C2B7D1F40}")};

// Keeps the tool's state in public fields. Tests set them to put the tool in a state without any
// message being sent, and read them to see what the frame wrote.
class TBarBrushTool : public ITool, public IBrushTool {
public:
  TToolName Name() const override { return TToolName::Brush; }
  void Initialize() override {}
  bool GetInUse() const override { return InUse; }
  TToolOptions GetOptions() const override { return {}; }
  TBrushToolPaintMode GetPaintMode() const override { return PaintMode; }
  void SetPaintMode(TBrushToolPaintMode value) override { PaintMode = value; }
  TBrushToolMirrorMode GetMirrorMode() const override { return MirrorMode; }
  void SetMirrorMode(TBrushToolMirrorMode value) override { MirrorMode = value; }
  int32_t GetCloneSource() override { return CloneSource; }
  void SetCloneSource(int32_t documentID) override { CloneSource = documentID; }

  // Set by the tests to stand for a stroke in progress, during which the frame must ignore
  // shortcuts.
  bool InUse = false;
  TBrushToolPaintMode PaintMode = TBrushToolPaintMode::Freehand;
  TBrushToolMirrorMode MirrorMode = TBrushToolMirrorMode::Off;
  int32_t CloneSource = NoDocumentID;
};

class BrushToolOptionsFrame : public testing::Test {
protected:
  BrushToolOptionsFrame() {
    Services.PaintCore->Initialize();
    // The brush tool and an active variant are in place before the frame is built, so it finds
    // both when it first fills its controls.
    Services.Tools->Kept[TToolName::Brush] = Brush;
    Services.Tools->ActiveName = TToolName::Brush;
    Variant = Services.BrushKit.AddActive(BrushBarVariantID);
    Frame = std::make_unique<TBrushToolOptionsFrame>(Services.Container);
    Services.Messenger->SendMessage(this, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  }

  // Builds the control's object name from the group's prefix, so "BrushSize" finds
  // "BrushSizeEdit". An unknown name gives null.
  TOVTComboTrackBar* Edit(const char* prefix) const {
    return Frame->findChild<TOVTComboTrackBar*>(QString::fromLatin1(prefix) + QStringLiteral("Edit"));
  }
  QWidget* Control(const QString& name) const { return Frame->findChild<QWidget*>(name); }
  // Changes a copy of the settings and writes it back in one call, so that several changed fields
  // are announced by a single message.
  void SetVariant(const std::function<void(TPaintCoreBrushSettings&)>& change) {
    TPaintCoreBrushSettings settings = Variant->GetSettings();
    change(settings);
    Variant->SetSettings(settings);
  }
  // Sends the shortcut as a message, the way the frame receives it, with no key event or focus
  // involved.
  void Press(const char* action) {
    Services.Messenger->SendMessage(this, TKeyboardShortcutPressed(TKeyboardShortcutKind::Custom,
                                                                   CustomShortcutId(QString::fromLatin1(action))));
  }
  // A brush type of the engine whose own features satisfy wanted.
  TPaintCoreType FindType(const std::function<bool(TPaintCoreFeatures)>& wanted) const {
    // The first match in the engine's order is returned. With no match the test is marked as
    // failed but goes on with type 0, as ADD_FAILURE does not leave the function.
    for (const TPaintCoreBrushType* type : Services.PaintCore->BrushOperators().Types())
      if (wanted(type->Features()))
        return type->ID();
    ADD_FAILURE() << "no such brush type";
    return 0;
  }

  // Declared first and so destroyed last, after the frame that was built on its container.
  TPaletteServices Services;
  std::shared_ptr<TBarBrushTool> Brush = std::make_shared<TBarBrushTool>();
  std::shared_ptr<IBrushVariant> Variant;
  std::unique_ptr<TBrushToolOptionsFrame> Frame;
};

// Each edit's range, and the one field of the variant it writes, rounded, in its own width.
TEST_F(BrushToolOptionsFrame, EachValueControlWritesItsOwnFieldWithinItsRange) {
  using S = TPaintCoreBrushSettings;
  const struct {
    const char* Prefix;
    int Minimum, Maximum;
    // The typed values are mostly the ends of the ranges; 12.6 is there for the rounding and must
    // be stored as 13.
    double Typed;
    void (*Expect)(S&);
  } cases[] = {
      {"BrushSize", 1, 999, 999, [](S& s) { s.Size_Size = 999; }},
      {"BrushOpacity", 1, 100, 37, [](S& s) { s.Opacity_Opacity = 37; }},
      {"BrushGrain", 0, 100, 12.6, [](S& s) { s.Grain_Grain = 13; }},
      {"BrushResat", 0, 100, 0, [](S& s) { s.Well_Resat = 0; }},
      {"BrushBleed", 0, 100, 100, [](S& s) { s.Well_Bleed = 100; }},
      {"BrushFlow", 1, 100, 7, [](S& s) { s.Airbrush_Flow = 7; }},
      {"BrushFeature", 0, 20, 20, [](S& s) { s.General_Feature = 20; }},
  };
  // The count the frame holds when the variant announces a change it made.
  std::vector<int32_t> countsHeard;
  Services.Messenger->SubscribeToMessage(MessageClassOf<TBrushVariantChangedMessage>(),
                                         [&](const void*, const TMessageBase&) {
                                           countsHeard.push_back(Frame->ControlsUpdateCount());
                                         });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Prefix);
    TOVTComboTrackBar* edit = Edit(c.Prefix);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Minimum(), c.Minimum);
    EXPECT_EQ(edit->Maximum(), c.Maximum);
    EXPECT_EQ(edit->ValueType(), TOVTComboTrackBar::TValueType::Integer);
    EXPECT_EQ(edit->width(), TBrushToolOptionsFrame::EditWidth);
    // The expectation is a full copy with one field changed, so comparing whole settings also
    // catches a write to a wrong field.
    S expected = Variant->GetSettings();
    c.Expect(expected);
    // Forgets messages from earlier cases, so the list compared below belongs to this edit and
    // must hold exactly one entry.
    countsHeard.clear();
    edit->SetValue(c.Typed);
    EXPECT_TRUE(Variant->GetSettings() == expected);
    // Written under the frame's raised count, so that it does not read its controls again.
    EXPECT_EQ(countsHeard, std::vector<int32_t>{1});
    // The raised count has to come down again after the write; a count left above zero would make
    // the frame take later outside changes for its own.
    EXPECT_EQ(Frame->ControlsUpdateCount(), 0);
  }
}

TEST_F(BrushToolOptionsFrame, AChangeMadeElsewhereIsShownWithoutBeingWrittenBack) {
  int writes = 0;
  Services.Messenger->SubscribeToMessage(MessageClassOf<TBrushVariantChangedMessage>(),
                                         [&](const void*, const TMessageBase&) { ++writes; });
  SetVariant([](TPaintCoreBrushSettings& s) {
    s.Size_Size = 321;
    s.Opacity_Opacity = 42;
  });
  // The one message is SetVariant's own. If showing the new values wrote them back to the variant,
  // there would be more.
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(Edit("BrushSize")->Value(), 321);
  EXPECT_EQ(Edit("BrushOpacity")->Value(), 42);
}

TEST_F(BrushToolOptionsFrame, WithoutAnActiveVariantTheValuesAreDisabledAndWriteNothing) {
  // The library now has an active category without a variant in it, so the frame has nothing to
  // read from or write to.
  Services.BrushKit.ActivateEmptyCategory();
  Frame->UpdateControls();
  EXPECT_FALSE(Control(QStringLiteral("BrushControlsLayout"))->isEnabled());
  // With no variant to show, the edit falls back to the default settings.
  EXPECT_EQ(Edit("BrushSize")->Value(), TPaintCoreBrushSettings::Default().Size_Size);
  Edit("BrushSize")->SetValue(55);
  // The fixture's variant was never changed and still has the default size. A 55 here would mean
  // that the edit had written to a variant that is no longer active.
  EXPECT_EQ(Variant->GetSettings().Size_Size, TPaintCoreBrushSettings::Default().Size_Size);
}

// The groups a variant's features show, by prefix; hidden groups close up to the left.
TEST_F(BrushToolOptionsFrame, ShowsTheGroupsTheVariantUsesAndClosesTheGaps) {
  using F = TPaintCoreFeature;
  // The row is measured and arranged only once it has been shown, so the positions read below need
  // this.
  Frame->show();
  // isHidden looks at the control's own state, while isVisible would also depend on every parent
  // being on screen.
  const auto shown = [this](const char* name) { return !Control(QString::fromLatin1(name))->isHidden(); };
  const auto x = [this](const char* name) { return Control(QString::fromLatin1(name))->x(); };

  // Every group against its rule, for every type of the engine with several methods.
  for (const TPaintCoreBrushType* type : Services.PaintCore->BrushOperators().Types()) {
    for (const TPaintCoreMethod method : {-1, 0, 3, 5}) {
      for (const auto variation : {TPaintCoreColorVariation::HSL, TPaintCoreColorVariation::Gradient}) {
        SetVariant([&](TPaintCoreBrushSettings& s) {
          s.General_BrushType = type->ID();
          s.General_BrushMethod = method;
          s.General_BrushCategory = 2;
          s.Color_Variation = variation;
        });
        // The features are taken from the settings as a whole, because they depend on method and
        // category as well as on the brush type.
        const TPaintCoreFeatures f = Services.BrushTypes->GetFeatures(Variant->GetSettings());
        SCOPED_TRACE(testing::Message() << type->ID() << "/" << method << "/" << int(variation));
        for (const char* name : {"BrushSizeLabel", "BrushSizeEdit", "BrushSizeSeparator"})
          EXPECT_EQ(shown(name), f.Contains(F::Size));
        // The captured and image stamp boxes belong to the size group, so their own feature is not
        // enough to show them.
        EXPECT_EQ(shown("BrushCapturedBox"), f.Contains(F::Size) && f.Contains(F::Captured));
        EXPECT_EQ(shown("BrushImagestampBox"), f.Contains(F::Size) && f.Contains(F::Imagestamp));
        EXPECT_EQ(shown("BrushOpacityEdit"), f.Contains(F::Opacity));
        EXPECT_EQ(shown("BrushGrainLabel"), f.Contains(F::Grain));
        // No paper box for an image stamp brush, whose own grain stays.
        EXPECT_EQ(shown("BrushTextureBox"), f.Contains(F::Grain) && !f.Contains(F::Imagestamp));
        EXPECT_EQ(shown("BrushResatEdit"), f.Contains(F::Resat));
        EXPECT_EQ(shown("BrushBleedSeparator"), f.Contains(F::Bleed));
        // The gradient group needs the variant's current choice too: a brush that can vary its
        // colour but is set to HSL keeps the box hidden.
        const bool gradient = f.Contains(F::ColorVariation) && variation == TPaintCoreColorVariation::Gradient;
        EXPECT_EQ(shown("BrushGradientBox"), gradient);
        EXPECT_EQ(shown("BrushGradientSeparator"), gradient);
        EXPECT_EQ(shown("BrushFlowLabel"), f.Contains(F::Flow));
        EXPECT_EQ(shown("BrushFeatureEdit"), f.Contains(F::Feature));
      }
    }
  }

  // A brush with grain and one without, both with resaturation: without the grain group the
  // resaturation group takes its place.
  const auto find = [this](bool grain) -> std::function<void(TPaintCoreBrushSettings&)> {
    // Tries types, methods and categories in turn and returns a change that applies the first
    // fitting combination. It captures the three values by copy, since the loop variables are gone
    // when it runs.
    for (const TPaintCoreBrushType* type : Services.PaintCore->BrushOperators().Types())
      for (const TPaintCoreMethod method : {-1, 0, 1, 2, 3, 4, 5})
        for (TPaintCoreCategory category = 0; category < 6; ++category) {
          const TPaintCoreFeatures f = Services.BrushTypes->GetFeatures(type->ID(), method, category);
          // Opacity is required with and without grain, so that group cannot account for a
          // difference in position.
          if (f.Contains(F::Grain) == grain && f.Contains(F::Resat) && f.Contains(F::Opacity))
            return [type, method, category](TPaintCoreBrushSettings& s) {
              s.General_BrushType = type->ID();
              s.General_BrushMethod = method;
              s.General_BrushCategory = category;
            };
        }
    ADD_FAILURE() << "no brush " << (grain ? "with" : "without") << " grain";
    // After a failed search a change that does nothing is returned, because calling an empty
    // std::function would throw.
    return [](TPaintCoreBrushSettings&) {};
  };
  SetVariant(find(true));
  // The labels take their texts' width.
  auto* label = Frame->findChild<QLabel*>(QStringLiteral("BrushResatLabel"));
  EXPECT_EQ(label->text(), QStringLiteral("Resat:"));
  // The text width is rounded up twice, first to device pixels and then to the whole units a
  // widget's width is kept in. At a ratio of 1.5, a text 41.1 wide becomes 62 / 1.5 = 41.33 and
  // then 42.
  EXPECT_EQ(label->width(), int(std::ceil(MeasureLabelText(label->font(), label->text(),
                                                           Frame->window()->windowHandle()->devicePixelRatio())
                                              .width())));
  const int grainX = x("BrushGrainLabel");
  EXPECT_GT(x("BrushResatLabel"), grainX);
  SetVariant(find(false));
  // Equal positions prove that the hidden grain group leaves neither its width nor its margins
  // behind.
  EXPECT_EQ(x("BrushResatLabel"), grainX);
}

TEST_F(BrushToolOptionsFrame, TheCloneSourceButtonShowsForCloneBrushesAndWorksWithADocument) {
  using F = TPaintCoreFeature;
  // Method 5 makes a clone brush only if the type has the method feature; the cases below
  // therefore need one type of each sort.
  const TPaintCoreType withMethod = FindType([](TPaintCoreFeatures f) { return f.Contains(F::Method); });
  const TPaintCoreType withoutMethod = FindType([](TPaintCoreFeatures f) { return !f.Contains(F::Method); });
  const struct {
    TPaintCoreType Type;
    TPaintCoreMethod Method;
    uint8_t Clone;
    // Method 5 shows the button for the type with methods and not for the other one, whereas a
    // nonzero Color_Clone shows it for both.
    bool Shown;
  } cases[] = {{withMethod, 0, 0, false},    {withMethod, 5, 0, true}, {withoutMethod, 5, 0, false},
               {withoutMethod, 0, 1, true}, {withMethod, 3, 1, true}};
  QWidget* button = Control(QStringLiteral("BrushCloneSourceButton"));
  for (const auto& c : cases) {
    SetVariant([&c](TPaintCoreBrushSettings& s) {
      s.General_BrushType = c.Type;
      s.General_BrushMethod = c.Method;
      s.Color_Clone = c.Clone;
    });
    EXPECT_EQ(!button->isHidden(), c.Shown) << c.Type << "/" << c.Method << "/" << int(c.Clone);
    // The mode label is always there, and with it the mode separator.
    EXPECT_FALSE(Control(QStringLiteral("BrushModeSeparator"))->isHidden());
  }

  EXPECT_FALSE(button->isEnabled());
  // The second argument is the document that becomes active: going from none to 4 enables the
  // button, and going from 4 to none disables it.
  Services.Messenger->SendMessage(this, TDocumentsActiveChangedMessage(NoDocumentID, 4));
  EXPECT_TRUE(button->isEnabled());
  Services.Messenger->SendMessage(this, TDocumentsActiveChangedMessage(4, NoDocumentID));
  EXPECT_FALSE(button->isEnabled());

  // The menu lists the open documents by file name, the clone source checked.
  Frame->FillCloneSourceMenu();
  // Filling the menu with no open document must give an empty menu.
  EXPECT_TRUE(Frame->CloneSourcePopupMenu()->actions().isEmpty());
  for (int32_t id : {4, 9}) {
    auto document = std::make_shared<TRecordingDocument>(id);
    document->Data()->SetFileName(QStringLiteral("/some/folder/picture%1.vmd").arg(id));
    Services.Documents->Add(document);
  }
  // The check mark is worked out while the menu is filled, so the source is set first and the menu
  // filled again after it.
  Brush->CloneSource = 9;
  Frame->FillCloneSourceMenu();
  const QList<QAction*> items = Frame->CloneSourcePopupMenu()->actions();
  // Stops the test here if the count is wrong, as the items are used by index below.
  ASSERT_EQ(items.size(), 2);
  // The folder is left out of the text; only the last part of the path is shown.
  EXPECT_EQ(items[0]->text(), QStringLiteral("picture4.vmd"));
  EXPECT_FALSE(items[0]->isChecked());
  EXPECT_TRUE(items[1]->isChecked());
  items[0]->trigger();
  EXPECT_EQ(Brush->CloneSource, 4);
}

TEST_F(BrushToolOptionsFrame, ShortcutsStepTheValuesOnlyForTheIdleActiveBrush) {
  // The circular brush with the cover method's category 2 has size, opacity and grain.
  SetVariant([](TPaintCoreBrushSettings& s) {
    s.General_BrushType = 0;
    s.General_BrushMethod = 0;
    s.General_BrushCategory = 2;
    // Size and opacity start one step inside their limits. Of the two presses each gets, the first
    // reaches the limit and the second must stay there: 998, 999, 999 and 2, 1, 1.
    s.Size_Size = 998;
    s.Opacity_Opacity = 2;
    s.Grain_Grain = 50;
  });
  Press("IncBrushSize");
  Press("IncBrushSize");
  EXPECT_EQ(Variant->GetSettings().Size_Size, 999);
  Press("DecBrushOpacity");
  Press("DecBrushOpacity");
  EXPECT_EQ(Variant->GetSettings().Opacity_Opacity, 1);
  Press("IncBrushGrain");
  EXPECT_EQ(Variant->GetSettings().Grain_Grain, 51);
  // One step back for each value, from 51 to 50, 999 to 998 and 1 to 2. This also shows that the
  // press held at the limit was not remembered.
  Press("DecBrushGrain");
  Press("DecBrushSize");
  Press("IncBrushOpacity");
  EXPECT_EQ(Variant->GetSettings().Grain_Grain, 50);
  EXPECT_EQ(Variant->GetSettings().Size_Size, 998);
  EXPECT_EQ(Variant->GetSettings().Opacity_Opacity, 2);

  // Not during a stroke, not for another tool, and not as another kind of shortcut.
  Brush->InUse = true;
  Press("IncBrushSize");
  Brush->InUse = false;
  Services.Tools->ActiveName = TToolName::Eraser;
  Press("IncBrushSize");
  // The brush is active again, so the next shortcut can be refused for its kind alone.
  Services.Tools->ActiveName = TToolName::Brush;
  Services.Messenger->SendMessage(
      this, TKeyboardShortcutPressed(TKeyboardShortcutKind::Tool, CustomShortcutId(QStringLiteral("IncBrushSize"))));
  // One check covers all three presses above, since any one of them taking effect would have made
  // the size 999.
  EXPECT_EQ(Variant->GetSettings().Size_Size, 998);
  Brush->InUse = true;
  Press("ToggleBrushLineMode");
  // A stroke in progress blocks the mode shortcut as well as the value steps.
  EXPECT_EQ(Brush->PaintMode, TBrushToolPaintMode::Freehand);
}

TEST_F(BrushToolOptionsFrame, LineModeTogglesAndMirrorModeCycles) {
  QWidget* modeButton = Control(QStringLiteral("BrushModeLineButton"));
  // The button keeps its picture number in a dynamic property: 17 while the tool paints freehand
  // and 18 in line mode.
  EXPECT_EQ(modeButton->property("imageIndex").toInt(), 17);
  Press("ToggleBrushLineMode");
  EXPECT_EQ(Brush->PaintMode, TBrushToolPaintMode::Line);
  EXPECT_EQ(modeButton->property("imageIndex").toInt(), 18);
  Press("ToggleBrushLineMode");
  EXPECT_EQ(Brush->PaintMode, TBrushToolPaintMode::Freehand);
  EXPECT_EQ(modeButton->property("imageIndex").toInt(), 17);

  // Starts from Off, the fake tool's initial mode, and comes back to it after four presses. The
  // menu check that follows relies on mirroring being off at that point.
  const TBrushToolMirrorMode cycle[] = {TBrushToolMirrorMode::Horizontal, TBrushToolMirrorMode::Vertical,
                                        TBrushToolMirrorMode::DualAxis, TBrushToolMirrorMode::Off};
  for (const TBrushToolMirrorMode expected : cycle) {
    Press("ToggleBrushMirrorPainting");
    EXPECT_EQ(Brush->MirrorMode, expected);
  }

  // The menus: "Mirror Off" only while mirroring.
  QMenu* mirror = Frame->MirrorPopupMenu();
  QAction* off = mirror->findChild<QAction*>(QStringLiteral("BrushMirrorOff"));
  ASSERT_NE(off, nullptr);
  // Emitting the signal by hand runs the menu's refresh without opening a popup, which would wait
  // for input. The enabled state is brought up to date there, so it is emitted again after the
  // mode has changed.
  emit mirror->aboutToShow();
  EXPECT_FALSE(off->isEnabled());
  mirror->findChild<QAction*>(QStringLiteral("BrushMirrorDualAxis"))->trigger();
  EXPECT_EQ(Brush->MirrorMode, TBrushToolMirrorMode::DualAxis);
  emit mirror->aboutToShow();
  EXPECT_TRUE(off->isEnabled());
  QStringList texts;
  // Separators have no text and are written as a dash, so one comparison covers both the order and
  // the grouping. The menu's order is not the order in which the shortcut cycles.
  for (QAction* action : mirror->actions())
    texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
  EXPECT_EQ(texts, QStringList({"Mirror Off", "-", "Vertical", "Horizontal", "Dual Axis"}));
  Frame->ModePopupMenu()->findChild<QAction*>(QStringLiteral("BrushModeMenuLine"))->trigger();
  EXPECT_EQ(Brush->PaintMode, TBrushToolPaintMode::Line);
  EXPECT_EQ(Frame->ModePopupMenu()->actions()[0]->text(), QStringLiteral("Freehand Line"));
  EXPECT_EQ(Frame->ModePopupMenu()->actions()[1]->text(), QStringLiteral("Straight Line"));

  // A reset of the tool shows its mode again.
  Brush->PaintMode = TBrushToolPaintMode::Freehand;
  // The line above changed the field directly, which tells nobody. The button can only return to
  // 17 because the reset message makes the frame read the tool again.
  Services.Messenger->SendMessage(this, TToolsResetMessage(TToolName::Brush));
  EXPECT_EQ(modeButton->property("imageIndex").toInt(), 17);
}

// The four boxes list their libraries, log unknown items under the frame's name and make a
// choice the library's active item without reading it back.
TEST_F(BrushToolOptionsFrame, ThePresetBoxesFollowTheirLibraries) {
  TLogRecorder log;
  const QUuid first = QUuid::createUuid(), second = QUuid::createUuid();
  Services.Gradient->Entries = {{first, QStringLiteral("Dawn")}, {second, QStringLiteral("Dusk")}};
  Services.Gradient->Active = first;
  // The entries were put straight into the fake library without an announcement, so the frame has
  // to be told to read them.
  Frame->UpdateControls();
  auto* box = Frame->findChild<TOVTPresetComboBox*>(QStringLiteral("BrushGradientBox"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Selected(), first);
  EXPECT_EQ(box->OnGetItemsCount(), 2);
  TGUID id;
  // Only indexes 0 and 1 exist. For index 5 the handler must leave the ID null and log the index.
  box->OnCreateItem(5, id);
  EXPECT_EQ(id, QUuid());
  EXPECT_TRUE(log.Contains(QStringLiteral("{TBrushToolOptionsFrame} Invalid create gradient index 5")));
  TOVTPresetViewItem gone(second);
  // The second entry is removed from the library while its view item still exists, which is how an
  // update comes to ask for an unknown gradient.
  Services.Gradient->Entries.pop_back();
  box->OnUpdateItem(gone);
  EXPECT_TRUE(log.Contains(QStringLiteral("{TBrushToolOptionsFrame} Invalid update gradient ") +
                           PresetIDToString(second)));
  // Put back so that the choice below names an entry the library knows.
  Services.Gradient->Entries.push_back({second, QStringLiteral("Dusk")});
  box->SetSelected(second);
  EXPECT_EQ(Services.Gradient->Active, second);
  // One change only: the selection is passed to the library once and not set again in answer to
  // it.
  EXPECT_EQ(Services.Gradient->ActiveChanges, 1);
  box->OnButtonClick(box, TOVTPresetComboBoxButton::Menu);
  EXPECT_EQ(Services.Selector->Calls.back(), QStringLiteral("Menu:3"));

  TOVTPresetViewItem unknownCaptured(QUuid::createUuid());
  Frame->findChild<TOVTPresetComboBox*>(QStringLiteral("BrushCapturedBox"))->OnUpdateItem(unknownCaptured);
  // The log text names the kind of library, which tells apart boxes that report through the same
  // frame name.
  EXPECT_TRUE(log.Contains(QStringLiteral("{TBrushToolOptionsFrame} Invalid update captured ") +
                           PresetIDToString(unknownCaptured.ID())));
}

// A style change announced from another thread gives both preview requests (the boxes' and the
// drop-down strokes') the default colours again, on the main thread; other entries leave them.
TEST_F(BrushToolOptionsFrame, TheStyleResetsBothPreviewColoursOnTheMainThread) {
  // The accessors return references to the frame's own settings. Their constness is cast away so
  // the test can put in colours that a reset must replace.
  auto& settings = const_cast<TPreviewSettings&>(Frame->PresetPreviewSettings());
  auto& strokes = const_cast<TPreviewSettings&>(Frame->PresetPreviewStrokeSettings());
  const QSize strokeSize = strokes.Size;
  const auto paint = [&] {
    settings.Color = strokes.Color = 0xFF123456u;
    settings.Fill = strokes.Fill = 0xFF654321u;
  };
  const auto announce = [&](TPreferencesEntry entry) {
    // Atomic because the sender thread writes it while the main thread polls it.
    std::atomic<bool> sent{false};
    std::thread sender([&] {
      Services.Messenger->SendMessage(this, TPreferencesEntryChangedMessage(entry));
      sent = true;
    });
    // The main thread keeps serving its queue until the sender has finished, for ten seconds at
    // most. Joining straight away would stop it from running the work the frame hands over to it.
    EXPECT_TRUE(ServeMainThreadUntil([&] { return sent.load(); }, std::chrono::seconds(10)));
    sender.join();
  };
  paint();
  // An entry other than the style goes the same way through the thread and must leave the painted
  // colours alone.
  announce(TPreferencesEntry::HistoryCount);
  EXPECT_EQ(settings.Color, 0xFF123456u);
  EXPECT_EQ(strokes.Fill, 0xFF654321u);
  announce(TPreferencesEntry::Style);
  for (const TPreviewSettings* each : {&settings, &strokes}) {
    EXPECT_EQ(each->Color, TPreviewSettings::DefaultColor);
    EXPECT_EQ(each->Fill, TPreviewSettings::DefaultFill);
  }
  // The stroke request has a size and a flag of its own; replacing the whole settings with
  // defaults, not just the two colours, would lose them.
  EXPECT_EQ(strokes.Size, strokeSize) << "only the colours";
  EXPECT_TRUE(strokes.Flags.Contains(TPreviewFlag::Stroke));
  // On the main thread the change is taken at once.
  paint();
  Services.Messenger->SendMessage(this, TPreferencesEntryChangedMessage(TPreferencesEntry::Style));
  // Checked straight after sending, without serving the queue, so a change merely queued for later
  // would fail here.
  EXPECT_EQ(strokes.Color, TPreviewSettings::DefaultColor);
  EXPECT_EQ(settings.Fill, TPreviewSettings::DefaultFill);
}

TEST_F(BrushToolOptionsFrame, TheBrushPaletteButtonOpensNothingWithoutPalettes) {
  auto* button = qobject_cast<QAbstractButton*>(Control(QStringLiteral("BrushPaletteBtn")));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->property("imageIndex").toInt(), 68);
  // Nothing is checked after the click; the test passes if the handler returns normally although
  // there is no palette to open.
  button->click();
}

// Counts the calls to Show, so a test can tell no opening from one and one from several.
class TCountingPopup : public IBrushPopup {
public:
  void Show() override { ++Shown; }
  void Hide() override {}
  int Shown = 0;
};

// A right click on the canvas with the brush tool opens the brush popup; another tool's does not.
TEST(BrushToolOptionsFramePopup, TheBrushToolsPopupRequestOpensTheBrushPopup) {
  auto popup = std::make_shared<TCountingPopup>();
  // The fake is registered while the services are being set up, before the frame is built on their
  // container.
  TPaletteServices services([&popup](TContainer& container) { container.RegisterInstance<IBrushPopup>(popup); });
  TBrushToolOptionsFrame frame(services.Container);
  services.Messenger->SendMessage(nullptr, TToolsShowPopupMessage(TToolName::Eraser));
  // The other tool's request comes first, so the count of 1 below can only be due to the brush
  // tool's.
  EXPECT_EQ(popup->Shown, 0);
  services.Messenger->SendMessage(nullptr, TToolsShowPopupMessage(TToolName::Brush));
  EXPECT_EQ(popup->Shown, 1);
}

// Records removals and answers everything else with an empty history, which is enough to see what
// the frame takes out.
class TRemovingBrushHistory : public IBrushHistory {
public:
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  int32_t ItemCount() override { return 0; }
  QUuid GetItem(int32_t) override { return {}; }
  void AddItem(const QUuid&) override {}
  void RemoveItem(const QUuid& value) override { Removed.push_back(value); }
  std::vector<QUuid> Removed;
};

// A deleted variant leaves the recent brushes; other changes of it do not touch them.
TEST(BrushToolOptionsFrameHistory, ADeletedVariantLeavesTheRecentBrushes) {
  auto history = std::make_shared<TRemovingBrushHistory>();
  TPaletteServices services([&history](TContainer& container) { container.RegisterInstance<IBrushHistory>(history); });
  TBrushToolOptionsFrame frame(services.Container);
  const QUuid id = QUuid::createUuid();
  // Both messages are of the same class and carry the same ID; only the content value tells a
  // rename from a deletion. The library has never held this ID, so the removal has to work from
  // the message alone.
  services.Messenger->SendMessage(nullptr, TBrushVariantChangedMessage(id, int32_t(TBrushVariantChangedContent::Name)));
  EXPECT_TRUE(history->Removed.empty());
  services.Messenger->SendMessage(nullptr, TBrushVariantChangedMessage(id, int32_t(TBrushVariantChangedContent::Delete)));
  // Comparing the whole list checks the ID and also that it was removed once only.
  EXPECT_EQ(history->Removed, std::vector<QUuid>{id});
}

// A clone stroke from the painted document itself tells the user why nothing was painted.
TEST(BrushToolOptionsFrameCloneSource, AnInvalidCloneSourceIsShownAsAnError) {
  auto dialogs = std::make_shared<TFakeDialogs>();
  TPaletteServices services([&dialogs](TContainer& container) { container.RegisterInstance<IDialogs>(dialogs); });
  TBrushToolOptionsFrame frame(services.Container);
  services.Messenger->SendMessage(nullptr, TBrushToolCloneSourceInvalidMessage());
  const std::vector<TFakeDialogs::TBox> boxes = dialogs->Boxes();
  // Exactly one box is required before the first is looked at, as indexing an empty vector is
  // undefined.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Message,
            QStringLiteral("Could not complete your request because the clone source and the current document are the same."));
  EXPECT_EQ(boxes[0].Type, TMsgDlgType::Error);
  EXPECT_EQ(boxes[0].Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
}

} // namespace

namespace {

// Choosing another category in the bar's brush selector activates that category's own variant;
// a category the library does not know changes nothing; renaming refreshes the names shown.
TEST_F(BrushToolOptionsFrame, TheBrushSelectorChoosesCategoriesThroughTheLibrary) {
  const QUuid dip{QStringLiteral("{0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9}")};
  const QUuid wash{QStringLiteral("{1B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9}")};
  const QString folder = QDir(Services.BrushKit.UserFolder()).filePath(QStringLiteral("Inks"));
  // A null ID means that the variant was not added. The test stops in that case, since the steps
  // below need both variants in the category.
  ASSERT_FALSE(Services.Brushes->AddVariant(TBrushLibraryKit::WriteVariant(folder, QStringLiteral("a.xml"), dip,
                                                                            QStringLiteral("Dip")),
                                            QStringLiteral("Inks"))
                   .isNull());
  ASSERT_FALSE(Services.Brushes->AddVariant(TBrushLibraryKit::WriteVariant(folder, QStringLiteral("b.xml"), wash,
                                                                            QStringLiteral("Wash")),
                                            QStringLiteral("Inks"))
                   .isNull());
  const auto inks = Services.Brushes->GetOrCreateCategory(QStringLiteral("Inks"));
  // The variant added last is made the category's own, so activating the category cannot pass by
  // simply taking its first variant.
  inks->SetActiveVariant(wash);
  TOVTBrushSelector* selector = Frame->BrushSelector();
  ASSERT_TRUE(selector);
  const QUuid kit = Services.Brushes->GetActiveCategory();
  // Adding variants and choosing one inside "Inks" has not changed the library's active category;
  // the selector still shows the kit's.
  EXPECT_EQ(selector->SelectedCategory(), kit);
  EXPECT_EQ(selector->SelectedVariant(), BrushBarVariantID);

  // One call on the selector has to travel to the library and back: the library activates the
  // category and its variant, and the selector then shows the IDs and names of both.
  selector->SetSelectedCategory(inks->Id());
  EXPECT_EQ(Services.Brushes->GetActiveCategory(), inks->Id());
  EXPECT_EQ(Services.Brushes->GetActiveVariant(), wash);
  EXPECT_EQ(selector->SelectedVariant(), wash);
  EXPECT_EQ(selector->CategoryText(), QStringLiteral("Inks"));
  EXPECT_EQ(selector->VariantText(), QStringLiteral("Wash"));

  // A random ID stands for a category the library does not know. The choice must not reach the
  // active variant.
  selector->SetSelectedCategory(QUuid::createUuid());
  EXPECT_EQ(Services.Brushes->GetActiveVariant(), wash);
  EXPECT_EQ(selector->SelectedCategory(), inks->Id()) << "the selector shows the active category again";

  inks->SetName(QStringLiteral("Washes"));
  // The new name arrives without a call to UpdateControls, so the frame must have reacted to the
  // library's own announcement.
  EXPECT_EQ(selector->CategoryText(), QStringLiteral("Washes"));
}

} // namespace
