/*
 * Drives the layers palette the way a user and the program do and reads back what it shows and
 * what it asks for. Messages and Update calls carry the state of the document into the controls;
 * clicks and value changes come back as commands, which the recording factory keeps without
 * changing the document. A test that needs the effect of a command therefore changes the layer
 * itself and refreshes the palette. The first tests cover the tables behind the blend mode list
 * and the thumbnail sizes, the last ones the thumbnail cache, which fills as rows are painted.
 */
#include "ui/palettes/LayersFrameUnit.h"

#include "commands/Velmira.Command.DeleteLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.SetLayerBlendMode.h"
#include "commands/Velmira.Command.SetLayerLocking.h"
#include "commands/Velmira.Command.SetLayerOpacity.h"
#include "commands/Velmira.Command.SetLayerVisibility.h"
#include "core/Core.Translation.Hash.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "tests/ui/palettes/LayersFrameUnit.TestKit.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QTest>

namespace {

// Blend modes and thumbnail sizes
// ===============================

TEST(LayersBlendModes, MapItemsAndModesBothWays) {
  struct TCase {
    int32_t Item;
    const char* Text;
    TZTKBlendMode Mode;
  };
  // Item 8 is the trap in this table: the text "Linear burn" stands for Substractive, while the
  // mode called LinearBurn has no item, as the next test shows.
  const TCase cases[] = {
      {0, "Normal", TZTKBlendMode::Blend},           {1, "Darken", TZTKBlendMode::Darken},
      {2, "Multiply", TZTKBlendMode::Multiply},      {3, "Lighten", TZTKBlendMode::Lighten},
      {4, "Screen", TZTKBlendMode::Screen},          {5, "Difference", TZTKBlendMode::Difference},
      {6, "Exclusion", TZTKBlendMode::Exclusion},    {7, "Color burn", TZTKBlendMode::ColorBurn},
      {8, "Linear burn", TZTKBlendMode::Substractive}, {9, "Color dodge", TZTKBlendMode::ColorDodge},
      {10, "Hard light", TZTKBlendMode::HardLight},  {11, "Soft light", TZTKBlendMode::SoftLight},
      {12, "Color", TZTKBlendMode::Color},           {13, "Hue", TZTKBlendMode::Hue},
      {14, "Saturation", TZTKBlendMode::Saturation}, {15, "Luminosity", TZTKBlendMode::Luminance},
      {16, "Average", TZTKBlendMode::Average},       {17, "Overlay", TZTKBlendMode::Overlay},
  };
  // The list must have as many items as there are cases, so an item added without a case fails
  // here.
  ASSERT_EQ(BlendModeItems.size(), 18);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(BlendModeItems[c.Item], QLatin1String(c.Text));
    EXPECT_EQ(ItemIndexToBlendMode(c.Item), c.Mode);
    EXPECT_EQ(BlendModeToItemIndex(c.Mode), c.Item);
  }
}

TEST(LayersBlendModes, ModesWithoutAnItemShowNone) {
  for (TZTKBlendMode mode :
       {TZTKBlendMode::Raw, TZTKBlendMode::LinearBurn, TZTKBlendMode::LinearDodge, TZTKBlendMode::VividLight,
        TZTKBlendMode::LinearLight, TZTKBlendMode::PinLight, TZTKBlendMode::HardMix, TZTKBlendMode::Additive,
        TZTKBlendMode::Reflect, TZTKBlendMode::Glow, TZTKBlendMode::Heat, TZTKBlendMode::Freeze,
        TZTKBlendMode::BrightLight, TZTKBlendMode::Negation, TZTKBlendMode::Custom}) {
    SCOPED_TRACE(int(mode));
    EXPECT_EQ(BlendModeToItemIndex(mode), -1);
  }
  // Index -1 is what a combo box has without a selection, and it maps to Raw, which itself maps
  // back to -1. Other indices outside 0 to 17 fall back to Blend: 18 is one past the last item, -2
  // lies before the first.
  EXPECT_EQ(ItemIndexToBlendMode(-1), TZTKBlendMode::Raw);
  EXPECT_EQ(ItemIndexToBlendMode(18), TZTKBlendMode::Blend);
  EXPECT_EQ(ItemIndexToBlendMode(-2), TZTKBlendMode::Blend);
  // Modes past the layer modes have no row: the first item.
  EXPECT_EQ(BlendModeToItemIndex(TZTKBlendMode(int(TZTKBlendMode::Custom) + 1)), 0);
}

TEST(LayersThumbnailSize, ReadsNamesWithoutRegardToCase) {
  struct TCase {
    const char* Text;
    TOVTLayerViewThumbnailSize Expected;
  };
  const TCase cases[] = {{"Small", TOVTLayerViewThumbnailSize::Small},   {"big", TOVTLayerViewThumbnailSize::Big},
                         {"DEFAULT", TOVTLayerViewThumbnailSize::Default}, {"Huge", TOVTLayerViewThumbnailSize::Small},
                         {"", TOVTLayerViewThumbnailSize::Small},        {" Big", TOVTLayerViewThumbnailSize::Small}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // The second argument is the answer for text that is no size name. Case does not matter but
    // spaces do: "big" is found, while " Big" with its leading blank gives the fallback Small.
    EXPECT_EQ(StringToThumbnailSize(QLatin1String(c.Text), TOVTLayerViewThumbnailSize::Small), c.Expected);
  }
  EXPECT_EQ(ThumbnailSizeToString(TOVTLayerViewThumbnailSize::Small), QStringLiteral("Small"));
  EXPECT_EQ(ThumbnailSizeToString(TOVTLayerViewThumbnailSize::Default), QStringLiteral("Default"));
  EXPECT_EQ(ThumbnailSizeToString(TOVTLayerViewThumbnailSize::Big), QStringLiteral("Big"));
}

