// The Document menu over real documents: which items each document enables, what they run and
// the checked colour mode.

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.DocumentItem.h"

#include "commands/Velmira.Command.ConvertDocument.h"
#include "commands/Velmira.Command.MirrorDocument.h"
#include "commands/Velmira.Command.RotateDocument.h"
#include "tests/ui/mainwindow/menus/MenuDocumentKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/mainwindow/MainformUnit.MenuTree.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CropDocument.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DocumentMode16Bits.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DocumentMode8Bits.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorDocumentHorizontal.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorDocumentVertical.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RotateDocument180.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RotateDocument270.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RotateDocument90.h"

#include <QWidget>

namespace {

using namespace MenuCommands;
using L = TMenuKitLayer;

// Holds one instance of the commands under test, built on the Status and Factory of the base
// fixture. Tests change the document or the block through that shared state, and the commands see
// it the next time they are updated or run.
struct DocumentMenu : MenuDocumentTest {
  TDocumentMode8BitsCommand Mode8{Status, Factory};
  TDocumentMode16BitsCommand Mode16{Status, Factory};
  TRotateDocument180Command Rotate180{Status, Factory};
  TRotateDocument90Command Rotate90{Status, Factory};
  TRotateDocument270Command Rotate270{Status, Factory};
  TMirrorDocumentHorizontalCommand FlipHorizontal{Status, Factory};
  TMirrorDocumentVerticalCommand FlipVertical{Status, Factory};
  TCropDocumentCommand Crop{Status, Factory};
};

TEST_F(DocumentMenu, ItemsAreEnabledAsTheDocumentSays) {
  const struct {
    const char* Name;
    // The initialiser lists fill this in the order layer kind, selection, protected, 16 bits,
    // hidden; values left out keep their defaults, and an empty list stands for no document.
    TMenuKitDocument Document;
    bool Blocked;
    // Open is the expected state of the seven mode, turn and flip items, Crop that of the crop
    // item alone. Crop needs a selection as well: a pixel layer gives true and false, the same
    // layer with a selection true and true.
    bool Open, Crop;
  } cases[] = {
      {"no document", {}, false, false, false},
      {"background only", {L::Background}, false, true, false},
      {"pixel layer", {L::Pixel}, false, true, false},
      {"pixel layer, selection", {L::Pixel, true}, false, true, true},
      {"group layer, selection", {L::Group, true}, false, true, true},
      {"text layer", {L::Text}, false, true, false},
      {"protected", {L::Pixel, true, true}, false, true, true},
      {"16 bits", {L::Pixel, true, false, true}, false, true, true},
      {"menus blocked", {L::Pixel, true}, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Open(c.Document);
    // Set on every round, so the blocked row cannot leak into another one.
    Interaction->Blocked = c.Blocked;
    for (IMenuCommand* command : std::initializer_list<IMenuCommand*>{&Mode8, &Mode16, &Rotate180, &Rotate90, &Rotate270,
                                                                      &FlipHorizontal, &FlipVertical})
      EXPECT_EQ(Enabled(*command), c.Open);
    EXPECT_EQ(Enabled(Crop), c.Crop);
  }
}

TEST_F(DocumentMenu, TurnsAndFlipsRunTheirCommandsWithTheirValues) {
  Open({L::Pixel, true});
  const struct {
    IMenuCommand* Command;
    const char* Name;
    // At most one of the two values is set per row and the check for an empty one is skipped; Crop
    // carries neither.
    std::optional<TBitmapRotateAngle> Angle;
    std::optional<TBitmapMirrorKind> Kind;
  } cases[] = {
      {&Rotate180, "RotateDocument", TBitmapRotateAngle::CW180, {}},
      {&Rotate90, "RotateDocument", TBitmapRotateAngle::CW90, {}},
      {&Rotate270, "RotateDocument", TBitmapRotateAngle::CW270, {}},
      {&FlipHorizontal, "MirrorDocument", {}, TBitmapMirrorKind::Horizontal},
      {&FlipVertical, "MirrorDocument", {}, TBitmapMirrorKind::Vertical},
      {&Crop, "CropDocument", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Runs(*c.Command), QStringList{QString::fromLatin1(c.Name)});
    // The checks read call 0 in every round, so they rely on the call of the latest run being the
    // first one recorded.
    EXPECT_TRUE(Factory->Calls[0].Options.IsEmpty());
    if (c.Angle) {
      EXPECT_EQ(Parameter<TRotateDocumentCommandParameter>().Angle, *c.Angle);
    }
    if (c.Kind) {
      EXPECT_EQ(Parameter<TMirrorDocumentCommandParameter>().Kind, *c.Kind);
    }
  }
  // Without text layers nobody was asked.
  EXPECT_TRUE(Dialogs->Boxes().empty());
}

TEST_F(DocumentMenu, TextLayersAreRasterizedOnlyWithTheUsersConsent) {
  Open({L::Text, true});
  // Refusal comes first: the six commands that would change text layers each ask once and run
  // nothing.
  Dialogs->PlatformAnswer = ModalResult::No;
  for (IMenuCommand* command :
       std::initializer_list<IMenuCommand*>{&Rotate180, &Rotate90, &Rotate270, &FlipHorizontal, &FlipVertical, &Crop})
    EXPECT_TRUE(Runs(*command).isEmpty());
  ASSERT_EQ(Dialogs->Boxes().size(), 6u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("All text layers must be rasterized before proceeding. The text will no longer be editable. "
                           "Rasterize all text?"));
  Dialogs->PlatformAnswer = ModalResult::Yes;
  EXPECT_EQ(Runs(Rotate90), QStringList{QStringLiteral("RotateDocument")});
  // The mode items never ask.
  EXPECT_EQ(Runs(Mode16), QStringList{QStringLiteral("ConvertDocument")});
  // Six refused questions plus the one answered Yes for Rotate90 make seven; an eighth would mean
  // that Mode16 had asked too.
  EXPECT_EQ(Dialogs->Boxes().size(), 7u);
}

TEST_F(DocumentMenu, TheModeItemsConvertOnlyToAnotherMode) {
  Open({L::Pixel});
  // The document opens with 8 bits, so choosing that mode again has nothing to convert and records
  // no command.
  EXPECT_TRUE(Runs(Mode8).isEmpty());
  EXPECT_EQ(Runs(Mode16), QStringList{QStringLiteral("ConvertDocument")});
  EXPECT_EQ(Parameter<TConvertDocumentCommandParameter>().Mode, TZTKColorMode::RGB16);
  Open({L::Pixel, false, false, true});
  EXPECT_TRUE(Runs(Mode16).isEmpty());
  EXPECT_EQ(Runs(Mode8), QStringList{QStringLiteral("ConvertDocument")});
  EXPECT_EQ(Parameter<TConvertDocumentCommandParameter>().Mode, TZTKColorMode::RGB8);
}

TEST_F(DocumentMenu, TheSectionChecksTheModeAndEnablesTheSubmenus) {
  QWidget window;
  std::array<QMenu*, 9> menus{};
  // The window is the parent of all nine menus: it deletes them at the end of the test and is the
  // root the lookups below search from.
  for (QMenu*& menu : menus)
    menu = new QMenu(&window);
  menus[2]->setObjectName(QStringLiteral("MenuDocument"));
  CreateMenuTree(menus);
  auto commands = std::make_shared<TMapMenuCommandFactory>();
  // Just three commands are registered. The section has to cope with the other items having none,
  // which the Deskew check below samples.
  commands->Add<TDocumentMode8BitsCommand>("TDocumentMode8BitsCommand", Status, Factory);
  commands->Add<TDocumentMode16BitsCommand>("TDocumentMode16BitsCommand", Status, Factory);
  commands->Add<TRotateDocument90Command>("TRotateDocument90Command", Status, Factory);
  auto host = std::make_shared<TFormatsPluginHost>();
  auto plugins = std::make_shared<TMenuHelperPlugin>(Factory, host, std::make_shared<TPluginMenuItems>(), Documents,
                                                     Localization, Dialogs, Status);
  TMenuHelperDocumentItem section(commands, plugins, Status);
  section.Initialize(&window);
  const auto item = [&](const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); };
  // A submenu is enabled through the action that represents it in its parent menu, hence
  // menuAction().
  const auto submenu = [&](const char* name) { return window.findChild<QMenu*>(QString::fromLatin1(name))->menuAction(); };
  // No plug-in offers a Document entry.
  EXPECT_FALSE(item("MenuSeparator23")->isVisible());
  // Items whose command is missing run nothing and stay disabled.
  EXPECT_FALSE(item("MenuDocumentDeskew")->isEnabled());

  const struct {
    const char* Name;
    TMenuKitDocument Document;
    // Submenus follows from a document being open, while Adjustments additionally needs a visible
    // pixel layer: the hidden layer row expects true for the first and false for the second.
    bool Mode8, Mode16, Submenus, Adjustments;
  } cases[] = {
      {"no document", {}, false, false, false, false},
      {"8 bits", {L::Pixel}, true, false, true, true},
      {"16 bits", {L::Pixel, false, false, true}, false, true, true, true},
      {"hidden layer", {L::Pixel, false, false, false, true}, true, false, true, false},
      {"group layer", {L::Group}, true, false, true, false},
      {"text layer", {L::Text}, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Open(c.Document);
    // The status has to take up the newly opened document first, because the section bases its
    // checks and enabled states on it.
    Status->Update();
    section.Update();
    EXPECT_EQ(item("MenuDocumentMode8Bits")->isChecked(), c.Mode8);
    EXPECT_EQ(item("MenuDocumentMode16Bits")->isChecked(), c.Mode16);
    EXPECT_EQ(submenu("MenuDocumentMode")->isEnabled(), c.Submenus);
    EXPECT_EQ(submenu("MenuDocumentRotate")->isEnabled(), c.Submenus);
    EXPECT_EQ(item("MenuDocumentRotate90CW")->isEnabled(), c.Submenus);
    EXPECT_EQ(submenu("MenuDocumentAdjustments")->isEnabled(), c.Adjustments);
  }
}

} // namespace
