// The Layer menu over real documents: which items each active layer enables, what the stacking
// items ask to move, the two captions that follow the layer and the questions before deleting.

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.LayerItem.h"

#include "commands/Velmira.Command.DeleteLayer.h"
#include "commands/Velmira.Command.LayerToBackground.h"
#include "commands/Velmira.Command.MirrorLayer.h"
#include "commands/Velmira.Command.MoveLayer.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/ui/mainwindow/menus/MenuDocumentKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/mainwindow/MainformUnit.MenuTree.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.BringLayerForward.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.BringLayerToFront.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ConvertLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DeleteLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ExtendLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.FlattenLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MergeLayerDown.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MergeVisibleLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorLayerHorizontal.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.NewPixelLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RasterizeLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RemoveLayerImpasto.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SendLayerBackward.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SendLayerToBack.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.UngroupLayers.h"

#include <QWidget>

namespace {

using namespace MenuCommands;
using L = TMenuKitLayer;

// Every layer dialog exists; none is ever shown here.
class TAnyLayerDialogs : public ILayerDialogs {
public:
  // The returned callable can be invoked but yields no form, so a dialog class can be found for
  // each kind while no window can open from it.
  TCommandDialogClass DialogClass(TLayerDialogKind) const override {
    return []() -> std::unique_ptr<ICommandDialogForm> { return nullptr; };
  }
};

// Members are built in the order they are declared, after the base class. Colors and Helper
// therefore have to stay above the commands that take them, and Status, Factory, Dialogs and
// Localization are ready because they come from MenuDocumentTest.
struct LayerMenu : MenuDocumentTest {
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
  // One helper with a single provider is shared by Convert, Delete and ClearImpasto. It uses the
  // same Dialogs object on which the delete test sets its answer.
  std::shared_ptr<TLayersDialogHelper> Helper = std::make_shared<TLayersDialogHelper>(
      Dialogs, Localization, std::vector<std::shared_ptr<ILayerDialogs>>{std::make_shared<TAnyLayerDialogs>()});
  TConvertLayerCommand Convert{Status, Factory, Colors, Helper};
  MenuCommands::TDeleteLayerCommand Delete{Status, Factory, Helper};
  TSendLayerBackwardCommand Backward{Status, Factory};
  TBringLayerForwardCommand Forward{Status, Factory};
  TSendLayerToBackCommand ToBack{Status, Factory};
  TBringLayerToFrontCommand ToFront{Status, Factory};
  MenuCommands::TMergeLayerDownCommand MergeDown{Status, Factory};
  MenuCommands::TMergeVisibleLayerCommand MergeVisible{Status, Factory};
  MenuCommands::TFlattenLayerCommand Flatten{Status, Factory};
  MenuCommands::TExtendLayerCommand Expand{Status, Factory};
  MenuCommands::TRasterizeLayerCommand Rasterize{Status, Factory};
  TMirrorLayerHorizontalCommand Flip{Status, Factory};
  MenuCommands::TUngroupLayersCommand Ungroup{Status, Factory};
  MenuCommands::TRemoveLayerImpastoCommand ClearImpasto{Status, Factory, Helper};
};

TEST_F(LayerMenu, ItemsAreEnabledAsTheActiveLayerSays) {
  // Each row opens its own document and lists the expected state per item. The two group rows
  // share one document and differ only in the active layer: with the group active both stacking
  // columns are false, with its member at index 1 both are true.
  const struct {
    const char* Name;
    TMenuKitDocument Document;
    bool Blocked;
    int32_t Active;  // -1: as opened
    // The order of these flags must match the rows, which are filled by position; a swapped pair
    // would still compile. Backward also stands for ToBack and Forward for ToFront.
    bool Convert, Delete, Backward, Forward, MergeDown, MergeVisible, Flatten, Expand, Rasterize, Flip, Ungroup;
  } cases[] = {
      {"no document", {}, false, -1, false, false, false, false, false, false, false, false, false, false, false},
      {"background only", {L::Background}, false, -1, true, false, false, false, false, false, false, false, false,
       false, false},
      {"pixel layer above the background", {L::Pixel}, false, -1, false, true, false, false, true, true, true, true,
       false, true, false},
      {"pixel layer covering the document", {L::Covering}, false, -1, true, false, false, false, false, false, false,
       false, false, true, false},
      {"group with a member", {L::Group}, false, -1, false, true, false, false, true, true, true, false, false, false,
       true},
      // A grouped layer at the bottom position may still leave its group downwards, and never
      // merges into the ungrouped background.
      {"the group's member", {L::Group}, false, 1, false, true, true, true, false, true, true, true, false, true,
       false},
      {"text layer", {L::Text}, false, -1, false, true, false, false, true, true, true, false, true, false, false},
      {"hidden pixel layer", {L::Pixel, false, false, false, true}, false, -1, false, true, false, false, true, false,
       true, false, false, false, false},
      {"16-bit pixel layer", {L::Pixel, false, false, true}, false, -1, false, true, false, false, true, true, true,
       true, false, true, false},
      {"menus blocked", {L::Pixel}, true, -1, false, false, false, false, false, false, false, false, false, false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDocumentData* data = Open(c.Document);
    // The pointer is used only when a row names a layer. The row without a document keeps -1, so
    // nothing is dereferenced there.
    if (c.Active >= 0)
      data->Layer().SetActiveIndex(c.Active);
    // Set on every pass, so a blocked row cannot affect the rows after it, wherever it stands in
    // the table.
    Interaction->Blocked = c.Blocked;
    EXPECT_EQ(Enabled(Convert), c.Convert);
    EXPECT_EQ(Enabled(Delete), c.Delete);
    EXPECT_EQ(Enabled(Backward), c.Backward);
    EXPECT_EQ(Enabled(ToBack), c.Backward);
    EXPECT_EQ(Enabled(Forward), c.Forward);
    EXPECT_EQ(Enabled(ToFront), c.Forward);
    EXPECT_EQ(Enabled(MergeDown), c.MergeDown);
    EXPECT_EQ(Enabled(MergeVisible), c.MergeVisible);
    EXPECT_EQ(Enabled(Flatten), c.Flatten);
    EXPECT_EQ(Enabled(Expand), c.Expand);
    EXPECT_EQ(Enabled(Rasterize), c.Rasterize);
    EXPECT_EQ(Enabled(Flip), c.Flip);
    EXPECT_EQ(Enabled(Ungroup), c.Ungroup);
    // No column exists for this item because no document in the table enables it; only its
    // disabled state is covered here.
    EXPECT_FALSE(Enabled(ClearImpasto));
  }
}

TEST_F(LayerMenu, ExpandAndBackgroundFromLayerFollowTheLayersPlace) {
  TDocumentData* data = Open({L::Covering});
  // One document stays open and only the layer's rectangle changes. The first row fills the 40 by
  // 30 canvas: nothing to expand, and fit to become the background. Shifting it by one pixel, as
  // in 1 to 41, uncovers an edge and swaps both answers. In the last row 0.5 and 40.5 round to 0
  // and 40, which looks like full cover to Expand, while growing outwards gives 0 to 41, which is
  // not the canvas, so Convert is off too.
  const struct {
    TFloatRect Location;
    bool Expand, Convert;
  } cases[] = {
      {{0, 0, 40, 30}, false, true},
      {{1, 0, 41, 30}, true, false},
      {{0, 1, 40, 31}, true, false},
      {{-1, 0, 39, 30}, true, false},
      // Half a pixel rounds to the even neighbour, 0, but the bounds grow to whole pixels.
      {{0.5f, 0, 40.5f, 30}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Location.Left);
    // The location is absolute, so each row replaces the previous one and shifts do not add up.
    data->Layer().Active()->SetLocation(c.Location);
    EXPECT_EQ(Enabled(Expand), c.Expand);
    EXPECT_EQ(Enabled(Convert), c.Convert);
  }
}

TEST_F(LayerMenu, StackingItemsNameTheirTargets) {
  TDocumentData* data = Open({L::Group});
  data->Layer().SetActiveIndex(1);
  // The one-step items name the neighbouring position, 1 - 1 = 0 and 1 + 1 = 2. The two end items
  // pass a negative value instead of a position and are the ones that set DoNotLink.
  const struct {
    IMenuCommand* Command;
    TMoveLayerDirection Direction;
    int32_t Target;
    bool DoNotLink;
  } cases[] = {
      {&Backward, TMoveLayerDirection::SendBackward, 0, false},
      {&Forward, TMoveLayerDirection::BringForward, 2, false},
      {&ToBack, TMoveLayerDirection::SendToBack, -100, true},
      {&ToFront, TMoveLayerDirection::BringToFront, -200, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Direction));
    // An assertion rather than an expectation, because the parameter read below needs a recorded
    // MoveLayer call. Expecting exactly one name on every pass also shows that Runs reports only
    // the commands of its own run.
    ASSERT_EQ(Runs(*c.Command), QStringList{QStringLiteral("MoveLayer")});
    const auto& parameter = Parameter<TMoveLayerCommandParameter>();
    EXPECT_EQ(parameter.LayerSrcIndex, 1);
    EXPECT_EQ(parameter.LayerDstIndex, c.Target);
    EXPECT_EQ(parameter.DoNotLink, c.DoNotLink);
    EXPECT_EQ(parameter.Direction, c.Direction);
  }
  // The active layer is still 1 after four stacking commands: they are recorded by the factory and
  // do not reorder the document.
  ASSERT_EQ(Runs(Flip), QStringList{QStringLiteral("MirrorLayer")});
  EXPECT_EQ(Parameter<TMirrorLayerCommandParameter>().Kind, TBitmapMirrorKind::Horizontal);
  EXPECT_EQ(Parameter<TMirrorLayerCommandParameter>().LayerIndex, 1);
}

TEST_F(LayerMenu, TheBackgroundItemConvertsBothWays) {
  Open({L::Covering});
  // Set after Convert was constructed, so the check below holds only if the command reads the
  // colour when it runs and not when it is created.
  Colors->Background = {1, 2, 3};
  ASSERT_EQ(Runs(Convert), QStringList{QStringLiteral("LayerToBackground")});
  EXPECT_EQ(Parameter<TLayerToBackgroundCommandParameter>().LayerIndex, 0);
  EXPECT_EQ(Parameter<TLayerToBackgroundCommandParameter>().FillColor, TEventsColorRGB8::Create(TColorRGB8{1, 2, 3}));
  // The same Convert object now has to follow the newly opened document, where the active layer is
  // the background, and choose the opposite command, this time with a dialog.
  Open({L::Background});
  EXPECT_EQ(Runs(Convert), QStringList{QStringLiteral("BackgroundToLayer (dialog)")});
}

TEST_F(LayerMenu, DeleteAsksFirstInsideOneBlockedAction) {
  Open({L::Pixel});
  Dialogs->OwnAnswer = ModalResult::No;
  EXPECT_TRUE(Runs(Delete).isEmpty());
  // The answer was No and no command ran, yet one action is recorded, so the action is opened
  // regardless of the answer.
  EXPECT_EQ(Factory->Actions.size(), 1u);
  Dialogs->OwnAnswer = ModalResult::Yes;
  ASSERT_EQ(Runs(Delete), QStringList{QStringLiteral("DeleteLayer")});
  EXPECT_EQ(Parameter<TDeleteLayerCommandParameter>().LayerIndex, 1);
  // The command starts while the surrounding action still blocks user interaction, so it must
  // carry this option to run at all.
  EXPECT_TRUE(Factory->Calls[0].Options.Contains(TCommandOption::IgnoreBlockedUserInteraction));
}

TEST_F(LayerMenu, TheOnlyGroupGoesOnlyWhileALayerOutsideEveryGroupStays) {
  // A group and its member, nothing else.
  auto made = std::make_unique<TDocumentData>(QStringLiteral("g.vmd"), Width, Height, 72, TZTKColorMode::RGB8, false,
                                              QString());
  // Taken before ownership moves into the document list. Moving the unique_ptr does not move the
  // object, so the reference stays valid while the list holds the document.
  TDocumentData& data = *made;
  Documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(made)));
  TLayerAccess& layers = data.Layer();
  const auto addPixel = [&](bool group, int32_t index) {
    layers.NewPixel(QStringLiteral("Layer"), 10, 10, TZTKColorFormat::RGBA8, TColorRGBA8{1, 1, 1, 255}, 100,
                    TLayerColor::Default(), TZTKBlendMode::Blend, group, index);
  };
  // Finds the group by style because inserting a layer at index 0 can shift its position. It must
  // be called again after each insertion, before Delete is checked.
  const auto activateGroup = [&] {
    for (int32_t i = 0; i < layers.Count(); ++i) {
      if (layers.GetLayer(i)->Style() == TLayerStyle::Group)
        layers.SetActiveIndex(i);
    }
  };
  layers.NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, 0);
  addPixel(true, 0);
  activateGroup();
  // Guards the premise: exactly the group and its member, so no layer stands outside a group when
  // Delete is expected to be off.
  ASSERT_EQ(layers.Count(), 2);
  EXPECT_FALSE(Enabled(Delete));
  // A layer outside the group lets the group go.
  addPixel(false, 0);
  activateGroup();
  EXPECT_TRUE(Enabled(Delete));
}