// The palette
// ===========

using LayersPalette = LayersPaletteTest;

TEST_F(LayersPalette, IsTheLayersPalette) {
  EXPECT_EQ(Frame->ID(), QStringLiteral("layers"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Layers"));
  EXPECT_EQ(Frame->GetKind(), TPaletteKind::Default);
  EXPECT_EQ(Frame->Style(), TOVTDockFrameStyle::Palette);
  EXPECT_EQ(TLayersFrame::Instance(), Frame.get());
  // The messenger belongs to the fixture and outlives the frame, so the frame has to withdraw its
  // three subscriptions when it is destroyed, or later messages would reach a dead object.
  Frame.reset();
  EXPECT_EQ(TLayersFrame::Instance(), nullptr);
  EXPECT_EQ(Messenger->Unsubscribed.size(), 3u);
}

TEST_F(LayersPalette, KeepsItsThumbnailSizeInTheSession) {
  // Without a session to read or write, both report false and the palette keeps working.
  EXPECT_FALSE(Frame->LoadSession(nullptr));
  EXPECT_FALSE(Frame->SaveSession(nullptr));
  // The name is read in lower case here and written back below as "Big": saving uses the fixed
  // spelling of the size and not the text that was loaded.
  TSessionValues values{{QStringLiteral("Layers.ThumbnailSize"), QStringLiteral("big")}};
  EXPECT_TRUE(Frame->LoadSession(&values));
  EXPECT_EQ(Frame->LayerView->ThumbnailSize(), TOVTLayerViewThumbnailSize::Big);
  // An absent key leaves the size alone; a name that is no size gives Default.
  TSessionValues other{{QStringLiteral("History.Something"), QStringLiteral("Small")}};
  EXPECT_TRUE(Frame->LoadSession(&other));
  EXPECT_EQ(Frame->LayerView->ThumbnailSize(), TOVTLayerViewThumbnailSize::Big);
  TSessionValues saved;
  EXPECT_TRUE(Frame->SaveSession(&saved));
  EXPECT_EQ(saved, (TSessionValues{{QStringLiteral("Layers.ThumbnailSize"), QStringLiteral("Big")}}));
  // A key that is present with an unknown name does reset the size, from Big to Default.
  values[QStringLiteral("Layers.ThumbnailSize")] = QStringLiteral("Enormous");
  EXPECT_TRUE(Frame->LoadSession(&values));
  EXPECT_EQ(Frame->LayerView->ThumbnailSize(), TOVTLayerViewThumbnailSize::Default);
}

TEST_F(LayersPalette, WithoutADocumentEveryControlIsDisabledAndTheViewEmpty) {
  OpenDocument(1);
  Frame->show();
  Activate(NoDocumentID, 1);
  // Thumbnails are made as rows are painted, and grab paints the widget at once. Without it the
  // cache would be empty already and the check at the end would prove nothing.
  Frame->LayerView->grab();
  EXPECT_TRUE(Frame->LayerView->isEnabled());
  EXPECT_GT(Frame->PreviewCache().Count(), 0);
  // The last document closed: both IDs are none.
  Activate(NoDocumentID, NoDocumentID);
  // The list names the controls one by one, the two labels and the view included, so a failure
  // tells which of them was left enabled.
  for (QWidget* control : std::initializer_list<QWidget*>{
           Frame->BlendmodeBox, Frame->Label1, Frame->OpacityEdit, Frame->Label2, Frame->LockPositionBtn,
           Frame->LockAllBtn, Frame->LockTransparencyBtn, Frame->LayerView, Frame->MoveOneUpBtn,
           Frame->MoveOneDownBtn, Frame->SettingsBtn, Frame->MergeDownBtn, Frame->CopyBtn, Frame->DeleteBtn,
           Frame->NewLayerBtn, Frame->NewGroupBtn}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_FALSE(control->isEnabled());
  }
  EXPECT_EQ(Frame->LayerView->Count(), 0);
  // The last document closed: its thumbnails are gone.
  EXPECT_EQ(Frame->PreviewCache().Count(), 0);
}

TEST_F(LayersPalette, ShowsTheLayersTopDownWithMembersUnderTheirGroup) {
  TDocumentData& data = OpenDocument(1);
  Activate(NoDocumentID, 1);
  const TOVTLayerView& view = *Frame->LayerView;
  // Seven rows in all: five at the top level and the two members under their group.
  ASSERT_EQ(view.Count(), 7);
  QStandardItem* root = view.ItemModel()->invisibleRootItem();
  ASSERT_EQ(root->rowCount(), 5);
  QStringList top;
  for (int row = 0; row < root->rowCount(); ++row) {
    top << root->child(row)->text();
  }
  // The document counts its layers from the bottom, with the background at index 0, and the view
  // shows them from the top, so the rows run from index 6 down to 0.
  EXPECT_EQ(top, (QStringList{"Text", "Group", "Layer 2", "Layer 1", "Background"}));
  EXPECT_EQ(root->child(1)->rowCount(), 2);
  const TOVTLayerViewItem* selected = view.GetSelectedItem();
  ASSERT_NE(selected, nullptr);
  // A row is identified by document ID and layer ID together, as a layer ID alone would not say
  // which document it belongs to.
  EXPECT_EQ(selected->ID(), (TOVTLayerViewItemID{1, data.Layer().GetLayer(Layer2)->ID()}));
  const auto* group = static_cast<TOVTLayerViewItem*>(root->child(1));
  EXPECT_EQ(group->Color(), qRgb(1, 2, 3));
  // Row 4 is the background, the lowest layer, and its row is marked as protected.
  EXPECT_TRUE(static_cast<TOVTLayerViewItem*>(root->child(4))->IsProtected());
}

// The enabled state of each button for the active layer.
struct TButtonStates {
  // The cases below fill these fields by position, so their order has to match both the braces
  // there and the list in ButtonStates.
  bool Up, Down, Settings, Merge, Delete;
  // EXPECT_EQ compares the five states in one go through this operator.
  friend bool operator==(const TButtonStates&, const TButtonStates&) = default;
};

TButtonStates ButtonStates(const TLayersFrame& frame) {
  return {frame.MoveOneUpBtn->isEnabled(), frame.MoveOneDownBtn->isEnabled(), frame.SettingsBtn->isEnabled(),
          frame.MergeDownBtn->isEnabled(), frame.DeleteBtn->isEnabled()};
}

TEST_F(LayersPalette, EnablesTheButtonsForTheActiveLayer) {
  TDocumentData& data = OpenDocument(1);
  Activate(NoDocumentID, 1);
  struct TCase {
    const char* Name;
    int32_t Index;
    TButtonStates Expected;
    bool Editable;
  };
  // Up fails for the top layer and for the background. The lowest member may still move down, out
  // of its group, but has nothing below it within the group to merge into. The group itself can be
  // moved, merged and deleted, but has no blend mode, opacity or locks to edit.
  const TCase cases[] = {
      {"background", Background, {false, false, false, false, false}, false},
      // Directly above the background and not grouped: it cannot go below it, but may merge
      // into it.
      {"layer above the background", Layer1, {true, false, true, true, true}, true},
      {"layer with a layer below", Layer2, {true, true, true, true, true}, true},
      {"lowest member", Member1, {true, true, true, false, true}, true},
      {"group", Group, {true, true, true, true, true}, false},
      {"top layer", Text, {false, true, true, false, true}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetActive(data, c.Index);
    EXPECT_EQ(ButtonStates(*Frame), c.Expected);
    // These three do not depend on which layer is active, so they are checked for every case, the
    // background included.
    EXPECT_TRUE(Frame->NewLayerBtn->isEnabled() && Frame->NewGroupBtn->isEnabled() && Frame->CopyBtn->isEnabled());
    EXPECT_EQ(Frame->BlendmodeBox->isEnabled(), c.Editable);
    EXPECT_EQ(Frame->OpacityEdit->isEnabled(), c.Editable);
    EXPECT_EQ(Frame->LockAllBtn->isEnabled(), c.Editable);
    // Controls that do not apply are disabled and also reset to Normal and 100, so that they do
    // not go on showing the values of the layer that was active before.
    if (!c.Editable) {
      EXPECT_EQ(Frame->BlendmodeBox->currentIndex(), 0);
      EXPECT_EQ(Frame->OpacityEdit->Value(), 100);
      EXPECT_FALSE(Frame->LockPositionBtn->isEnabled() || Frame->LockTransparencyBtn->isEnabled());
    }
  }
  // Walking through six layers changed many control values, and none of those changes was taken
  // for an edit by the user.
  EXPECT_TRUE(Commands->Asked.empty());
}

TEST_F(LayersPalette, AGroupHoldingEveryLayerCannotBeDeleted) {
  auto data = std::make_unique<TDocumentData>(QString(), 20, 20, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 100,
                                              false, QString());
  data->Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  // The new layer goes into the group and below it, so the member gets index 0 and the group moves
  // up to 1, which is the index made active below.
  AddPixel(*data, QStringLiteral("Member"), 20, 20, true);
  TDocumentData& added = *data;
  Documents->Documents.push_back(std::make_shared<TDataDocument>(3, std::move(data)));
  Activate(NoDocumentID, 3);
  SetActive(added, 1);
  ASSERT_EQ(added.Layer().Active()->Style(), TLayerStyle::Group);
  EXPECT_FALSE(Frame->DeleteBtn->isEnabled());
  // Without a background the group's lowest index is 0: it cannot go down either.
  EXPECT_FALSE(Frame->MoveOneDownBtn->isEnabled());
}

TEST_F(LayersPalette, ShowsAndSetsTheBlendModeThroughTheTable) {
  TDocumentData& data = OpenDocument(1);
  // Two modes with similar names, set on purpose: Substractive has the row "Linear burn",
  // LinearBurn has none and leaves the box without a selection.
  data.Layer().GetLayer(Layer2)->SetBlendMode(TZTKBlendMode::Substractive);
  data.Layer().GetLayer(Layer1)->SetBlendMode(TZTKBlendMode::LinearBurn);
  Activate(NoDocumentID, 1);
  EXPECT_EQ(Frame->BlendmodeBox->currentText(), QStringLiteral("Linear burn"));
  SetActive(data, Layer1);
  EXPECT_EQ(Frame->BlendmodeBox->currentIndex(), -1);
  EXPECT_TRUE(Commands->Asked.empty());
  // Changing the index from outside an update counts as a choice by the user. Row 8 is translated
  // back through the same table and sent with the index of the active layer.
  Frame->BlendmodeBox->setCurrentIndex(8);
  ASSERT_EQ(Commands->Names(), QStringList{"SetLayerBlendMode"});
  const auto parameter = Commands->Last<TSetLayerBlendModeCommandParameter>();
  EXPECT_EQ(parameter->LayerIndex, Layer1);
  EXPECT_EQ(parameter->Value, TZTKBlendMode::Substractive);
}

TEST_F(LayersPalette, LockAllOverridesTheOtherLocks) {
  TDocumentData& data = OpenDocument(1);
  TPixelLayer& layer = *data.Layer().GetLayer(Layer2);
  // Both locks are set, yet the palette shows just All: the Position button is neither checked nor
  // enabled while All is in force.
  layer.SetLocking({TLayerLock::All, TLayerLock::Position});
  Activate(NoDocumentID, 1);
  EXPECT_TRUE(Frame->LockAllBtn->isChecked());
  EXPECT_FALSE(Frame->LockPositionBtn->isChecked() || Frame->LockTransparencyBtn->isChecked());
  EXPECT_FALSE(Frame->LockPositionBtn->isEnabled() || Frame->LockTransparencyBtn->isEnabled());
  // Releasing All removes All only.
  Frame->LockAllBtn->click();
  EXPECT_EQ(Commands->Last<TSetLayerLockingCommandParameter>()->Value.Bits(),
            TLayerLocking{TLayerLock::Position}.Bits());
  // The factory records the command and does not run it, so the layer still has its old locks. The
  // test clears them and refreshes the row, and the next click starts from an empty set.
  layer.SetLocking({});
  Frame->Update(layer.ID(), {TFrameUpdateOption::SelectedItem});
  Frame->LockTransparencyBtn->click();
  EXPECT_EQ(Commands->Last<TSetLayerLockingCommandParameter>()->Value.Bits(),
            TLayerLocking{TLayerLock::Transparency}.Bits());
  Frame->LockAllBtn->click();
  EXPECT_TRUE(Commands->Last<TSetLayerLockingCommandParameter>()->Value.Contains(TLayerLock::All));
  // Three clicks, three commands: the refresh in between set the buttons without asking for one.
  EXPECT_EQ(Commands->Asked.size(), 3u);
}

TEST_F(LayersPalette, NamesNewLayersAndGroupsAfterTheDocumentsCounts) {
  auto data = std::make_unique<TDocumentData>(QString(), 20, 20, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 100,
                                              false, QString());
  // Adds layers until the count is three, whatever count an empty document starts with.
  while (data->Statistics().PixelLayerCount() < 3) {
    AddPixel(*data, QStringLiteral("Layer"), 20, 20, false);
  }
  ASSERT_EQ(data->Statistics().GroupLayerCount(), 0);
  Documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
  Activate(NoDocumentID, 1);
  Frame->NewLayerBtn->click();
  Frame->NewGroupBtn->click();
  // Groups and pixel layers are made by the same command; the style in its parameter tells them
  // apart.
  ASSERT_EQ(Commands->Names(), (QStringList{"NewLayer", "NewLayer"}));
  const auto layer = std::dynamic_pointer_cast<TNewLayerCommandParameter>(Commands->Asked[0].Parameter);
  EXPECT_EQ(layer->Style, TLayerStyle::Pixel);
  // The number is the count of layers of that kind plus one: three pixel layers give "Layer 4", no
  // groups give "Group 1".
  EXPECT_EQ(layer->Name, QStringLiteral("Layer 4"));
  EXPECT_EQ(layer->Opacity, 100);
  EXPECT_EQ(layer->BlendMode, TZTKBlendMode::Blend);
  const auto group = std::dynamic_pointer_cast<TNewLayerCommandParameter>(Commands->Asked[1].Parameter);
  EXPECT_EQ(group->Style, TLayerStyle::Group);
  EXPECT_EQ(group->Name, QStringLiteral("Group 1"));
  // For a group the command carries opacity 0 and blend mode Custom, unlike the 100 and Blend of a
  // pixel layer.
  EXPECT_EQ(group->Opacity, 0);
  EXPECT_EQ(group->BlendMode, TZTKBlendMode::Custom);
}

TEST_F(LayersPalette, RunsOneOpacityCommandPerDropDownDrag) {
  OpenDocument(1);
  Activate(NoDocumentID, 1);
  // The handler is called directly instead of opening the drop-down. While it is open, values are
  // held back, and closing it sends the last one, so 90, 70 and 40 result in one command with 40.
  Frame->OpacityEditShowDropDown();
  for (int value : {90, 70, 40}) {
    Frame->OpacityEdit->SetValue(value);
  }
  EXPECT_TRUE(Commands->Asked.empty());
  Frame->OpacityEditHideDropDown();
  ASSERT_EQ(Commands->Names(), QStringList{"SetLayerOpacity"});
  const auto parameter = Commands->Last<TSetLayerOpacityCommandParameter>();
  EXPECT_EQ(parameter->LayerIndex, Layer2);
  EXPECT_EQ(parameter->Value, 40);
  // The whole drag is one command already, so it must not be joined with the undo step before it.
  EXPECT_FALSE(parameter->MergeUndo);
}

TEST_F(LayersPalette, MergesTypedOpacitiesIntoOneUndoStepUntilTheEditIsLeft) {
  OpenDocument(1);
  Activate(NoDocumentID, 1);
  Frame->OpacityEditEnter();
  Frame->OpacityEdit->SetValue(80);
  Frame->OpacityEdit->SetValue(60);
  Frame->OpacityEditExit();
  Frame->OpacityEdit->SetValue(50);
  ASSERT_EQ(Commands->Asked.size(), 3u);
  std::vector<bool> merged;
  for (const TPaletteCommandCall& asked : Commands->Asked) {
    merged.push_back(std::dynamic_pointer_cast<TSetLayerOpacityCommandParameter>(asked.Parameter)->MergeUndo);
  }
  // The first value after entering the edit starts an undo step (80: false), the second joins it
  // (60: true), and after leaving the edit the next one starts a new step (50: false).
  EXPECT_EQ(merged, (std::vector<bool>{false, true, false}));
}

TEST_F(LayersPalette, DeletesOnlyWhatTheQuestionAllows) {
  TDocumentData& data = OpenDocument(1);
  Activate(NoDocumentID, 1);
  struct TCase {
    const char* Name;
    int32_t Index;
    int Answer;
    bool Deleted, DeleteGrouped;
  };
  // No has two meanings here. For a group it deletes the group and keeps its members, for a layer
  // it deletes nothing. A group therefore needs Cancel as a third answer to back out.
  const TCase cases[] = {
      {"group, yes", Group, ModalResult::Yes, true, true},
      {"group, no", Group, ModalResult::No, true, false},
      {"group, cancel", Group, ModalResult::Cancel, false, false},
      {"layer, yes", Layer2, ModalResult::Yes, true, false},
      {"layer, no", Layer2, ModalResult::No, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetActive(data, c.Index);
    Commands->Asked.clear();
    // The answer has to be in place before the click, because the factory runs the action at once
    // and the question is asked and answered before click returns.
    Dialogs->OwnAnswer = c.Answer;
    Frame->DeleteBtn->click();
    ASSERT_EQ(Commands->Asked.size(), c.Deleted ? 1u : 0u);
    if (c.Deleted) {
      const auto parameter = Commands->Last<TDeleteLayerCommandParameter>();
      EXPECT_EQ(Commands->Asked.back().Name, QStringLiteral("DeleteLayer"));
      EXPECT_EQ(parameter->LayerIndex, c.Index);
      EXPECT_EQ(parameter->DeleteGrouped, c.DeleteGrouped);
      // The option lets the command run although the user's input may be blocked at that moment.
      EXPECT_TRUE(Commands->Asked.back().Options.Contains(TCommandOption::IgnoreBlockedUserInteraction));
    }
  }
  // One action for each of the five clicks, including the two that end without a command.
  EXPECT_EQ(Commands->Actions, 5);
}

TEST_F(LayersPalette, IgnoresItsOwnControlChangesWhileUpdating) {
  TDocumentData& data = OpenDocument(1);
  Activate(NoDocumentID, 1);
  for (int32_t index : {Layer1, Text, Layer2}) {
    // Each layer gets its own opacity (31, 36 and 32), so the edit's value changes at every step
    // and would send a command if the palette took its own update for typing. The last one shown
    // is Layer 2 with 30 + 2 = 32.
    data.Layer().GetLayer(index)->SetOpacity(30 + index);
    SetActive(data, index);
  }
  EXPECT_EQ(Frame->OpacityEdit->Value(), 32);
  EXPECT_TRUE(Commands->Asked.empty());
}

TEST_F(LayersPalette, SelectingARowMakesItsLayerActiveAndMarksTheDocument) {
  TDocumentData& data = OpenDocument(1);
  Activate(NoDocumentID, 1);
  // The document has to start unmodified, or the check for the mark after the selection would say
  // nothing.
  ASSERT_FALSE(data.Modified());
  Frame->LayerView->SelectItem(TOVTLayerViewItemID{1, data.Layer().GetLayer(Layer1)->ID()});
  EXPECT_EQ(data.Layer().ActiveIndex(), Layer1);
  EXPECT_TRUE(data.Modified());
  // Selecting a layer goes past the command factory: the palette changes the active index itself,
  // marks the document and reports it as updated once.
  EXPECT_EQ(Documents->Updated, std::vector<int32_t>{1});
  EXPECT_TRUE(Commands->Asked.empty());
}

// Layer IDs beyond 16 bits: 70000 and 4464 share their low 16 bits and must stay apart.
TEST_F(LayersPalette, KeepsLayerIDsBeyondSixteenBitsApart) {
  auto data = std::make_unique<TDocumentData>(QString(), 20, 20, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 100,
                                              false, QString());
  for (int32_t id : {4464, 70000}) {
    // The layers are built by hand and inserted directly, because the test has to choose their
    // IDs. 70000 - 65536 = 4464, so cutting the IDs to 16 bits would make the two rows one.
    auto layer = std::make_unique<TPixelLayer>(id);
    layer->Pixel().SetSize(20, 20, TZTKColorFormat::RGBA8);
    layer->SetLocation({0, 0, 20, 20});
    data->Data().Layers().InsertItem(std::move(layer));
  }
  data->Layer().SetActiveIndex(0);
  TDocumentData& added = *data;
  Documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
  Frame->show();
  Activate(NoDocumentID, 1);
  TOVTLayerView& view = *Frame->LayerView;
  ASSERT_EQ(view.Count(), 2);
  // Index 0 is active at the start, so the loop begins with 1: each click on a name then has to
  // change the active layer.
  for (int32_t index : {1, 0}) {
    const int32_t id = added.Layer().GetLayer(index)->ID();
    SCOPED_TRACE(id);
    const TOVTLayerViewItem* item = view.GetItem({1, id});
    ASSERT_NE(item, nullptr);
    // The rectangle is in viewport coordinates, and the clicks have to go to the viewport for them
    // to match.
    const QRect row = view.visualRect(item->index());
    // The name selects the row, the box at the left toggles its visibility.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(row.center().x() + 40, row.center().y()));
    EXPECT_EQ(added.Layer().ActiveIndex(), index);
    // Drops whatever was recorded so far, so the list below holds the command of the click on the
    // box alone.
    Commands->Asked.clear();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(row.left() + 10, row.center().y()));
    ASSERT_EQ(Commands->Names(), QStringList{"SetLayerVisibility"});
    const auto parameter = Commands->Last<TSetLayerVisibilityCommandParameter>();
    EXPECT_EQ(parameter->LayerIndex, index);
    // The layer is visible, so a click on its box asks for the opposite. The command is just
    // recorded and the layer stays visible.
    EXPECT_FALSE(parameter->Value);
  }
}

TEST_F(LayersPalette, StaleLayerIDsDoNothing) {
  TDocumentData& data = OpenDocument(1);
  Activate(NoDocumentID, 1);
  // No layer has this ID. Each of the three options has to look the layer up and give up quietly.
  Frame->Update(987654, {TFrameUpdateOption::Selected, TFrameUpdateOption::SelectedItem,
                         TFrameUpdateOption::SelectedPreview});
  // A row whose layer has gone: no thumbnail, no command, no change.
  const int32_t id = data.Layer().GetLayer(Layer1)->ID();
  // The layer is deleted behind the palette's back, without an Update, so its row stays in the
  // view and can still be used.
  data.Layer().Delete(Layer1, false);
  const int32_t active = data.Layer().ActiveIndex();
  Frame->Update(id, {TFrameUpdateOption::SelectedPreview});
  TOVTLayerViewItem* stale = Frame->LayerView->GetItem({1, id});
  ASSERT_NE(stale, nullptr);
  // Toggling the box and selecting the row are the two ways a row acts on its layer. Both have to
  // look up the ID again, find nothing and leave the document as it is.
  stale->SetChecked(!stale->IsChecked());
  Frame->LayerView->SelectItem(stale);
  EXPECT_EQ(data.Layer().ActiveIndex(), active);
  EXPECT_TRUE(Commands->Asked.empty());
  // Painting asks for thumbnails, so this runs the stale row through the thumbnail path as well.
  Frame->LayerView->grab();
}

TEST_F(LayersPalette, CtrlClickSelectsTheLayersContent) {
  TDocumentData& data = OpenDocument(1);
  Frame->show();
  Activate(NoDocumentID, 1);
  TOVTLayerView& view = *Frame->LayerView;
  const QRect row = view.visualRect(view.GetItem({1, data.Layer().GetLayer(Layer1)->ID()})->index());
  // Forty pixels right of the middle lies on the name, clear of the visibility box at the left
  // edge.
  const QPoint name(row.center().x() + 40, row.center().y());
  // Ctrl has to be the sole modifier: together with Shift the click must not run the command. This
  // comes first, while the list of executed commands is still empty.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, name);
  EXPECT_TRUE(MenuCommands->Executed.isEmpty());
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, name);
  EXPECT_EQ(MenuCommands->Executed, QStringList{"TSelectLayerContentCommand"});
  EXPECT_EQ(data.Layer().ActiveIndex(), Layer1);
}

TEST_F(LayersPalette, RunsItsShortcutsUnlessBlocked) {
  // A custom shortcut is known by the hash of "Custom" followed by the action's name, so the test
  // builds its IDs in the same way as the palette has to.
  const auto custom = [](const char* action) {
    return TKeyboardShortcutId(SuperFastHash(QStringLiteral("Custom") + QLatin1String(action)));
  };
  Messenger->SendMessage(nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Custom, custom("SelectLayerContent")));
  // The right ID with the wrong kind: the palette has to check both, and this message must leave
  // no trace in the list below.
  Messenger->SendMessage(nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Tool, custom("ClearSelectionContent")));
  Messenger->SendMessage(nullptr,
                         TKeyboardShortcutPressed(TKeyboardShortcutKind::Custom, custom("ClearSelectionContent")));
  // The action names differ from those of the menu commands: ClearSelectionContent runs
  // TDeleteCommand.
  EXPECT_EQ(MenuCommands->Executed, (QStringList{"TSelectLayerContentCommand", "TDeleteCommand"}));
  Frame->BlockPalette();
  EXPECT_TRUE(Frame->IsBlocked());
  Messenger->SendMessage(nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Custom, custom("SelectLayerContent")));
  // Still the two commands from before: the shortcut that worked above is ignored while the
  // palette is blocked, and its menu refuses to open too.
  EXPECT_EQ(MenuCommands->Executed.size(), 2);
  EXPECT_FALSE(Frame->FramePopupMenu->DoCanPopup());
  Frame->UnblockPalette();
  EXPECT_FALSE(Frame->IsBlocked());
  EXPECT_TRUE(Frame->FramePopupMenu->DoCanPopup());
}

