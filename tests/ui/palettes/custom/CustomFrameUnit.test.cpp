// Custom palettes: the frame read from its file and written back at the session save, its tool
// and menu buttons, the shared control size, the factory over a folder and the manage helper's
// exchanges with the user.

#include "ui/palettes/custom/CustomFrameUnit.h"

#include "core/Core.Translation.Hash.h"
#include "core/Velmira.CustomPaletteCommands.h"
#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "core/Velmira.StandardResources.h"
#include "core/Velmira.ToolNames.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestFileBytes.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.ClickMenu.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.SelectPreset.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.SelectTool.h"
#include "ui/palettes/custom/CustomFrameUnit.Factory.h"
#include "ui/palettes/custom/ManageCustomPalettesFormUnit.Helper.h"
#include "ui/palettes/custom/Velmira.CustomPalettes.XMLWriter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace CustomFrameTests {

const QUuid PaletteId{QStringLiteral("{11111111-2222-3333-4444-555555555555}")};

// Builds a tool's caption from its enum name, so a test can tell from the text which tool was
// really looked up: "Brush tool" on a LayerTransform button means the brush was asked for.
class TToolNames : public IKeyboardShortcutsEditorHelper {
public:
  QString GetToolName(TToolName name) const override { return ToolNameToString(name) + QStringLiteral(" tool"); }
  QString GetCustomName(TKeyboardShortcutsCustom custom) const override {
    return KeyboardShortcutsCustomToString(custom);
  }
  bool IsValidMenuShortcut(TShortCut) const override { return true; }
  bool IsValidToolShortcut(TShortCut) const override { return true; }
  bool IsInvalidKey(uint16_t, bool) const override { return false; }
};

// Owns the frames it is given, as the registry does.
class TOwningPalettes : public IPalettes {
public:
  void Initialize() override {}
  void Release() override {}
  void Attach(TOVTPropertyBarArea*, TOVTDockArea*) override {}
  bool LoadFrom(const TSessionValues&) override { return false; }
  bool SaveTo(TSessionValues&) override { return false; }
  bool IsValidLayout(const TSessionValues&) override { return false; }
  // The frames are held as dock frames, so the palette interface has to be reached with a dynamic
  // cast. A frame without that interface would put a null into the list.
  std::vector<IPalette*> GetAll() const override {
    std::vector<IPalette*> all;
    for (const auto& frame : Frames)
      all.push_back(dynamic_cast<IPalette*>(frame.get()));
    return all;
  }
  int32_t GetCount() const override { return int32_t(Frames.size()); }
  IPalette* Get(const QString& id) const override {
    for (const auto& frame : Frames)
      if (frame->Ident() == id)
        return dynamic_cast<IPalette*>(frame.get());
    return nullptr;
  }
  bool GetVisible(const QString&) const override { return true; }
  void SetVisible(const QString&, bool) override {}
  // Takes ownership. A null frame is refused, so the list holds real frames only and the loops
  // here can use them without a check.
  bool Add(std::unique_ptr<TOVTDockFrame> frame) override {
    if (!frame)
      return false;
    Frames.push_back(std::move(frame));
    return true;
  }
  bool Remove(const QString& id) override {
    for (auto it = Frames.begin(); it != Frames.end(); ++it) {
      if ((*it)->Ident() == id) {
        // Delete has to run before the erase, because erasing destroys the frame and only the
        // frame knows its file. The cast is to a reference, so a frame that is no custom palette
        // throws instead of being dropped silently.
        dynamic_cast<ICustomPalette&>(**it).Delete();
        Frames.erase(it);
        // Returning at once matters, as the erase has made the iterator invalid. A palette
        // reference the caller still holds is dangling from here on.
        return true;
      }
    }
    return false;
  }
  bool Update(const QString& id) override {
    Updated.push_back(id);
    return true;
  }
  std::vector<std::unique_ptr<TOVTDockFrame>> Frames;
  QStringList Updated;
};

// Answers in place of the add dialog. The two shorter overloads end in the first one, so they are
// recorded too, as SelectBrush and None. On a refusal the action is still recorded, but target and
// command stay as the caller passed them.
class TAnsweringAddForm : public IAddCustomPaletteForm {
public:
  bool Show(TCustomPaletteAction action, QString& target, TCustomPaletteCommand& command) override {
    Actions.push_back(action);
    if (!Confirm)
      return false;
    target = Target;
    command = Answer;
    return true;
  }
  bool Show(QString& target, TCustomPaletteCommand& command) override {
    return Show(TCustomPaletteAction::SelectBrush, target, command);
  }
  bool Show(TCustomPaletteCommand& command) override {
    QString target;
    return Show(TCustomPaletteAction::None, target, command);
  }
  bool Confirm = true;
  // The Ident of the palette that gets the command. Left empty, it makes the helper create a new
  // palette.
  QString Target;
  TCustomPaletteCommand Answer = CreateToolCommand(TToolName::Eraser);
  std::vector<TCustomPaletteAction> Actions;
};

