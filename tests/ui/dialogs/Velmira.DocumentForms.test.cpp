// The Document menu's dialogs: what they open with, how their controls follow each other, and
// what OK hands on.

#include "ui/dialogs/DeskewDocumentFormUnit.h"
#include "ui/dialogs/DuplicateDocumentFormUnit.h"
#include "ui/dialogs/ImpastoPropertiesFormUnit.h"
#include "ui/dialogs/RotateDocumentFormUnit.h"

#include "commands/Velmira.Command.DeskewDocument.h"
#include "commands/Velmira.Command.DuplicateDocument.h"
#include "commands/Velmira.Command.FreeRotateDocument.h"
#include "commands/Velmira.Command.SetImpastoProperties.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.Layer.h"
#include "ui/controls/OVT.FMX.LightSourceEdit.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace DocumentFormsTests {

// Four empty service slots. The forms built with it must open and hand on their values without
// preferences, dialogs or colours.
TDocumentSizeFormServices NoServices() { return {nullptr, nullptr, nullptr, nullptr}; }

TEST(RotateDocumentForm, CounterClockwiseNegatesAndAWholeTurnRunsNothing) {
  // Angle and Ccw are the user's input, Result is how the dialog ends after OK, and Handed is the
  // signed angle found in the parameter.
  struct TCase {
    int Angle;
    bool Ccw;
    int Result;
    int16_t Handed;
  };
  // 90 counter-clockwise is handed on as -90. 0 and 360 leave the canvas as it was, so OK ends in
  // Rejected, while 359 still counts as a rotation. The sign is applied even to the refused turn,
  // which gives -360.
  for (const TCase& c : {TCase{90, true, QDialog::Accepted, -90}, TCase{90, false, QDialog::Accepted, 90},
                         TCase{0, false, QDialog::Rejected, 0}, TCase{360, true, QDialog::Rejected, -360},
                         TCase{359, false, QDialog::Accepted, 359}}) {
    TRotateDocumentForm form(NoServices());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Rotate Canvas"));
    EXPECT_TRUE(form.CWBtn->isChecked());
    EXPECT_EQ(form.AngleEdit->value(), 0);
    form.AngleEdit->setValue(c.Angle);
    if (c.Ccw)
      form.CCWBtn->click();
    form.OkBtn->click();
    EXPECT_EQ(form.result(), c.Result) << c.Angle;
    // GetParameter returns a base pointer, and the cast yields null for another command's
    // parameter. The assertion after it stops the case before the pointer is used. The parameter
    // is also read for rejected angles, since it is built from the controls and not from the
    // result.
    const auto parameter = std::dynamic_pointer_cast<TFreeRotateDocumentCommandParameter>(form.GetParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->Angle, c.Handed);
    EXPECT_EQ(parameter->Quality, TBitmapTransformQuality::Linear);
  }
}

TEST(DeskewDocumentForm, OpensAutomaticAndTheThresholdFollowsTheBox) {
  TDeskewDocumentForm form(NoServices());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Deskew Document"));
  // The automatic box is ticked on opening, so the manual threshold and its label start disabled,
  // though the value 50 is already handed on.
  EXPECT_FALSE(form.ThresholdEdit->isEnabled());
  EXPECT_FALSE(form.ThresholdLabel->isEnabled());
  auto parameter = std::dynamic_pointer_cast<TDeskewDocumentCommandParameter>(form.GetParameter());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->Quality, TBitmapTransformQuality::Linear);
  EXPECT_TRUE(parameter->AutoThreshold);
  EXPECT_EQ(parameter->MaxAngle, 20);
  EXPECT_EQ(parameter->Threshold, 50);
  // This click unticks the box, which hands control to the threshold edit.
  form.AutoThresholdBox->click();
  EXPECT_TRUE(form.ThresholdEdit->isEnabled());
  form.ThresholdEdit->setValue(70);
  // 200 lies above the edit's range and is cut to 90, the value expected below.
  form.MaxAngleEdit->setValue(200);
  // Fetched again, because the first parameter was read before the edits.
  parameter = std::dynamic_pointer_cast<TDeskewDocumentCommandParameter>(form.GetParameter());
  EXPECT_FALSE(parameter->AutoThreshold);
  EXPECT_EQ(parameter->MaxAngle, 90);
  EXPECT_EQ(parameter->Threshold, 70);
}

TEST(DuplicateDocumentForm, SuggestsTheCopyNameAndFlattensOnlyManyLayers) {
  // The last argument is the layer count. With one layer there is nothing to flatten, so the box
  // stays disabled; the form further down gets 2 and enables it.
  TDuplicateDocumentForm form(NoServices(), QStringLiteral("Sketch.vmd"), 1);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Duplicate Document"));
  EXPECT_EQ(form.OriginalNameLabel->text(), QStringLiteral("Sketch.vmd"));
  EXPECT_EQ(form.OriginalNameLabel->textFormat(), Qt::PlainText);
  EXPECT_EQ(form.NewNameEdit->text(), QStringLiteral("Sketch Copy"));
  EXPECT_FALSE(form.FlattenLayerBox->isEnabled());
  // A name of blanks falls back to the suggested one, while a real name only loses its outer
  // spaces: "  Other " becomes "Other".
  form.NewNameEdit->setText(QStringLiteral("   "));
  auto parameter = std::dynamic_pointer_cast<TDuplicateDocumentCommandParameter>(form.GetParameter());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->Name, QStringLiteral("Sketch Copy"));
  EXPECT_FALSE(parameter->Flatten);
  form.NewNameEdit->setText(QStringLiteral("  Other "));
  EXPECT_EQ(std::dynamic_pointer_cast<TDuplicateDocumentCommandParameter>(form.GetParameter())->Name,
            QStringLiteral("Other"));

  // Only the last extension is removed, so "a.b.vmd" suggests "a.b Copy". The markup stays in the
  // name as plain characters.
  TDuplicateDocumentForm layered(NoServices(), QStringLiteral("<i>a.b.vmd"), 2);
  EXPECT_EQ(layered.NewNameEdit->text(), QStringLiteral("<i>a.b Copy"));
  ASSERT_TRUE(layered.FlattenLayerBox->isEnabled());
  layered.FlattenLayerBox->click();
  EXPECT_TRUE(std::dynamic_pointer_cast<TDuplicateDocumentCommandParameter>(layered.GetParameter())->Flatten);
}