TEST_F(LayersPalette, DisablesTheMenusWithoutAnActiveLayer) {
  // The handler that sets the states before a menu opens is called directly, so no menu has to
  // appear on the screen.
  Frame->FramePopupMenuPopup();
  for (QAction* action : Frame->FramePopupMenu->actions()) {
    SCOPED_TRACE(action->objectName().toStdString());
    // The frame options concern the palette and not a layer, so they stay available without a
    // document.
    EXPECT_EQ(action->isEnabled(), action->isSeparator() || action == Frame->MenuFrameOptions);
  }
  TDocumentData& data = OpenDocument(1);
  Activate(NoDocumentID, 1);
  // The background cannot be deleted and has no properties to edit, but it can be converted to a
  // layer, and the document can be flattened.
  SetActive(data, Background);
  Frame->FramePopupMenuPopup();
  Frame->PixelPopupMenuPopup();
  EXPECT_FALSE(Frame->MenuFrameDelete->isEnabled());
  EXPECT_TRUE(Frame->MenuFrameFlatten->isEnabled());
  EXPECT_TRUE(Frame->MenuPixelConvert->isEnabled());
  EXPECT_FALSE(Frame->MenuPixelProperties->isEnabled());
}

// A control that opens a layer dialog, by its object name: the active layer it needs, the
// handler behind it, and the command with the dialog it asks for.
struct TDialogControl {
  const char* Name;
  int32_t Index;
  // Kept beside the name because a disabled control does not pass a click on; the second test
  // below calls the handler itself.
  void (TLayersFrame::*Handler)();
  const char* Command;
  TLayerDialogKind Kind;
};