// Thumbnails of the size asked for, for the items it knows.
class TSizedPreview : public IPresetPreview {
public:
  TPresetPreviewBitmap GetBrushPreview(const QUuid&, const QUuid& id, const TPreviewSettings& s) override { return Make(id, s); }
  TPresetPreviewBitmap GetBrushCategoryPreview(const QUuid&, const TPreviewSettings&) override { return {}; }
  TPresetPreviewBitmap GetBrushVariantPreview(const QUuid& id, const TPreviewSettings& s) override { return Make(id, s); }
  TPresetPreviewBitmap GetCapturedPreview(const QUuid& id, const TPreviewSettings& s) override { return Make(id, s); }
  TPresetPreviewBitmap GetPaperPreview(const QUuid& id, const TPreviewSettings& s) override { return Make(id, s); }
  TPresetPreviewBitmap GetImagestampPreview(const QUuid& id, const TPreviewSettings& s) override { return Make(id, s); }
  TPresetPreviewBitmap GetGradientPreview(const QUuid& id, const TPreviewSettings& s) override { return Make(id, s); }
  TPresetPreviewBitmap GetCustomShapePreview(const QUuid& id, const TPreviewSettings& s) override { return Make(id, s); }
  // Gets an entry for every request that reaches Make, found or not, so front and back give the
  // first and the latest size asked for.
  std::vector<QSize> Sizes;
  std::vector<QUuid> Known;

private:
  // Notes the size before looking the id up, so a request for an unknown item is recorded as well.
  // An unknown id gives an empty bitmap, which is how a test gets a button without a thumbnail.
  TPresetPreviewBitmap Make(const QUuid& id, const TPreviewSettings& settings) {
    Sizes.push_back(settings.Size);
    if (std::find(Known.begin(), Known.end(), id) == Known.end())
      return {};
    const int32_t w = settings.Size.width(), h = settings.Size.height();
    // Both factors are widened before they are multiplied, so the pixel count is worked out in
    // size_t and not in 32 bits.
    return {w, h, std::vector<uint32_t>(size_t(w) * size_t(h), 0xFF336699u)};
  }
};

class CustomFrame : public testing::Test {
protected:
  // Gives the path without creating the folder, so a test can also see what happens when there is
  // none. WritePalette creates it on first use.
  QString Folder() const { return FDir.filePath(QStringLiteral("Custom Palettes")); }
  // Writes through the production writer, so the result can serve both as input for a frame and as
  // the expected bytes of a later save. Each data entry is an action name with its value, stored
  // as given, which lets tests write misspelt names and bad values.
  QString WritePalette(const QString& name, const QString& title, const QUuid& id, const TCustomPaletteData& data) {
    QDir().mkpath(Folder());
    const QString fileName = QDir(Folder()).filePath(name);
    TCustomPalettesXMLWriter(title, id, data).WriteFile(fileName, QStringLiteral("1.0"));
    return fileName;
  }
  std::unique_ptr<TCustomFrame> MakeFrame(const QString& fileName) {
    return std::make_unique<TCustomFrame>(Services.Container, fileName, QStringLiteral("1.0"));
  }

  QTemporaryDir FDir;
  std::shared_ptr<TOwningPalettes> Palettes = std::make_shared<TOwningPalettes>();
  std::shared_ptr<TAnsweringAddForm> AddForm = std::make_shared<TAnsweringAddForm>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TSizedPreview> Previews = std::make_shared<TSizedPreview>();
  TPaletteServices Services{[this](TContainer& container) {
    container.RegisterInstance<IPresetPreview>(Previews);
    container.RegisterInstance<IStandardResources>(std::make_shared<TStandardResources>());
    container.RegisterInstance<IKeyboardShortcutsEditorHelper>(std::make_shared<TToolNames>());
    container.RegisterInstance<IPalettes>(Palettes);
    container.RegisterInstance<IAddCustomPaletteForm>(AddForm);
    container.RegisterInstance<IDialogs>(Dialogs);
    container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>());
    container.RegisterType(typeid(ICustomPalettesFactory), typeid(TCustomPalettesFactory), {},
                           [this](TContainer& c) -> std::shared_ptr<void> {
                             // The pointer becomes one to the interface before it is turned into a
                             // void pointer. Made straight from the concrete type, the void
                             // pointer would hold the address of the whole object, which need not
                             // be that of its interface part.
                             std::shared_ptr<ICustomPalettesFactory> factory =
                                 std::make_shared<TCustomPalettesFactory>(c, Folder(), QStringLiteral("1.0"));
                             return factory;
                           });
    container.RegisterType<IManageCustomPalettesHelper, TManageCustomPalettesHelper>();
  }};
};

