#include "ui/palettes/ColorSetFrameUnit.h"

#include "commands/Velmira.Command.CaptureColorSet.h"
#include "core/Velmira.StandardResources.h"
#include "core/contracts/Velmira.Interfaces.ColorSetFolders.h"
#include "core/contracts/Velmira.Interfaces.FileDialogs.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "document/Core.DocumentData.h"
#include "presets/Velmira.ColorSetLibrary.h"
#include "presets/Velmira.ColorSetLibrary.DefaultSet.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/presets/ColorSetTestFiles.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/CaptureColorSetFormUnit.h"
#include "ui/palettes/ColorSetFrameOptionsFormUnit.h"
#include "ui/palettes/SortColorSetFormUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ColorSetFrameTests {

// SetUp fills both paths before the frame is built, so the folder work the frame does while it is
// constructed stays inside the temporary folder.
class TTestColorSetFolders : public IColorSetFolders {
public:
  QString Standard, User;
  QString StandardFolder() override { return Standard; }
  QString UserFolder() override { return User; }
};

// Answers the file the test names; an empty name is a cancelled dialog.
class TScriptedColorSetDialogs : public IColorSetFileDialogs, public IDocumentOpenDialog, public IDocumentSaveDialog {
public:
  QString Answer;
  // Keeps the last folder passed to SetInitialDir, so a test can see where the dialogs would have
  // started.
  QString InitialDir;
  // One object plays both the open and the save dialog, so Answer serves whichever of them a menu
  // action asks for.
  IDocumentOpenDialog& OpenDialog() override { return *this; }
  IDocumentSaveDialog& SaveDialog() override { return *this; }
  void SetInitialDir(const QString& dir) override { InitialDir = dir; }
  bool Execute() override { return !Answer.isEmpty(); }
  // The list has one entry even when Answer is empty, so a caller learns of a cancelled dialog
  // from Execute and not from an empty list.
  QStringList FileNames() const override { return {Answer}; }
  void SetFileName(const QString&) override {}
  QString FileName() const override { return Answer; }
  void SetFilter(const QString&) override {}
  QString Filter() const override { return {}; }
  void SetFilterIndex(int) override {}
  int FilterIndex() const override { return 1; }
};

// Designated initialisers must follow the order of declaration, which here is blue, green, red. A
// positional TColorRGB8{255, 0, 0} is therefore blue.
constexpr TColorRGB8 Red{.B = 0, .G = 0, .R = 255}, Green{.B = 0, .G = 255, .R = 0}, Blue{.B = 255, .G = 0, .R = 0};

// Holds what the tests share. The order in SetUp matters: folders and the installed file first,
// then the services, then the frame, which looks at the folders and takes its services from the
// container.
class ColorSetFrame : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Folders->Standard = QDir(Root.path()).filePath(QStringLiteral("Standard/Color Sets"));
    Folders->User = QDir(Root.path()).filePath(QStringLiteral("User/Color Sets"));
    QDir().mkpath(Folders->Standard);
    // If the write fails, SetUp stops here and the test body is not run. TearDown still runs, and
    // resetting the null pointers there does nothing.
    ASSERT_TRUE(WriteTestFile(QDir(Folders->Standard).filePath(QStringLiteral("Basic.aco")),
                              TestACOFile({{0, 0xFFFF, 0, 0, 0}})));
    Services = std::make_unique<TPaletteServices>([this](TContainer& container) {
      // The library sends its changes through the palette's messenger.
      container
          .RegisterType(typeid(IColorSetLibrary), typeid(TColorSetLibrary), {},
                        [this](TContainer& built) -> std::shared_ptr<void> {
                          // Keeps the concrete library for the tests while the container hands out
                          // the interface. Registered as a singleton, it is the same object the
                          // frame works on. Library stays null until IColorSetLibrary is first
                          // resolved.
                          Library = std::make_shared<TColorSetLibrary>(Resources, built.Resolve<IMessenger>());
                          // A void pointer remembers no type, so the cast has to come first: the
                          // address stored must already be that of the IColorSetLibrary part.
                          return std::static_pointer_cast<IColorSetLibrary>(Library);
                        })
          .AsSingleton();
      container.RegisterInstance<IDialogs>(Dialogs);
      container.RegisterInstance<IStandardResources>(Resources);
      container.RegisterInstance<IColorSetFolders>(Folders);
      container.RegisterInstance<IColorSetFileDialogs>(FileDialogs);
    });
    // Building the frame also resolves the library and so fills the Library field, which the next
    // statement uses.
    Frame = std::make_unique<TColorSetFrame>(Services->Container);
    Library->LoadFromFile(QDir(Folders->Standard).filePath(QStringLiteral("Basic.aco")), false);
  }
  void TearDown() override {
    // The frame was built from the container in Services, so it goes before them.
    Frame.reset();
    Services.reset();
    TEngineTest::TearDown();
  }
  // Puts exactly these colours into the library without going through the frame's menu, so no
  // dialog is asked and no command is counted.
  void SetSwatches(const std::vector<TColorRGB8>& colors) {
    Library->LoadDefault(false);
    // Deletes from the end so that the index is valid on each round. The library lets its last
    // swatch go, which the frame's delete button refuses, so the set really becomes empty.
    while (Library->SwatchCount() > 0)
      Library->DeleteSwatch(Library->SwatchCount() - 1);
    for (const TColorRGB8& color : colors)
      Library->AddSwatch(color);
    // Brings both views and the state of the delete button in line with the new swatches before
    // the test acts.
    Frame->UpdateViews(true, true);
  }
  // Gives the texts in the order of the menu, so a comparison checks the sorting as well as the
  // names.
  QStringList MenuTexts() const {
    QStringList texts;
    for (QAction* action : Frame->MenuColorSets())
      texts.append(action->text());
    return texts;
  }

  QTemporaryDir Root;
  std::unique_ptr<TPaletteServices> Services;
  std::shared_ptr<TStandardResources> Resources = std::make_shared<TStandardResources>();
  std::shared_ptr<TColorSetLibrary> Library;
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TTestColorSetFolders> Folders = std::make_shared<TTestColorSetFolders>();
  std::shared_ptr<TScriptedColorSetDialogs> FileDialogs = std::make_shared<TScriptedColorSetDialogs>();
  std::unique_ptr<TColorSetFrame> Frame;
};