class LayersPaletteDialogs : public LayersPaletteTest {
protected:
  // One handler may serve several controls. SettingsBtnClick even asks for different dialogs: the
  // layer properties when a pixel layer is active and the group properties when a group is. The
  // conversion needs the background as the active layer, as its menu item is meant for that.
  static constexpr TDialogControl Controls[] = {
      {"CopyBtn", Layer2, &TLayersFrame::CopyBtnClick, "DuplicateLayer", TLayerDialogKind::DuplicateLayer},
      {"MenuPixelDuplicate", Layer2, &TLayersFrame::CopyBtnClick, "DuplicateLayer", TLayerDialogKind::DuplicateLayer},
      {"MenuFrameNewPixel", Layer2, &TLayersFrame::MenuFrameNewPixelClick, "NewLayer", TLayerDialogKind::NewPixelLayer},
      {"MenuFrameNewGroup", Layer2, &TLayersFrame::MenuFrameNewGroupClick, "NewLayer", TLayerDialogKind::NewGroupLayer},
      {"MenuPixelConvert", Background, &TLayersFrame::MenuPixelConvertClick, "BackgroundToLayer",
       TLayerDialogKind::BackgroundToLayer},
      {"SettingsBtn", Layer2, &TLayersFrame::SettingsBtnClick, "SetLayerProperties", TLayerDialogKind::LayerProperties},
      {"MenuGroupProperties", Group, &TLayersFrame::SettingsBtnClick, "SetLayerProperties",
       TLayerDialogKind::LayerGroupProperties},
  };