TEST_F(CustomFrame, ReadsItsFileDropsWhatNoButtonShowsAndWritesItBackAtTheSessionSave) {
  // Five entries go in and three survive. "selecttool" counts because case is ignored, "Select
  // Tool" with a space names no action, and the ClickMenu without a value is dropped. That leaves
  // Brush, LayerTransform and the numbered menu item at indexes 0 to 2.
  const QString fileName =
      WritePalette("Mine.xml", "My palette", PaletteId,
                   {{"SelectTool", "Brush"}, {"selecttool", "LayerTransform"}, {"Select Tool", "Eraser"},
                    {"ClickMenu", ""}, {"ClickMenu", "2585774496"}});
  std::unique_ptr<TCustomFrame> frame = MakeFrame(fileName);
  EXPECT_EQ(frame->ID(), "1140402485");
  EXPECT_EQ(frame->GetTitle(), "My palette");
  EXPECT_EQ(frame->GetKind(), TPaletteKind::Custom);
  EXPECT_EQ(frame->Style(), TOVTDockFrameStyle::Palette);
  EXPECT_EQ(frame->MinSize(), QPointF(230, 36));
  ASSERT_EQ(frame->GetCommandCount(), 3);
  EXPECT_EQ(frame->GetCommandCaption(0), "Brush tool");
  EXPECT_EQ(frame->GetCommandCaption(1), "Brush tool") << "a tool without shortcut shows the brush";
  // Index 3 equals the count and is the first one out of range. Like -1, it gives an empty caption
  // and does not fail.
  EXPECT_EQ(frame->GetCommandCaption(3), "");
  EXPECT_EQ(frame->GetCommandCaption(-1), "");
  // The frame is never shown, so isVisible would be false in any case. isVisibleTo tells whether
  // the button would appear if the frame did.
  EXPECT_FALSE(frame->AddCommandButton()->isVisibleTo(frame.get()));

  TSessionValues values;
  EXPECT_TRUE(frame->SaveSession(&values));
  EXPECT_EQ(values.at(TCustomFrame::ControlSizeKey), "Default");
  // The save writes action names in their standard spelling, so "selecttool" comes back as
  // "SelectTool". LayerTransform keeps its own value although its button shows the brush, so the
  // fallback is for display and does not reach the file.
  const QString expected = WritePalette("Expected.xml", "My palette", PaletteId,
                                        {{"SelectTool", "Brush"}, {"SelectTool", "LayerTransform"},
                                         {"ClickMenu", "2585774496"}});
  EXPECT_EQ(ReadFileBytes(fileName), ReadFileBytes(expected));
}

TEST_F(CustomFrame, FilesThatDoNotOpenOrCarryNoUIDRaise) {
  EXPECT_THROW(MakeFrame(QDir(Folder()).filePath("missing.xml")), ECustomPaletteFileError);
  // The null id gives a file that can be read but does not identify its palette, which is a
  // different failure from the missing file above.
  const QString noUid = WritePalette("NoUid.xml", "x", QUuid(), {});
  // Caught by hand because the message is checked too: it has to carry the full path of the file.
  try {
    MakeFrame(noUid);
    FAIL() << "a palette without UID was made";
  } catch (const ECustomPaletteFileError& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Invalid custom palette preset file %1").arg(noUid));
  }
  // A constructor that throws must not leave its frame in the shared list, or a later change of
  // size would reach an object that no longer exists.
  EXPECT_TRUE(TCustomFrame::CustomFrames().empty());
}

TEST_F(CustomFrame, AddingAndRemovingCommandsShowsTheAddButtonOnlyWhenEmpty) {
  std::unique_ptr<TCustomFrame> frame = MakeFrame(WritePalette("Empty.xml", "Empty", PaletteId, {}));
  EXPECT_TRUE(frame->AddCommandButton()->isVisibleTo(frame.get()));
  // Commands no button could show are refused with false, and the palette stays empty: first one
  // without an action, then a tool action without a tool name.
  EXPECT_FALSE(frame->AddCommand(TCustomPaletteCommand::Empty()));
  EXPECT_FALSE(frame->AddCommand(TCustomPaletteCommand::Create(TCustomPaletteAction::SelectTool, "")));
  EXPECT_TRUE(frame->AddCommand(CreateToolCommand(TToolName::Eraser)));
  EXPECT_FALSE(frame->AddCommandButton()->isVisibleTo(frame.get()));
  // A menu id of 0 is accepted, unlike the empty tool name above, because a menu button without an
  // item of its own stands for New.
  EXPECT_TRUE(frame->AddCommand(TCustomPaletteCommand::CreateMenu(0)));
  EXPECT_TRUE(frame->RemoveCommand());
  EXPECT_EQ(frame->GetCommandCount(), 1);
  // The tool was added first and is still there, so removal takes the last command. On an empty
  // palette it returns false.
  EXPECT_EQ(frame->Command(0).Action(), TCustomPaletteAction::SelectTool);
  EXPECT_TRUE(frame->RemoveCommand());
  EXPECT_FALSE(frame->RemoveCommand());
  EXPECT_TRUE(frame->AddCommandButton()->isVisibleTo(frame.get()));
}

