// The layer dialogs' widgets: what they show as they open, how the controls follow each other,
// and what OK hands on.

#include "ui/dialogs/DuplicateLayerFormUnit.h"
#include "ui/dialogs/LayerPropertiesFormUnit.h"
#include "ui/dialogs/LockGroupedLayerFormUnit.h"
#include "ui/dialogs/NewPixelLayerFormUnit.h"

#include "commands/Velmira.Command.DuplicateLayer.h"
#include "commands/Velmira.Command.LockGroupedLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.SetLayerProperties.h"
#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each case a document on demand and a set of preferences. Cases that never call Layer() run
// with Data empty.
class LayerForms : public TEngineTest {
protected:
  // The document goes before the engine it lives in.
  void TearDown() override {
    Data.reset();
    TEngineTest::TearDown();
  }

  // Only the preferences are supplied; the other three slots are null.
  TDocumentSizeFormServices Services() { return {Preferences, nullptr, nullptr, nullptr}; }

  // Builds a document of 600 x 300 at 300 dpi with a background and one pixel layer above it. The
  // reference is into Data and lasts until the document is replaced or released.
  TPixelLayer& Layer() {
    Data = std::make_unique<TDocumentData>(QString(), 600, 300, 300, TZTKColorMode::RGB8, QStringLiteral("New"), 100,
                                           false, QString());
    Data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    // The new layer becomes the active one, which the next statement relies on. Its opacity,
    // colour and blend mode differ from the defaults, so a form that showed defaults would be
    // noticed.
    Data->Layer().NewPixel(QStringLiteral("Ink"), 150, 60, Data->ToColorFormat(TZTKColorFormat::RGBA8),
                           TColorRGBA8{0, 0, 0, 0}, 40, TLayerColor::Create(7, 7, 7), TZTKBlendMode::LinearBurn,
                           false, -1);
    TPixelLayer& layer = *Data->Layer().Active();
    // The location is given as edges: 300 - 150 keeps the width of 150 and puts the layer's left
    // side at 150.
    layer.SetLocation({150, 0, 300, 60});
    return layer;
  }

  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::unique_ptr<TDocumentData> Data;
};

TEST_F(LayerForms, LayerPropertiesEditsPositionNameModeAndOpacity) {
  // Must be set before the form is built, since the unit is expected as soon as it opens.
  Preferences->SetValue(TPreferencesEntry::DefaultUnit, QStringLiteral("Inch"));
  TLayerPropertiesForm form(Services(), Layer(), 300);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Layer Properties"));
  // 150 pixels at 300 dpi are half an inch, which here is both the width and the left position.
  EXPECT_EQ(form.WidthLabel->text(), QStringLiteral("0.50 inches"));
  EXPECT_EQ(form.XPosEdit->value(), 0.5);
  EXPECT_EQ(form.XPosUnitBox->currentText(), QStringLiteral("inches"));
  // The layer's blend mode leaves the list without a selected entry. It must still survive OK, as
  // the parameter's BlendMode shows further down.
  EXPECT_EQ(form.BlendBox->currentIndex(), -1);
  // 7, 7, 7 matches none of the named colours, so the list falls back to "Custom".
  EXPECT_EQ(form.ColorBox->currentText(), QStringLiteral("Custom"));
  EXPECT_EQ(form.BlendBox->maxVisibleItems(), 18);
  EXPECT_EQ(form.ColorBox->maxVisibleItems(), 11);

  // One inch at 300 dpi moves the model to 300 pixels.
  form.XPosEdit->setValue(1);
  EXPECT_EQ(form.Model().Position().X, 300);
  // One unit list takes the other along and both edits show the pixels again.
  form.YPosUnitBox->setCurrentIndex(0);
  // Setting the index from code does not make a QComboBox send activated, which is kept for the
  // user's choice, so it is sent by hand.
  emit form.YPosUnitBox->activated(0);
  EXPECT_EQ(form.XPosUnitBox->currentIndex(), 0);
  EXPECT_EQ(form.XPosEdit->value(), 300);
  EXPECT_EQ(form.XPosEdit->decimals(), 0);

  // Typed as key presses at the end of "Ink". Unlike setText, this also sends textEdited, as real
  // typing does.
  QTest::keyClicks(form.NameEdit, QStringLiteral("2"));
  form.OpacityEdit->setValue(75);
  form.OkBtn->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  const auto parameter = std::dynamic_pointer_cast<TSetLayerPropertiesCommandParameter>(form.GetParameter());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->Name, QStringLiteral("Ink2"));
  EXPECT_EQ(parameter->Opacity, 75);
  EXPECT_EQ(parameter->BlendMode, TZTKBlendMode::LinearBurn);
  EXPECT_EQ(TEventsLayerColor::ToLayerColor<TLayerColor>(parameter->Color), TLayerColor::Create(7, 7, 7));
  // The position is handed on in pixels whatever unit is shown: 300 from the inch typed above, and
  // 0 because the vertical edit was never changed.
  EXPECT_EQ(TEventsPoint::ToPoint(parameter->Position), (TPoint{300, 0}));
}