TEST_F(LayerMenu, CaptionsFollowTheActiveLayer) {
  QWidget window;
  // The menus must exist before CreateMenuTree receives the array. The window owns them and is
  // declared first, so it outlives the section that works on its actions.
  std::array<QMenu*, 9> menus{};
  for (QMenu*& menu : menus)
    menu = new QMenu(&window);
  CreateMenuTree(menus);
  auto commands = std::make_shared<TMapMenuCommandFactory>();
  auto plugins = std::make_shared<TMenuHelperPlugin>(Factory, std::make_shared<TFormatsPluginHost>(),
                                                     std::make_shared<TPluginMenuItems>(), Documents, Localization,
                                                     Dialogs, Status);
  TMenuHelperLayerItem section(commands, plugins, Status, Localization);
  section.Initialize(&window);
  const auto text = [&](const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name))->text(); };
  // The convert caption is independent of whether the item is enabled: the plain pixel layer reads
  // "Background from Layer" although Convert is disabled for it in the table of the first test.
  // The last row follows the group on purpose of order: with no document, the merge caption has to
  // return to "Merge Down".
  const struct {
    TMenuKitDocument Document;
    const char* Convert;
    const char* Merge;
  } cases[] = {
      {{L::Background}, "Layer from Background...", "Merge Down"},
      {{L::Covering}, "Background from Layer", "Merge Down"},
      {{L::Pixel}, "Background from Layer", "Merge Down"},
      {{L::Group}, "Layer from Background...", "Merge Layer Group"},
      {{}, "Layer from Background...", "Merge Down"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Convert);
    Open(c.Document);
    // Status is refreshed first because the section is given Status and not the new document; the
    // other way round it could show captions for the previous row.
    Status->Update();
    section.Update();
    EXPECT_EQ(text("LayerNewFromBackground"), QString::fromLatin1(c.Convert));
    EXPECT_EQ(text("MenuLayerMergeDown"), QString::fromLatin1(c.Merge));
  }
  // QAction::isVisible reports the action's own flag, so the result does not come from the window
  // never being shown.
  EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("MenuSeparator25"))->isVisible());
}

} // namespace