TEST_F(CustomFrame, ToolButtonsSelectTheirToolAndControlSizesFollowTheSession) {
  std::unique_ptr<TCustomFrame> frame =
      MakeFrame(WritePalette("Tools.xml", "Tools", PaletteId, {{"SelectTool", "Eraser"}, {"SelectTool", "Playback"}}));
  auto* eraser = qobject_cast<QAbstractButton*>(frame->Command(0).Control());
  ASSERT_NE(eraser, nullptr);
  EXPECT_EQ(eraser->property("imageIndex").toInt(), 10);
  EXPECT_EQ(eraser->size(), QSize(26, 24));
  EXPECT_EQ(eraser->toolTip(), "Eraser tool");
  eraser->click();
  qobject_cast<QAbstractButton*>(frame->Command(1).Control())->click();
  // Playback was clicked second, yet the brush is activated: a tool without a shortcut falls back
  // to the brush in what it does as well as in its caption.
  EXPECT_EQ(Services.Tools->Activated, (std::vector<TToolName>{TToolName::Eraser, TToolName::Brush}));

  std::unique_ptr<TCustomFrame> other = MakeFrame(WritePalette("Menu.xml", "Menu", QUuid::createUuid(), {{"ClickMenu", "1"}}));
  // The size name is matched without regard to case. Loading resizes the buttons that exist, so
  // the eraser pointer taken earlier stays valid and grows from 26x24 to 36x34.
  TSessionValues values{{TCustomFrame::ControlSizeKey, "BIG"}};
  EXPECT_TRUE(frame->LoadSession(&values));
  EXPECT_EQ(eraser->size(), QSize(36, 34));
  values[TCustomFrame::ControlSizeKey] = "Huge";
  // An unknown size name is not a failed load: the result is still true and the size stays as it
  // was. Only the null values further down give false.
  EXPECT_TRUE(frame->LoadSession(&values));
  EXPECT_EQ(frame->ControlSize(), TCommandControlSize::Big) << "no size name leaves the size";
  EXPECT_FALSE(frame->LoadSession(nullptr));
  // Menu buttons have their own base size but grow by the same ten pixels each way, from 130x22 to
  // 140x32.
  other->SetControlSize(TCommandControlSize::Big);
  EXPECT_EQ(other->Command(0).Control()->size(), QSize(140, 32));
  other->SetControlSize(TCommandControlSize::Default);
  EXPECT_EQ(other->Command(0).Control()->size(), QSize(130, 22));
  EXPECT_EQ(TCustomFrame::CustomFrames().size(), 2u);
}

TEST_F(CustomFrame, TheOptionsSizeEveryCustomPaletteAndTheSessionKeepsIt) {
  std::unique_ptr<TCustomFrame> first =
      MakeFrame(WritePalette("One.xml", "One", PaletteId, {{"SelectTool", "Eraser"}}));
  std::unique_ptr<TCustomFrame> second =
      MakeFrame(WritePalette("Two.xml", "Two", QUuid::createUuid(), {{"SelectTool", "Text"}}));
  std::vector<TCommandControlSize> asked;
  // A value stands for OK with that size, and an empty optional for a cancelled dialog. The
  // callback reads this variable by reference, so changing it later changes the next answer.
  std::optional<TCommandControlSize> answer = TCommandControlSize::Big;
  first->SetAskControlSize([&](TCommandControlSize current) {
    asked.push_back(current);
    return answer;
  });
  QAction* options = first->PopupMenu()->findChild<QAction*>("MenuFrameOptions");
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isEnabled());
  options->trigger();
  EXPECT_EQ(asked, std::vector<TCommandControlSize>{TCommandControlSize::Default});
  // The dialog was opened from the first frame only. The button of the second has grown too, so
  // the choice goes to every live custom frame.
  EXPECT_EQ(second->Command(0).Control()->size(), QSize(36, 34));
  TSessionValues values;
  EXPECT_TRUE(second->SaveSession(&values));
  EXPECT_EQ(values.at(TCustomFrame::ControlSizeKey), "Big");
  answer.reset();
  first->ShowOptions();
  EXPECT_EQ(second->ControlSize(), TCommandControlSize::Big) << "cancelled";
  Services.Commands->Blocked = true;
  first->ShowOptions();
  // ShowOptions ran three times, counting the menu trigger, but asked twice: once for Big and once
  // for the cancelled answer. The blocked call returns before it gets to the question.
  EXPECT_EQ(asked.size(), 2u) << "nothing is asked while the interaction is blocked";
}