TEST_F(LayerForms, GroupPropertiesShowNameAndColourOnly) {
  // Called only to create the document; the returned layer is not needed. The group added next
  // becomes the active layer that the form opens on.
  Layer();
  Data->Layer().NewGroup(QStringLiteral("Folder"), TLayerColor::Default(), false, -1);
  TLayerGroupPropertiesForm form(Services(), *Data->Layer().Active(), 300);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Layer Group Properties"));
  // Controls that do not apply to a group are never created, so their pointers are null and must
  // be checked before use.
  EXPECT_EQ(form.PositionGroup, nullptr);
  EXPECT_EQ(form.BlendBox, nullptr);
  EXPECT_EQ(form.ColorBox->currentText(), QStringLiteral("None"));
  // The entry at index 9 is black, as the parameter shows. The activated signal has to be sent by
  // hand here too.
  form.ColorBox->setCurrentIndex(9);
  emit form.ColorBox->activated(9);
  const auto parameter = std::dynamic_pointer_cast<TSetLayerPropertiesCommandParameter>(form.GetParameter());
  EXPECT_EQ(TEventsLayerColor::ToLayerColor<TLayerColor>(parameter->Color), TLayerColor::Create(0, 0, 0));
}

TEST_F(LayerForms, NewLayerFormsProposeCountedNames) {
  // The number is the count so far, and the proposed name uses the next one: 3 gives "Layer 4", 1
  // gives "Group 2" and 0 gives "Layer 1".
  TNewPixelLayerForm pixel(Services(), 3);
  EXPECT_EQ(pixel.windowTitle(), QStringLiteral("New Layer"));
  EXPECT_EQ(pixel.NameEdit->text(), QStringLiteral("Layer 4"));
  EXPECT_EQ(pixel.BlendBox->currentText(), QStringLiteral("Normal"));
  EXPECT_EQ(pixel.ColorBox->currentText(), QStringLiteral("None"));
  EXPECT_EQ(pixel.OpacityEdit->value(), 100);
  TNewGroupLayerForm group(Services(), 1);
  EXPECT_EQ(group.windowTitle(), QStringLiteral("New Layer Group"));
  EXPECT_EQ(group.NameEdit->text(), QStringLiteral("Group 2"));
  EXPECT_EQ(group.BlendBox, nullptr);
  EXPECT_EQ(group.OpacityEdit, nullptr);
  TBackgroundToLayerForm background(Services(), 0, 0);
  EXPECT_EQ(background.windowTitle(), QStringLiteral("Layer from Background"));
  EXPECT_EQ(background.NameEdit->text(), QStringLiteral("Layer 1"));
}

TEST_F(LayerForms, DuplicateToNewSwitchesTheNameFields) {
  // The layer name contains markup, and the label must show it as plain text. The empty list means
  // no other document is offered, so index 1 is the entry for a new document.
  TDuplicateLayerForm form(Services(), 1, QStringLiteral("<b>Ink</b>"), QStringLiteral("a.vmd"), {}, 0);
  EXPECT_EQ(form.OriginalNameLabel->textFormat(), Qt::PlainText);
  EXPECT_TRUE(form.NewNameEdit->isEnabled());
  EXPECT_FALSE(form.TargetNameEdit->isEnabled());
  form.TargetDocumentBox->setCurrentIndex(1);
  EXPECT_FALSE(form.NewNameEdit->isEnabled());
  EXPECT_TRUE(form.TargetNameEdit->isEnabled());
  // Emptied through the keyboard so that the edit signals reach the model. The model keeps the
  // empty name, and only the parameter replaces it with "Untitled 1".
  form.TargetNameEdit->selectAll();
  QTest::keyClick(form.TargetNameEdit, Qt::Key_Backspace);
  EXPECT_TRUE(form.Model().TargetName().isEmpty());
  const auto parameter = std::dynamic_pointer_cast<TDuplicateLayerCommandParameter>(form.GetParameter());
  EXPECT_EQ(parameter->NewName, QStringLiteral("Untitled 1"));
  EXPECT_EQ(parameter->DstDocument, DuplicateToNewDocument);
}

TEST_F(LayerForms, LockAllDisablesTheOtherLocks) {
  TLockGroupedLayerForm form(Services(), 3);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Lock all Layers in Group"));
  // Ticked before the all box, so the case can show that the tick outlasts the disabling.
  form.PositionBox->setChecked(true);
  form.AllBox->setChecked(true);
  EXPECT_FALSE(form.PositionBox->isEnabled());
  EXPECT_FALSE(form.TransparencyLabel->isEnabled());
  const auto parameter = std::dynamic_pointer_cast<TLockGroupedLayerCommandParameter>(form.GetParameter());
  // 5 has two bits set, one for each ticked box: the position lock is still handed on although its
  // box is now disabled.
  EXPECT_EQ(parameter->Value.Bits(), 5u);
  form.AllBox->setChecked(false);
  EXPECT_TRUE(form.PositionBox->isEnabled());
}

} // namespace
