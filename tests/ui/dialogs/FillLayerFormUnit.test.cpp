// The "Fill" dialog: what it opens with, how its layout follows the contents, and the colours
// and gradient OK hands on.

#include "ui/dialogs/FillLayerFormUnit.h"

#include "commands/Velmira.Command.FillLayer.h"
#include "core/Velmira.StandardResources.h"
#include "files/events/Core.Events.Types.h"
#include "presets/Velmira.GradientLibrary.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace FillLayerFormTests {

// The command parameter carries its colours in recorded form, as bytes. Turning them back lets the
// tests compare plain channel values.
TColorRGB8 ColorOf(const QByteArray& recorded) {
  return TEventsColorRGB8::ToColorRGB8(recorded);
}

class FillLayerForm : public ::testing::Test {
protected:
  void SetUp() override {
    // The two colours differ from each other and from black, grey and white in every channel, so a
    // mixed-up item shows at once.
    Colors->Foreground = {10, 20, 30};
    Colors->Background = {200, 210, 220};
    TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Plain);
    // One segment that ends at 1, with its middle at 0.5, is enough for a gradient. Both items
    // share it, as the tests tell them apart by ID and name.
    TGradientDataSegment segment;
    segment.Right = 1;
    segment.Middle = 0.5f;
    segment.RightColor = TGradientColor::Create(1, 1, 1, 1);
    gradient.Segments = {segment};
    Gradients->AddItem(First, QStringLiteral("Dawn"), gradient);
    Gradients->AddItem(Second, QStringLiteral("Dusk"), gradient);
    // The second item is the active one, so a dialog that simply took the first in the list would
    // be found out.
    Gradients->SetActiveItem(Second);
  }

  // Only the colours are supplied; the dialog has to open and build its parameter without the
  // other three services.
  TDocumentSizeFormServices Services() { return {nullptr, nullptr, nullptr, Colors}; }

  const QUuid First{QStringLiteral("{00112233-4455-6677-8899-aabbccddee01}")};
  const QUuid Second{QStringLiteral("{00112233-4455-6677-8899-aabbccddee02}")};
  // Must stay above Gradients: members are built in the order of their declaration, and the
  // library's folder paths are made from this one.
  QTemporaryDir Folder;
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
  std::shared_ptr<TGradientLibrary> Gradients = std::make_shared<TGradientLibrary>(
      std::make_shared<TStandardResources>(), std::make_shared<TTestMessenger>(), nullptr,
      std::make_shared<TStandInLocalization>(),
      TPresetFileFolders{Folder.filePath(QStringLiteral("Standard")), Folder.filePath(QStringLiteral("User"))});
};

TEST_F(FillLayerForm, OpensWithTheForegroundColourAtFullOpacity) {
  TFillLayerForm form(Services(), Gradients, 2);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Fill"));
  // Item 0 is the foreground, followed by background, black, grey and white; the gradient comes
  // last.
  EXPECT_EQ(form.ContentsBox->count(), 6);
  EXPECT_EQ(form.ContentsBox->currentIndex(), 0);
  EXPECT_EQ(form.OpacityEdit->value(), 100);
  EXPECT_FALSE(form.ImpastoBox->isChecked());
  EXPECT_FALSE(form.PreserveOpacityBox->isChecked());
  const auto parameter = std::dynamic_pointer_cast<TFillLayerCommandParameter>(form.GetParameter());
  ASSERT_NE(parameter, nullptr);
  // The layer index given to the constructor comes back unchanged in the parameter.
  EXPECT_EQ(parameter->LayerIndex, 2);
  EXPECT_EQ(parameter->Kind, TFillLayerKind::Color);
  EXPECT_EQ(ColorOf(parameter->Color1), (TColorRGB8{10, 20, 30}));
  EXPECT_EQ(parameter->Opacity, 100);
  EXPECT_FALSE(parameter->PreserveOpacity);
  EXPECT_FALSE(parameter->Impasto);
}