TEST_F(CustomFrame, PresetButtonsShowTheirThumbnailAndFollowTheActivePreset) {
  const QUuid rough = QUuid::createUuid(), smooth = QUuid::createUuid();
  Services.Paper->Entries = {{rough, "Rough"}, {smooth, "Smooth"}};
  // Set before the frame is made, so the highlight checked below comes from construction and not
  // from a change message.
  Services.Paper->Active = rough;
  Previews->Known = {rough, smooth};
  const QString roughText = CustomPaletteGUIDText(rough), smoothText = CustomPaletteGUIDText(smooth);
  // The last two values lead to no preset, yet all four commands are kept. A preset command is not
  // dropped for its value, as an empty tool or menu command is; its button just has no caption or
  // thumbnail and does nothing.
  std::unique_ptr<TCustomFrame> frame = MakeFrame(WritePalette(
      "Papers.xml", "Papers", PaletteId,
      {{"SelectPaper", roughText}, {"SelectPaper", smoothText}, {"SelectPaper", "paper"},
       {"SelectGradient", "{00000000-0000-0000-0000-000000000000}"}}));
  ASSERT_EQ(frame->GetCommandCount(), 4);
  const auto command = [&frame](int i) { return dynamic_cast<const TSelectPresetCommand*>(&frame->Command(i)); };
  EXPECT_EQ(frame->GetCommandCaption(0), "Rough");
  EXPECT_EQ(frame->GetCommandCaption(2), "");
  EXPECT_EQ(frame->Command(0).Control()->size(), QSize(26, 26));
  EXPECT_EQ(frame->Command(0).Control()->toolTip(), "Rough");
  EXPECT_TRUE(command(0)->Highlighted());
  EXPECT_FALSE(command(1)->Highlighted());
  EXPECT_EQ(command(0)->PreviewRequests(), 0) << "asked for only when painted";
  // Grabbing paints a widget without showing it, and painting is what makes a button ask for its
  // thumbnail.
  for (int i = 0; i < 4; ++i)
    frame->Command(i).Control()->grab();
  EXPECT_EQ(command(0)->PreviewRequests(), 1);
  // The thumbnail is two pixels smaller than its button each way: 26 gives 24, and at the Big size
  // 36 gives 34.
  EXPECT_EQ(Previews->Sizes.front(), QSize(24, 24));
  EXPECT_TRUE(command(0)->HasThumbnail());
  EXPECT_FALSE(command(3)->HasThumbnail()) << "the empty GUID names nothing";

  QTest::mouseClick(frame->Command(1).Control(), Qt::LeftButton);
  EXPECT_EQ(Services.Paper->Active, smooth);
  EXPECT_TRUE(command(1)->Highlighted());
  EXPECT_FALSE(command(0)->Highlighted());
  // Taken after the click that activated Smooth, so only the two clicks below could still raise
  // it.
  const int changes = Services.Paper->ActiveChanges;
  QTest::mouseClick(frame->Command(2).Control(), Qt::LeftButton);
  QTest::mouseClick(frame->Command(3).Control(), Qt::LeftButton);
  EXPECT_EQ(Services.Paper->ActiveChanges, changes) << "no GUID, no activation";

  frame->SetControlSize(TCommandControlSize::Big);
  EXPECT_EQ(frame->Command(0).Control()->size(), QSize(36, 36));
  frame->Command(0).Control()->grab();
  EXPECT_EQ(Previews->Sizes.back(), QSize(34, 34));
  const int32_t before = command(0)->PreviewRequests();
  Services.Messenger->SendMessage(this, TPreferencesEntryChangedMessage(TPreferencesEntry::Style));
  // The message by itself paints nothing. The new request comes with the next paint, so the button
  // must be grabbed again before counting.
  frame->Command(0).Control()->grab();
  EXPECT_EQ(command(0)->PreviewRequests(), before + 1) << "a change of style renders anew";
  TSessionValues values;
  EXPECT_TRUE(frame->SaveSession(&values));
  // The value that names no preset is written back unchanged, so a save does not lose a command
  // whose preset cannot be found.
  EXPECT_TRUE(ReadFileBytes(frame->PresetFile()).contains("Value=\"{00000000-0000-0000-0000-000000000000}\""));
}

