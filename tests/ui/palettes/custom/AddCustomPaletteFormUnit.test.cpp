// The add-command dialog: its seven kinds of command in their order, each shown in a selector of
// its own, and the command each kind makes of its selector's choice.

#include "ui/palettes/custom/AddCustomPaletteFormUnit.h"

#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/presetmanager/PresetManagerFormUnit.Selector.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace AddCustomPaletteFormTests {

using A = TCustomPaletteAction;

TEST(AddCustomPaletteForm, OffersTheSevenKindsEachInItsOwnSelector) {
  TPaletteServices kit;
  TAddCustomPaletteForm form(kit.Container);
  QStringList entries;
  for (int i = 0; i < form.CommandBox->count(); ++i)
    entries.append(form.CommandBox->itemText(i));
  EXPECT_EQ(entries, QStringList({"Brush variant", "Shortcut", "Tool", "Paper", "Imagestamp", "Captured", "Gradient"}));
  const std::vector<A> order{A::SelectBrush,      A::ClickMenu,      A::SelectTool,    A::SelectPaper,
                             A::SelectImagestamp, A::SelectCaptured, A::SelectGradient};
  EXPECT_EQ(TAddCustomPaletteForm::Actions(), order);
  EXPECT_EQ(form.Action(), A::SelectBrush) << "the dialog opens on the brush variants";
  for (size_t entry = 0; entry < order.size(); ++entry) {
    SCOPED_TRACE(entry);
    form.CommandBox->setCurrentIndex(int(entry));
    EXPECT_EQ(form.Action(), order[entry]);
    for (const A other : order) {
      ASSERT_NE(form.SelectorOf(other), nullptr);
      EXPECT_EQ(form.SelectorOf(other)->isVisibleTo(&form), other == order[entry]);
    }
  }
  // An action the box does not offer shows the first entry.
  form.SetAction(A::None);
  EXPECT_EQ(form.CommandBox->currentIndex(), 0);
  EXPECT_EQ(form.SelectorOf(A::None), nullptr);
}

// The five preset kinds give their own action and the identifier their selector holds, the empty
// one here: no library lists anything.
TEST(AddCustomPaletteForm, EachPresetKindMakesItsCommandFromItsSelector) {
  TPaletteServices kit;
  TAddCustomPaletteForm form(kit.Container);
  const struct {
    A Action;
    TPresetSelectorPreset Content;
  } cases[] = {{A::SelectBrush, TPresetSelectorPreset::Brushes},
               {A::SelectPaper, TPresetSelectorPreset::Paper},
               {A::SelectImagestamp, TPresetSelectorPreset::Imagestamp},
               {A::SelectCaptured, TPresetSelectorPreset::Captured},
               {A::SelectGradient, TPresetSelectorPreset::Gradient}};
  for (const auto& c : cases) {
    SCOPED_TRACE(CustomPaletteActionToString(c.Action).toStdString());
    form.SetAction(c.Action);
    const auto* selector = dynamic_cast<const IPresetSelector*>(form.SelectorOf(c.Action));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->GetContent(), c.Content);
    const TCustomPaletteCommand command = form.Command();
    EXPECT_EQ(command.Action, c.Action);
    EXPECT_EQ(command.Value, CustomPaletteGUIDText(selector->GetValue()));
    EXPECT_EQ(command.Value, QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
  }
}

} // namespace AddCustomPaletteFormTests