  // Makes the layer active and sets the menus' states as they are before they open.
  void Prepare(TDocumentData& data, int32_t index) {
    // The layer has to be active first, because the three handlers below derive the state of their
    // menu items from it.
    SetActive(data, index);
    Frame->FramePopupMenuPopup();
    Frame->PixelPopupMenuPopup();
    Frame->GroupPopupMenuPopup();
  }
  // Gives null when no child has this object name, so the tests assert the result before they use
  // it.
  QObject* Control(const char* name) const { return Frame->findChild<QObject*>(QLatin1String(name)); }
  static bool IsEnabled(const QObject& control) {
    // Menu items are actions and not widgets, so the two kinds need separate calls. The cast below
    // relies on the table naming nothing but actions and widgets.
    const auto* action = qobject_cast<const QAction*>(&control);
    return action != nullptr ? action->isEnabled() : static_cast<const QWidget&>(control).isEnabled();
  }
  // Opens the control as a user does: a click on a button, a menu item chosen.
  static void Open(QObject& control) {
    if (auto* action = qobject_cast<QAction*>(&control)) {
      action->trigger();
    } else {
      static_cast<QAbstractButton&>(control).click();
    }
  }
};

TEST_F(LayersPaletteDialogs, OpenEachThroughTheProgramsLayerDialogs) {
  TDocumentData& data = OpenDocument(1);
  Activate(NoDocumentID, 1);
  for (const TDialogControl& c : Controls) {
    SCOPED_TRACE(c.Name);
    Commands->Asked.clear();
    Prepare(data, c.Index);
    QObject* control = Control(c.Name);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(IsEnabled(*control));
    Open(*control);
    ASSERT_EQ(Commands->Names(), QStringList{QLatin1String(c.Command)});
    // The fake dialogs stamp each dialog with its kind, so the test can tell which one was asked
    // for without opening it.
    EXPECT_EQ(FakeLayerDialogKind(Commands->Asked.back().Dialog), c.Kind);
    // A command with a dialog gets its parameter from that dialog later, so none may be sent along
    // here.
    EXPECT_EQ(Commands->Asked.back().Parameter, nullptr);
  }
}