TEST_F(CustomFrame, MenuButtonsRunTheirItemAndStandForNewWithoutOne) {
  QMainWindow window;
  // The frame is given no pointer to this window, so its buttons have to find the menu items
  // themselves. The ids stored in the palette are computed from the items' object names.
  window.setObjectName("MainForm");
  auto* menuBar = new QMenuBar(&window);
  menuBar->setObjectName("MenuBar");
  window.setMenuBar(menuBar);
  QMenu* file = menuBar->addMenu("&File");
  QAction* newItem = file->addAction("&New...");
  newItem->setObjectName("MenuNewDocument");
  newItem->setProperty("shortCutMode", int(TShortCutMode::Dynamic));
  QAction* open = file->addAction("&Open...");
  open->setObjectName("MenuOpenDocument");
  open->setProperty("shortCutMode", int(TShortCutMode::Dynamic));
  QAction* recent = file->addAction("Recent");
  recent->setObjectName("MenuRecent");
  // An item in Static mode cannot be the target of a button. Its id is stored in the palette
  // below, but the button shows and runs New.
  recent->setProperty("shortCutMode", int(TShortCutMode::Static));
  int refreshed = 0;
  // Counts the signal a menu sends before it opens, which is when an application usually brings
  // its items up to date. A button has to cause it too, or it could run an item in an outdated
  // state.
  QObject::connect(file, &QMenu::aboutToShow, [&] { ++refreshed; });
  QStringList ran;
  // The item is captured by value because the loop variable is gone when the action fires.
  for (QAction* item : {newItem, open, recent})
    QObject::connect(item, &QAction::triggered, [&ran, item] { ran.append(item->objectName()); });

  const auto id = [](const char* name) { return QString::number(GetMenuShortcutId(QString::fromLatin1(name))); };
  // One good id and three ways to miss: 0, a Static item, and 4294967296, which is 2 to the power
  // of 32 and so one more than an unsigned 32-bit number can hold. The last three all end at New.
  std::unique_ptr<TCustomFrame> frame =
      MakeFrame(WritePalette("Menu.xml", "Menu", PaletteId,
                             {{"ClickMenu", id("MenuOpenDocument")}, {"ClickMenu", "0"}, {"ClickMenu", id("MenuRecent")},
                              {"ClickMenu", "4294967296"}}));
  // The ampersand that marks the access key in "&Open..." is left out of the caption.
  EXPECT_EQ(frame->GetCommandCaption(0), "Open...");
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(frame->GetCommandCaption(i), "New...") << i;
  for (int i = 0; i < 4; ++i)
    qobject_cast<QAbstractButton*>(frame->Command(i).Control())->click();
  EXPECT_EQ(ran, (QStringList{"MenuOpenDocument", "MenuNewDocument", "MenuNewDocument", "MenuNewDocument"}));
  EXPECT_EQ(refreshed, 4) << "the menus are refreshed before each item runs";
  open->setEnabled(false);
  qobject_cast<QAbstractButton*>(frame->Command(0).Control())->click();
  // The four clicks above ran one item each, so a count still at 4 shows that the fifth did
  // nothing.
  EXPECT_EQ(ran.size(), 4) << "a disabled item does not run";
}

TEST_F(CustomFrame, DeletingRemovesTheFileAndStopsTheSessionSaveWritingIt) {
  const QString fileName = WritePalette("Gone.xml", "Gone", PaletteId, {});
  std::unique_ptr<TCustomFrame> frame = MakeFrame(fileName);
  frame->Delete();
  EXPECT_FALSE(QFile::exists(fileName));
  // The emptied path is what tells the save below that there is nothing to write. With the old
  // path kept, the session save would bring the deleted palette back.
  EXPECT_TRUE(frame->PresetFile().isEmpty());
  TSessionValues values;
  EXPECT_TRUE(frame->SaveSession(&values));
  EXPECT_FALSE(QFile::exists(fileName));
}

TEST_F(CustomFrame, AFileThatCannotBeWrittenFailsOnlyItsOwnSave) {
  const QString fileName = WritePalette("Locked.xml", "Locked", PaletteId, {});
  std::unique_ptr<TCustomFrame> frame = MakeFrame(fileName);
  const QString other = WritePalette("Other.xml", "Other", QUuid::createUuid(), {});
  std::unique_ptr<TCustomFrame> second = MakeFrame(other);
  frame->SetTitle("Renamed");
  ASSERT_TRUE(QDir(Folder()).removeRecursively());
  // A plain file now has the folder's name, so the folder cannot be made again and the palette has
  // nowhere to go. Just removing the folder would not be enough if the save created it anew.
  QFile(Folder()).open(QIODevice::WriteOnly);
  TSessionValues values;
  EXPECT_FALSE(frame->SaveSession(&values));
  // The size reaches the session values even though the save as a whole reports false.
  EXPECT_EQ(values.at(TCustomFrame::ControlSizeKey), "Default") << "the session value is kept";
}