TEST_F(ColorSetFrame, IsTheColorSetPaletteAndListsTheInstalledSets) {
  EXPECT_EQ(Frame->ID(), QStringLiteral("colorset"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Color Set"));
  EXPECT_EQ(Frame->Style(), TOVTDockFrameStyle::Palette);
  EXPECT_EQ(Frame->minimumSize(), QSize(230, 130));
  // Comparing the whole list fails on a missing subscription, an extra one or another order.
  EXPECT_EQ(Services->Messenger->Subscribed,
            (std::vector<TMessageClass>{MessageClassOf<TStartupShutdownTaskExecutedMessage>(),
                                        MessageClassOf<TColorSetChangedMessage>(),
                                        MessageClassOf<TColorsHistoryChanged>()}));
  EXPECT_EQ(Frame->AddBtn()->property("imageIndex").toInt(), 5);
  EXPECT_EQ(Frame->DeleteBtn()->property("imageIndex").toInt(), 6);
  EXPECT_TRUE(QDir(Folders->User).exists()) << "the user's folder is made";
  EXPECT_EQ(FileDialogs->InitialDir, Folders->User);
  // The test has sent no message yet, so the list comes from building the frame. An entry shows
  // the file name without its extension: Basic.aco becomes Basic.
  EXPECT_EQ(MenuTexts(), QStringList{QStringLiteral("Basic")});
  EXPECT_TRUE(Frame->MenuSeparator4()->isVisible());
}

TEST_F(ColorSetFrame, DeleteRemovesTheLastSwatchAndKeepsTheOnlyOne) {
  SetSwatches({Red, Green, Blue});
  EXPECT_TRUE(Frame->DeleteBtn()->isEnabled());
  // No swatch has been selected, so the button takes the last one: Red, Green, Blue becomes Red,
  // Green.
  Frame->DeleteBtn()->click();
  EXPECT_EQ(Library->Swatches(), (std::vector<TColorRGB8>{Red, Green}));
  EXPECT_EQ(Frame->ColorSetView()->SwatchCount(), 2);
  SetSwatches({Red});
  EXPECT_FALSE(Frame->DeleteBtn()->isEnabled());
  // click() does nothing on a disabled button. Enabling it by hand lets the click reach the
  // handler, which has to keep the only swatch by its own check.
  Frame->DeleteBtn()->setEnabled(true);
  Frame->DeleteBtn()->click();
  EXPECT_EQ(Library->Swatches(), std::vector<TColorRGB8>{Red});
}

TEST_F(ColorSetFrame, AddAppendsTheActiveColour) {
  SetSwatches({Red});
  // The field is set directly. The frame has to read the active colour when Add is triggered, as
  // nothing has announced it.
  Services->Colors->Foreground = Blue;
  Frame->MenuAdd()->trigger();
  EXPECT_EQ(Library->Swatches(), (std::vector<TColorRGB8>{Red, Blue}));
  EXPECT_EQ(Frame->ColorSetView()->SwatchCount(), 2);
  // One swatch had left the button disabled; the second one has to enable it again.
  EXPECT_TRUE(Frame->DeleteBtn()->isEnabled());
}

TEST_F(ColorSetFrame, ResetAsksAndReplacesAppendsOrKeeps) {
  const size_t defaults = ColorSetDefaultSwatches().size();
  // Fixes the size of the default set, so the cases below expect 2 swatches for Cancel, 2 + 122 =
  // 124 for Append and 122 for Yes.
  ASSERT_EQ(defaults, 122u);
  struct TCase {
    int Answer;
    size_t Count;
  };
  for (const TCase& c : {TCase{ModalResult::Cancel, 2}, TCase{ModalResult::Append, 2 + defaults},
                         TCase{ModalResult::Yes, defaults}}) {
    // Each case starts again from two swatches, or the 124 left by Append would carry over into
    // the next one.
    SetSwatches({Red, Green});
    Dialogs->OwnAnswer = c.Answer;
    Frame->MenuResetSet()->trigger();
    EXPECT_EQ(Library->Swatches().size(), c.Count) << c.Answer;
    EXPECT_EQ(size_t(Frame->ColorSetView()->SwatchCount()), c.Count) << c.Answer;
  }
  // back() on an empty list is undefined, so the test stops here if no question was asked.
  ASSERT_FALSE(Dialogs->Boxes().empty());
  EXPECT_EQ(Dialogs->Boxes().back().Message, QStringLiteral("Replace current color set with with the default colors?"));
  EXPECT_EQ(Dialogs->Boxes().back().OwnType, TOVTMsgDlgType::Confirmation);
}

TEST_F(ColorSetFrame, ASavedSetIsListedAtOnceAfterTheInstalledOnes) {
  SetSwatches({Red, Green});
  FileDialogs->Answer = QDir(Folders->User).filePath(QStringLiteral("Autumn.aco"));
  Frame->MenuSaveSet()->trigger();
  EXPECT_TRUE(QFileInfo::exists(FileDialogs->Answer));
  // By name alone Autumn would come before Basic. The order shows that the installed sets stand
  // first and the user's sets follow them.
  EXPECT_EQ(MenuTexts(), (QStringList{QStringLiteral("Basic"), QStringLiteral("Autumn")}));

  SetSwatches({Blue});
  Dialogs->OwnAnswer = ModalResult::Append;
  // The last entry is Autumn, which the save has just added to the menu.
  Frame->MenuColorSets().back()->trigger();
  // The question names the file with its extension, though the menu entry leaves it out.
  EXPECT_EQ(Dialogs->Boxes().back().Message,
            QStringLiteral("Replace current color set with the swatches from \"Autumn.aco\"?"));
  // The loaded swatches go behind the present one. Finding Red and Green in their old order also
  // shows that the save wrote both of them.
  EXPECT_EQ(Library->Swatches(), (std::vector<TColorRGB8>{Blue, Red, Green}));
}

TEST_F(ColorSetFrame, ADamagedOrDeletedFileLeavesTheSetAndTheViewAlone) {
  SetSwatches({Red, Green});
  const QString damaged = QDir(Folders->User).filePath(QStringLiteral("Damaged.aco"));
  // The file exists and opens, but its entry begins with 8 where the installed set has 0, and the
  // load has to leave the present swatches as they are.
  ASSERT_TRUE(WriteTestFile(damaged, TestACOFile({{8, 1, 1, 1, 1}})));
  FileDialogs->Answer = damaged;
  Frame->MenuReplaceSet()->trigger();
  EXPECT_EQ(Library->Swatches(), (std::vector<TColorRGB8>{Red, Green}));
  EXPECT_EQ(Frame->ColorSetView()->SwatchCount(), 2);

  // This file was never written, so the load action meets a name with nothing behind it.
  FileDialogs->Answer = QDir(Folders->User).filePath(QStringLiteral("Gone.aco"));
  Frame->MenuLoadSet()->trigger();
  EXPECT_EQ(Library->Swatches(), (std::vector<TColorRGB8>{Red, Green}));

  // The file goes after the menu was built, so its entry is still there to be triggered. Answering
  // Yes makes sure that the missing file, and not a refusal, keeps the swatches.
  ASSERT_TRUE(QFile::remove(QDir(Folders->Standard).filePath(QStringLiteral("Basic.aco"))));
  Dialogs->OwnAnswer = ModalResult::Yes;
  Frame->MenuColorSets().front()->trigger();
  EXPECT_EQ(Library->Swatches(), (std::vector<TColorRGB8>{Red, Green}));
  EXPECT_EQ(Frame->ColorSetView()->SwatchCount(), 2);

  // The cancelled dialog comes last and has to leave the swatches alone like the failed loads
  // before it.
  FileDialogs->Answer.clear();
  Frame->MenuReplaceSet()->trigger();
  EXPECT_EQ(Library->Swatches(), (std::vector<TColorRGB8>{Red, Green}));
}

TEST_F(ColorSetFrame, ASwatchBecomesTheActiveColourAndHoverShowsIt) {
  SetSwatches({Red, Green, Blue});
  TOVTColorSetView* view = Frame->ColorSetView();
  // Calls the view's callback directly in place of a mouse click. Index 1 is the second swatch,
  // Green, which becomes the foreground and enters the history.
  view->OnSelectSwatch(view, 1);
  EXPECT_EQ(Services->Colors->Foreground, Green);
  EXPECT_EQ(Services->ColorsHistory->Items, std::vector<TColorRGB8>{Green});
  // Only indices 0 to 2 exist. Index 7 has to be ignored, so the history still holds one colour.
  view->OnSelectSwatch(view, 7);
  EXPECT_EQ(Services->ColorsHistory->Items.size(), 1u);

  // The first argument stands for the set's view and the second for the recent colours, so only
  // the latter is refreshed here.
  Frame->UpdateViews(false, true);
  TOVTColorSetView* recent = Frame->RecentView();
  EXPECT_EQ(recent->SwatchCount(), 1);
  recent->OnSwatchHover(recent, 0);
  // Index -1 means that the pointer is over no swatch. It still sends a report, with Show false,
  // so that the colour shown before is taken away.
  recent->OnSwatchHover(recent, -1);
  ASSERT_EQ(Services->Info->Colors.size(), 2u);
  EXPECT_TRUE(Services->Info->Colors[0].Show);
  EXPECT_EQ(Services->Info->Colors[0].Color, Green);
  EXPECT_FALSE(Services->Info->Colors[1].Show);
}

TEST_F(ColorSetFrame, ViewsFollowTheLibraryUnlessTheFrameIsWriting) {
  Frame->UpdateViews(true, true);
  // The count is taken relative to whatever set is loaded, so the test does not depend on its
  // size.
  const int before = Frame->ColorSetView()->SwatchCount();
  // No UpdateViews follows. The new count can only arrive through the message the library sends by
  // way of the shared messenger.
  Library->AddSwatch(Blue);
  EXPECT_EQ(Frame->ColorSetView()->SwatchCount(), before + 1);
  // Assigning the items announces nothing, so the message is sent by hand on the next line.
  Services->ColorsHistory->Items = {Red, Green};
  Services->Messenger->SendMessage(nullptr, TColorsHistoryChanged());
  EXPECT_EQ(Frame->RecentView()->SwatchCount(), 2);
}

TEST_F(ColorSetFrame, SortRunsOnTheChosenKeyAndRefreshesOnce) {
  SetSwatches({Blue, Red, Green});
  // SortDialog is a replaceable function, so no form opens. An empty result stands for a cancelled
  // dialog and must leave the order alone.
  Frame->SortDialog = [] { return std::nullopt; };
  Frame->MenuSortSet()->trigger();
  EXPECT_EQ(Library->Swatches(), (std::vector<TColorRGB8>{Blue, Red, Green}));
  // With false the hues rise: Red at 0 degrees, Green at 120 and Blue at 240.
  Frame->SortDialog = [] { return TColorSetFrame::TSortChoice{TColorSetSortOrder::Hue, false}; };
  Frame->MenuSortSet()->trigger();
  EXPECT_EQ(Library->Swatches(), (std::vector<TColorRGB8>{Red, Green, Blue}));
  // The cancelled run counts one action for the dialog; the second run counts one for the dialog
  // and one for the sort, which makes three.
  EXPECT_EQ(Services->Commands->Actions, 3) << "the sort's own action follows the dialog's";
}

TEST_F(ColorSetFrame, CaptureNeedsAPixelLayerAndSessionSizesReadWithoutCase) {
  // Calls the popup handler directly instead of opening the menu. With no document open there is
  // no pixel layer to capture from.
  Frame->FramePopupMenuPopup();
  EXPECT_FALSE(Frame->MenuCaptureNewSet()->isEnabled());
  std::shared_ptr<TRecordingDocument> document = Services->Documents->Open(1);
  document->Data()->Layer().NewPixel(QStringLiteral("Paint"), 8, 8, TZTKColorFormat::RGBA8, TColorRGBA8{}, 100,
                                     TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  // The entry's state is worked out when the menu pops up, so the handler has to run again after
  // the layer was added.
  Frame->FramePopupMenuPopup();
  EXPECT_TRUE(Frame->MenuCaptureNewSet()->isEnabled());

  struct TCase {
    const char* Stored;
    TOVTColorSetViewSwatchSize Expected;
  };
  // The frame is kept from case to case: the unknown name Huge is read while the view stands at
  // Large, and tiny then shows that the size still changes.
  for (const TCase& c : {TCase{"LARGE", TOVTColorSetViewSwatchSize::Large}, TCase{"Huge", TOVTColorSetViewSwatchSize::Large},
                         TCase{"tiny", TOVTColorSetViewSwatchSize::Tiny}}) {
    const TSessionValues values{{QStringLiteral("ColorSet.SwatchSize"), QString::fromLatin1(c.Stored)}};
    EXPECT_TRUE(Frame->LoadSession(&values));
    EXPECT_EQ(Frame->ColorSetView()->SwatchSize(), c.Expected) << c.Stored;
  }
  TSessionValues saved;
  EXPECT_TRUE(Frame->SaveSession(&saved));
  // The last case loaded "tiny", and the size is written back in its own spelling, "Tiny", not as
  // it was read.
  EXPECT_EQ(saved[QStringLiteral("ColorSet.SwatchSize")], QStringLiteral("Tiny"));
  EXPECT_FALSE(Frame->LoadSession(nullptr));
  EXPECT_FALSE(Frame->SaveSession(nullptr));
}

TEST_F(ColorSetFrame, DialogsStartAsTheirDefaultsSay) {
  TCaptureColorSetForm capture(nullptr);
  EXPECT_EQ(capture.windowTitle(), QStringLiteral("Capture Color Set"));
  EXPECT_EQ(capture.ToleranceEdit->Value(), 50);
  EXPECT_EQ(capture.ToleranceEdit->MaxValue(), 100);
  EXPECT_TRUE(capture.AllLayersBox->isChecked());
  EXPECT_TRUE(capture.ReplaceBox->isChecked());
  // Two controls are moved off their defaults and ReplaceBox is left alone, so the parameter has
  // to carry what the controls hold now.
  capture.ToleranceEdit->SetValue(0);
  capture.AllLayersBox->setChecked(false);
  const TCommandParameterPtr parameter = capture.GetParameter();
  const auto* values = dynamic_cast<const TCaptureColorSetCommandParameter*>(parameter.get());
  // A wrong parameter type makes the cast null; stopping here keeps the lines below from reading
  // through it.
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->FTolerance, 0);
  EXPECT_FALSE(values->FAllLayers);
  EXPECT_TRUE(values->FReplaceColorSet);

  TSortColorSetForm sort(nullptr);
  EXPECT_EQ(sort.windowTitle(), QStringLiteral("Sort Color Set"));
  EXPECT_EQ(sort.Order(), TColorSetSortOrder::Hue);
  EXPECT_TRUE(sort.Dsc());
  sort.SetOrder(TColorSetSortOrder::Luminance);
  EXPECT_EQ(sort.Order(), TColorSetSortOrder::Luminance);

  TColorSetFrameOptionsForm options(nullptr);
  EXPECT_EQ(options.windowTitle(), QStringLiteral("Color Set Palette Options"));
  EXPECT_EQ(options.SwatchSize(), TOVTColorSetViewSwatchSize::Small);
  // The form is shown first so that its layout has placed the glyph before the simulated click.
  options.show();
  // The click goes to the glyph itself, which has to choose its size just as the option it belongs
  // to would.
  QTest::mouseClick(options.LargeGlyph, Qt::LeftButton);
  EXPECT_EQ(options.SwatchSize(), TOVTColorSetViewSwatchSize::Large);
}

} // namespace ColorSetFrameTests