TEST_F(LayersPaletteDialogs, WithoutThemTheirControlsStayDisabledAndAskNothing) {
  // A helper with an empty list of layer dialogs. The frame receives its services when it is
  // built, so a new frame has to follow before the change takes effect.
  Helper = std::make_shared<TLayersDialogHelper>(Dialogs, Localization, std::vector<std::shared_ptr<ILayerDialogs>>{});
  NewFrame();
  TDocumentData& data = OpenDocument(1);
  Activate(NoDocumentID, 1);
  for (const TDialogControl& c : Controls) {
    SCOPED_TRACE(c.Name);
    Prepare(data, c.Index);
    QObject* control = Control(c.Name);
    ASSERT_NE(control, nullptr);
    // Being disabled is the first barrier. The handler is then called directly, as a click would
    // not get through, and it has to stop by itself when there is no dialog to ask for.
    EXPECT_FALSE(IsEnabled(*control));
    (Frame.get()->*c.Handler)();
  }
  EXPECT_TRUE(Commands->Asked.empty());
  // The controls that open no dialog stay as they are.
  EXPECT_TRUE(Frame->NewLayerBtn->isEnabled() && Frame->NewGroupBtn->isEnabled());
}

// Thumbnails
// ==========

TEST_F(LayersPalette, AsksOnlyForTheThumbnailsOfRowsItPaints) {
  auto data = std::make_unique<TDocumentData>(QString(), 64, 48, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 100,
                                              false, QString());
  // Sixty rows are far more than a frame 400 pixels high can show, so the number of cached
  // thumbnails tells painted rows from existing ones.
  for (int i = 0; i < 60; ++i) {
    AddPixel(*data, QStringLiteral("Layer %1").arg(i + 1), 64, 48, false);
  }
  Documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
  Frame->show();
  Activate(NoDocumentID, 1);
  // Filling the view with sixty rows makes no thumbnail; the first paint does.
  EXPECT_EQ(Frame->PreviewCache().Count(), 0);
  Frame->LayerView->grab();
  const int32_t painted = Frame->PreviewCache().Count();
  EXPECT_GT(painted, 0);
  // The exact number depends on the row height, so the test just asks for fewer than half of the
  // rows.
  EXPECT_LT(painted, 30);
  // A full refresh of every thumbnail renders none until the rows are painted again.
  Frame->Update(-1, {TFrameUpdateOption::AllPreviews});
  Frame->LayerView->UpdateItems({TOVTLayerViewUpdateOption::Preview});
  EXPECT_EQ(Frame->PreviewCache().Count(), 0);
  Frame->LayerView->grab();
  // The same rows are in sight as before, so the same number of thumbnails comes back.
  EXPECT_EQ(Frame->PreviewCache().Count(), painted);
}