TEST_F(FillLayerForm, EachColourItemHandsOnItsColour) {
  TFillLayerForm form(Services(), Gradients, 0);
  // Items 1 to 4; the foreground at 0 has its own test above. Grey is 127 in each channel, half of
  // 255 rounded down.
  const std::pair<int, TColorRGB8> items[] = {{1, {200, 210, 220}}, {2, {0, 0, 0}}, {3, {127, 127, 127}},
                                              {4, {255, 255, 255}}};
  for (const auto& [item, color] : items) {
    form.ContentsBox->setCurrentIndex(item);
    // The parameter is built anew from the controls at each call, so one form serves for all
    // items.
    const auto parameter = std::dynamic_pointer_cast<TFillLayerCommandParameter>(form.GetParameter());
    EXPECT_EQ(ColorOf(parameter->Color1), color) << item;
  }
}

TEST_F(FillLayerForm, TheLayoutMakesRoomForTheGradientPicker) {
  TFillLayerForm form(Services(), Gradients, 0);
  EXPECT_EQ(form.height(), 190);
  // isVisibleTo() tells whether the picker would show if the dialog did. The dialog is never
  // opened here, so isVisible() would be false in both layouts.
  EXPECT_FALSE(form.GradientBox->isVisibleTo(&form));
  EXPECT_EQ(form.ImpastoBox->y(), 52);
  EXPECT_EQ(form.BlendingGroup->y(), 99);
  form.ContentsBox->setCurrentIndex(TFillLayerForm::Gradient);
  // The gradient picker takes 26 more, and what lies below it moves down by as much: height 190 +
  // 26 = 216, impasto box 52 + 26 = 78, blending group 99 + 26 = 125.
  EXPECT_EQ(form.height(), 216);
  EXPECT_TRUE(form.GradientBox->isVisibleTo(&form));
  EXPECT_EQ(form.GradientBox->y(), 46);
  EXPECT_EQ(form.ImpastoBox->y(), 78);
  EXPECT_EQ(form.BlendingGroup->y(), 125);
  EXPECT_EQ(form.GradientBox->x(), form.ContentsBox->x());
  EXPECT_EQ(form.ImpastoBox->x(), form.ContentsBox->x());
}

TEST_F(FillLayerForm, AGradientRunsBetweenTheColoursCurrentAtOk) {
  TFillLayerForm form(Services(), Gradients, 1);
  ASSERT_EQ(form.GradientBox->count(), 2);
  EXPECT_EQ(form.GradientBox->currentText(), QStringLiteral("Dusk"));
  form.ContentsBox->setCurrentIndex(TFillLayerForm::Gradient);
  // Picks "Dawn", so the parameter has to carry the ID in First and not that of the gradient the
  // dialog opened with.
  form.GradientBox->setCurrentIndex(0);
  form.OpacityEdit->setValue(40);
  form.ImpastoBox->setChecked(true);
  // The colours change while the dialog is open.
  Colors->Foreground = {1, 2, 3};
  Colors->Background = {4, 5, 6};
  // The colours are read when the parameter is built, not when the dialog opens, so the 10, 20, 30
  // from SetUp must not turn up here.
  const auto parameter = std::dynamic_pointer_cast<TFillLayerCommandParameter>(form.GetParameter());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->Kind, TFillLayerKind::Gradient);
  EXPECT_EQ(ColorOf(parameter->Color1), (TColorRGB8{1, 2, 3}));
  // Color1 takes the foreground and Color2 the background; swapping them would turn the gradient
  // round.
  EXPECT_EQ(ColorOf(parameter->Color2), (TColorRGB8{4, 5, 6}));
  EXPECT_EQ(TEventsGUID::ToGUID(parameter->Gradient), First);
  EXPECT_EQ(parameter->Opacity, 40);
  EXPECT_TRUE(parameter->Impasto);
}

TEST_F(FillLayerForm, WithoutAGradientLibraryNoGradientIsOffered) {
  TFillLayerForm form(Services(), nullptr, 0);
  // Without a library the gradient item is left out, and the five plain colours remain.
  EXPECT_EQ(form.ContentsBox->count(), 5);
  EXPECT_EQ(form.GradientBox->count(), 0);
  // With an empty picker the answer is a null ID, so a caller has to expect one.
  EXPECT_TRUE(form.SelectedGradient().isNull());
}

} // namespace FillLayerFormTests