TEST_F(CustomFrame, FactoryMakesOneFramePerReadableFileAndSkipsACopiedUID) {
  auto factory = Services.Container.Resolve<ICustomPalettesFactory>();
  EXPECT_TRUE(factory->CreateAll().empty()) << "no folder";
  WritePalette("A.xml", "A", PaletteId, {{"SelectTool", "Text"}});
  // Has the same UID as A.xml. The file that comes first by name keeps the UID and the copy is
  // skipped, so two palettes never share one identity.
  WritePalette("B.xml", "B copy", PaletteId, {});
  WritePalette("C.xml", "C", QUuid::createUuid(), {});
  QFile junk(QDir(Folder()).filePath("Junk.xml"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("no palette");
  junk.close();
  // A directory whose name ends like a palette file must not be taken for one. Of the five
  // entries, only A.xml and C.xml become frames, and the junk file is passed over without an
  // exception.
  QDir(Folder()).mkdir("Folder.xml");
  std::vector<std::unique_ptr<TOVTDockFrame>> frames = factory->CreateAll();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->Text(), "A");
  // The object name comes from the file name without its folder, so it stays the same when the
  // folder is moved.
  EXPECT_EQ(frames[0]->objectName(), "CustomFrame" + QString::number(SuperFastHash(QStringLiteral("A.xml"))));
  EXPECT_EQ(frames[1]->Text(), "C");
}

TEST_F(CustomFrame, FactoryWritesNewPalettesUnderFreeFileNames) {
  auto factory = Services.Container.Resolve<ICustomPalettesFactory>();
  std::unique_ptr<TOVTDockFrame> first = factory->CreateNew("X", CreateToolCommand(TToolName::Zoom));
  // The same title again gets a file with a number added, X_1.xml, and keeps the title "X". Titles
  // need not be unique for the factory; the helper is what refuses duplicates.
  std::unique_ptr<TOVTDockFrame> second = factory->CreateNew("X", TCustomPaletteCommand::Empty());
  std::unique_ptr<TOVTDockFrame> slash = factory->CreateNew("a/b", TCustomPaletteCommand::Empty());
  ASSERT_TRUE(first && second && slash);
  auto& a = static_cast<TCustomFrame&>(*first);
  EXPECT_EQ(a.PresetFile(), QDir(Folder()).filePath("X.xml"));
  EXPECT_EQ(a.GetCommandCount(), 1);
  EXPECT_EQ(static_cast<TCustomFrame&>(*second).PresetFile(), QDir(Folder()).filePath("X_1.xml"));
  EXPECT_EQ(second->Text(), "X");
  // The slash cannot be part of a file name and becomes an underscore there, while the title keeps
  // it.
  EXPECT_EQ(static_cast<TCustomFrame&>(*slash).PresetFile(), QDir(Folder()).filePath("a_b.xml"));
  EXPECT_EQ(slash->Text(), "a/b");
  EXPECT_NE(first->Ident(), second->Ident());
}

TEST_F(CustomFrame, HelperNamesNewPalettesAfterTheFirstFreeNumber) {
  // Cast to the concrete helper in order to call NewPaletteName directly.
  auto helper = std::static_pointer_cast<TManageCustomPalettesHelper>(
      Services.Container.Resolve<IManageCustomPalettesHelper>());
  auto factory = Services.Container.Resolve<ICustomPalettesFactory>();
  Palettes->Add(factory->CreateNew("Custom palette 1", {}));
  Palettes->Add(factory->CreateNew("custom PALETTE 3", {}));
  // Numbers 1 and 3 are in use, so the gap at 2 is filled before counting on to 4.
  EXPECT_EQ(helper->NewPaletteName(), "Custom palette 2");
  EXPECT_TRUE(helper->NewPalette());
  ASSERT_EQ(Palettes->Frames.size(), 3u);
  EXPECT_EQ(Palettes->Frames[2]->Text(), "Custom palette 2");
  // The one command is the Eraser tool that the add form answers by default.
  EXPECT_EQ(dynamic_cast<ICustomPalette&>(*Palettes->Frames[2]).GetCommandCount(), 1);
  AddForm->Confirm = false;
  EXPECT_FALSE(helper->NewPalette());
  EXPECT_EQ(Palettes->Frames.size(), 3u);
}

TEST_F(CustomFrame, HelperRefusesATakenNameInAnyCaseOfAToZ) {
  auto helper = Services.Container.Resolve<IManageCustomPalettesHelper>();
  auto factory = Services.Container.Resolve<ICustomPalettesFactory>();
  Palettes->Add(factory->CreateNew("Mine", {}));
  Palettes->Add(factory->CreateNew("Other", {}));
  auto& palette = dynamic_cast<ICustomPalette&>(*Palettes->Frames[0]);
  const QString warning =
      "That custom palette already exists. Please choose a different name for this custom palette.";
  // The first two are the palette's own title, so even confirming it unchanged is refused. The
  // third belongs to the other palette and differs only in case.
  for (const char* typed : {"Mine", "MINE", "other"}) {
    Dialogs->InputAnswer = [typed](QString& value) {
      value = QString::fromLatin1(typed);
      return true;
    };
    EXPECT_FALSE(helper->RenamePalette(palette)) << typed;
    EXPECT_EQ(Dialogs->Boxes().back().Message, warning);
    EXPECT_EQ(Dialogs->Boxes().back().Type, TMsgDlgType::Warning);
  }
  EXPECT_EQ(Dialogs->Queries().back().Caption, "Rename custom palette");
  EXPECT_EQ(Dialogs->Queries().back().Prompt, "Name:");
  // The input box opens with the current title, so the user edits it and does not start from
  // nothing.
  EXPECT_EQ(Dialogs->Queries().back().Message, "Mine");
  Dialogs->InputAnswer = [](QString& value) {
    value = "Mine 2";
    return true;
  };
  EXPECT_TRUE(helper->RenamePalette(palette));
  EXPECT_EQ(palette.GetTitle(), "Mine 2");
  // A single entry proves that the three refused names never got as far as an update.
  EXPECT_EQ(Palettes->Updated, QStringList{palette.ID()});
  Dialogs->InputAnswer = nullptr;
  EXPECT_FALSE(helper->RenamePalette(palette));
}

TEST_F(CustomFrame, HelperDeletesPalettesAndLastCommandsOnlyOnYes) {
  auto helper = Services.Container.Resolve<IManageCustomPalettesHelper>();
  auto factory = Services.Container.Resolve<ICustomPalettesFactory>();
  Palettes->Add(factory->CreateNew("Mine", CreateToolCommand(TToolName::Text)));
  auto& palette = dynamic_cast<ICustomPalette&>(*Palettes->Frames[0]);
  palette.AddCommand(CreateToolCommand(TToolName::Zoom));
  Dialogs->PlatformAnswer = ModalResult::No;
  EXPECT_FALSE(helper->RemoveCommand(palette));
  // Zoom was added last, so the question names it: the command shown to the user is the one that
  // will go.
  EXPECT_EQ(Dialogs->Boxes().back().Message, "Delete the command \"Zoom tool\"?");
  Dialogs->PlatformAnswer = ModalResult::Yes;
  EXPECT_TRUE(helper->RemoveCommand(palette));
  EXPECT_EQ(palette.GetCommandCount(), 1);
  EXPECT_TRUE(helper->AddCommand(palette));
  // The new command comes from the add form's default answer and lands at index 1, behind the Text
  // tool that was kept.
  EXPECT_EQ(palette.GetCommandCaption(1), "Eraser tool");

  // Copied before the deletion, since the frame clears its path when deleted and is then
  // destroyed. The palette reference must not be used after the Yes below either.
  const QString fileName = static_cast<TCustomFrame&>(*Palettes->Frames[0]).PresetFile();
  Dialogs->PlatformAnswer = ModalResult::No;
  EXPECT_FALSE(helper->DeletePalette(palette));
  EXPECT_EQ(Dialogs->Boxes().back().Message, "Delete the custom palette \"Mine\"?");
  EXPECT_EQ(Dialogs->Boxes().back().Type, TMsgDlgType::Confirmation);
  Dialogs->PlatformAnswer = ModalResult::Yes;
  EXPECT_TRUE(helper->DeletePalette(palette));
  EXPECT_TRUE(Palettes->Frames.empty());
  EXPECT_FALSE(QFile::exists(fileName));
}

TEST_F(CustomFrame, HelperAddsAsCommandToTheChosenPaletteOrANewOne) {
  auto helper = Services.Container.Resolve<IManageCustomPalettesHelper>();
  auto factory = Services.Container.Resolve<ICustomPalettesFactory>();
  Palettes->Add(factory->CreateNew("Mine", {}));
  // With an Ident as target the command joins that palette, and no second one is made.
  AddForm->Target = Palettes->Frames[0]->Ident();
  EXPECT_TRUE(helper->AddCommand(TCustomPaletteAction::SelectTool));
  EXPECT_EQ(AddForm->Actions.back(), TCustomPaletteAction::SelectTool);
  EXPECT_EQ(dynamic_cast<ICustomPalette&>(*Palettes->Frames[0]).GetCommandCount(), 1);
  AddForm->Target.clear();
  EXPECT_TRUE(helper->AddCommand(TCustomPaletteAction::SelectTool));
  ASSERT_EQ(Palettes->Frames.size(), 2u);
  // "Mine" uses up no number, so the first palette made this way gets 1.
  EXPECT_EQ(Palettes->Frames[1]->Text(), "Custom palette 1");
}

TEST_F(CustomFrame, ThePopupMenuDeletesACommandOnlyWhenThereIsOne) {
  std::unique_ptr<TCustomFrame> frame = MakeFrame(WritePalette("Empty.xml", "Empty", PaletteId, {}));
  TOVTPopupMenu* menu = frame->PopupMenu();
  ASSERT_NE(menu, nullptr);
  QAction* deleteCommand = menu->findChild<QAction*>("MenuDeleteCommand");
  ASSERT_NE(deleteCommand, nullptr);
  // The menu sets the state of its items just before it opens. Sending the signal by hand does the
  // same without a popup on the screen, and it has to be repeated after each change.
  emit menu->aboutToShow();
  EXPECT_FALSE(deleteCommand->isEnabled());
  frame->AddCommand(CreateToolCommand(TToolName::Hand));
  emit menu->aboutToShow();
  EXPECT_TRUE(deleteCommand->isEnabled());
  // Deleting from the menu asks for confirmation as well, so the answer must be ready before the
  // trigger.
  Dialogs->PlatformAnswer = ModalResult::Yes;
  deleteCommand->trigger();
  EXPECT_EQ(frame->GetCommandCount(), 0);
  frame->BlockPalette();
  EXPECT_FALSE(menu->DoCanPopup());
  // A temporary object that knows nothing of this frame lifts the block, so the block is shared
  // and not kept in the frame. Left in place, it could outlast this test and affect others in the
  // same process.
  TCustomFrameBlockablePalette().UnblockPalette();
  EXPECT_TRUE(menu->DoCanPopup());
}

} // namespace CustomFrameTests