TEST_F(LayersPalette, ShowsIconsForTextLayersAndGroups) {
  TDocumentData& data = OpenDocument(1, 640, 480);
  Frame->show();
  Activate(NoDocumentID, 1);
  // The items receive their pictures while being painted, so the sizes can be read after this call
  // and not before.
  Frame->LayerView->grab();
  const auto preview = [&](int32_t index) {
    return Frame->LayerView->GetItem({1, data.Layer().GetLayer(index)->ID()})->Preview();
  };
  EXPECT_EQ(preview(Text).size(), QSize(16, 16));
  EXPECT_EQ(preview(Group).size(), QSize(16, 16));
  // A pixel layer gets a real thumbnail in the document's proportions: 640 × 480 in a 30 × 30 box
  // gives 30 × 23. The other two kinds show a 16 × 16 icon.
  EXPECT_EQ(preview(Layer2).size(), QSize(30, 23));
}

TEST_F(LayersPalette, RedrawsEveryThumbnailWhenTheStyleChanges) {
  OpenDocument(1);
  Frame->show();
  Activate(NoDocumentID, 1);
  Frame->LayerView->grab();
  ASSERT_GT(Frame->PreviewCache().Count(), 0);
  // A change of style makes the pictures drawn for the old style useless, so the cache is emptied
  // at once and filled again by the next paint.
  Messenger->SendMessage(nullptr, TOVTFMXStyleTypeMessage(TOVTFMXStyleType::Dark));
  EXPECT_EQ(Frame->PreviewCache().Count(), 0);
  Frame->LayerView->grab();
  EXPECT_GT(Frame->PreviewCache().Count(), 0);
}