// Owns one small document whose impasto lighting has known values, so that the form can be
// compared with it on opening, on OK and on Reset.
class ImpastoPropertiesForm : public TEngineTest {
protected:
  // The document is released first, because it must not outlive the engine that the base class
  // takes down.
  void TearDown() override {
    Data.reset();
    TEngineTest::TearDown();
  }

  // The returned reference points into Data. A second call replaces the document and leaves
  // earlier references dangling, so each case calls this once.
  TDocumentData& Document(bool withImpasto) {
    Data = std::make_unique<TDocumentData>(QString(), 64, 32, 300, TZTKColorMode::RGB8, QStringLiteral("New"), 100,
                                           false, QString());
    Data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    // Impasto on the active layer decides whether the form's enable box can be used. The lighting
    // below is set on the document either way.
    if (withImpasto)
      Data->Layer().Active()->AddImpasto();
    // All these fractions are exact in binary, so the light position can be compared as a QPointF
    // without a tolerance.
    Data->ChangeImpasto([](TZTKImpasto& impasto) {
      impasto.SetLightPosition(0, 0.25f);
      impasto.SetLightPosition(1, -0.75f);
      impasto.SetHighlight(1.0f);
      impasto.SetDiffuse(0.5f);
      impasto.SetSpecular(0.25f);
      impasto.SetVisible(false);
    });
    return *Data;
  }

  std::unique_ptr<TDocumentData> Data;
};

TEST_F(ImpastoPropertiesForm, OpensFromTheDocumentAndHandsTheSameValuesBack) {
  TImpastoPropertiesForm form(NoServices(), Document(true));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Impasto"));
  // The edits show scaled whole numbers: the strengths 1.0, 0.5 and 0.25 open as 20, 100 and 50.
  // Reading the parameter untouched must scale them back to the same floats.
  EXPECT_EQ(form.AmountEdit->value(), 20);
  EXPECT_EQ(form.ExposureEdit->value(), 100);
  EXPECT_EQ(form.ShineEdit->value(), 50);
  EXPECT_EQ(form.LightSourceEdit->Value(), QPointF(0.25, -0.75));
  // Unticked because the impasto was set invisible, yet enabled because the layer has impasto. The
  // two states are independent.
  EXPECT_FALSE(form.EnableImpastoBox->isChecked());
  EXPECT_TRUE(form.EnableImpastoBox->isEnabled());
  const auto parameter = std::dynamic_pointer_cast<TSetImpastoPropertiesCommandParameter>(form.GetParameter());
  ASSERT_NE(parameter, nullptr);
  EXPECT_FLOAT_EQ(parameter->Highlight, 1.0f);
  EXPECT_FLOAT_EQ(parameter->Diffuse, 0.5f);
  EXPECT_FLOAT_EQ(parameter->Specular, 0.25f);
  EXPECT_FALSE(parameter->Visible);
  EXPECT_FLOAT_EQ(parameter->LightPosition().X, 0.25f);
  EXPECT_FLOAT_EQ(parameter->LightPosition().Y, -0.75f);
}

TEST_F(ImpastoPropertiesForm, ResetWritesTheOpeningLightingBackInOrder) {
  // Without impasto on the layer the box is disabled, but the lighting controls and Reset still
  // work on the document's values.
  TDocumentData& data = Document(false);
  TImpastoPropertiesForm form(NoServices(), data);
  EXPECT_FALSE(form.EnableImpastoBox->isEnabled());
  // The controls alone never touch the document.
  form.AmountEdit->setValue(300);
  EXPECT_FLOAT_EQ(data.Data().Impasto().Highlight(), 1.0f);
  // Something else changes the lighting while the dialog is open; Reset takes it back.
  data.ChangeImpasto([](TZTKImpasto& impasto) {
    // Each new value differs from the opening one, so a field that Reset skipped would show up
    // below.
    impasto.SetHighlight(7.0f);
    impasto.SetLightPosition(0, -1.0f);
    impasto.SetVisible(true);
  });
  // Reset writes to the document at once, without OK, and also puts the controls back: the amount
  // returns from 300 to 20.
  form.ResetBtn->click();
  const TZTKImpasto& impasto = data.Data().Impasto();
  EXPECT_FLOAT_EQ(impasto.Highlight(), 1.0f);
  EXPECT_FLOAT_EQ(impasto.GetLightPosition(0), 0.25f);
  EXPECT_FALSE(impasto.Visible());
  EXPECT_EQ(form.AmountEdit->value(), 20);
  EXPECT_EQ(form.LightSourceEdit->Value(), QPointF(0.25, -0.75));
}

} // namespace DocumentFormsTests