TEST_F(LayersPalette, OptionsConfirmedWithTheSameSizeKeepThePicturesShown) {
  TDocumentData& data = OpenDocument(1, 640, 480);
  Frame->show();
  Activate(NoDocumentID, 1);
  Frame->LayerView->grab();
  // The pointer is used to the end of the test, so changing the options must keep the view's items
  // and replace no more than their pictures.
  const TOVTLayerViewItem* item = Frame->LayerView->GetItem({1, data.Layer().GetLayer(Layer2)->ID()});
  ASSERT_EQ(item->Preview().size(), QSize(30, 23));
  // Stands in for the options dialog: it receives the current size and returns the chosen one, or
  // an empty optional when cancelled. This one confirms the size it was given.
  Frame->OptionsDialog = [](TOVTLayerViewThumbnailSize size) { return std::optional(size); };
  Frame->MenuFrameOptionsClick();
  EXPECT_EQ(Commands->Actions, 1);
  // Confirming empties the cache even though the size is the same, while the items hold on to
  // their own pictures.
  EXPECT_EQ(Frame->PreviewCache().Count(), 0);
  // The view still paints the pictures it holds.
  Frame->LayerView->grab();
  EXPECT_EQ(item->Preview().size(), QSize(30, 23));
  // A new size asks for every painted thumbnail again, at the new row height.
  Frame->OptionsDialog = [](TOVTLayerViewThumbnailSize) { return std::optional(TOVTLayerViewThumbnailSize::Big); };
  Frame->MenuFrameOptionsClick();
  Frame->LayerView->grab();
  // Big uses a 40 × 30 picture for this document: 40 / 640 = 0.0625, and 480 × 0.0625 = 30.
  EXPECT_EQ(item->Preview().size(), QSize(40, 30));
  // Cancelled: nothing changes.
  Frame->OptionsDialog = [](TOVTLayerViewThumbnailSize) { return std::optional<TOVTLayerViewThumbnailSize>(); };
  // Counted before the cancelled dialog, since a confirmed one would have emptied the cache.
  const int32_t cached = Frame->PreviewCache().Count();
  Frame->MenuFrameOptionsClick();
  EXPECT_EQ(Frame->PreviewCache().Count(), cached);
  EXPECT_EQ(Frame->LayerView->ThumbnailSize(), TOVTLayerViewThumbnailSize::Big);
}

} // namespace
