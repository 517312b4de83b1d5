#include "app/pen/PenCalibrationFormUnit.h"

#include "app/pen/PenCalibrationFormUnit.Export.h"
#include "app/pen/Velmira.Command.ShowPenCalibration.h"
#include "app/pen/Velmira.PenCalibration.h"
#include "app/settings/Velmira.FormHelper.h"
#include "app/settings/Velmira.Preferences.h"
#include "tests/app/TestApplication.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The Light style, whose theme colours differ from each other, while it lives.
class TLightStyle {
public:
  TLightStyle() : FPrevious(GetStyleType()) {
    TestApplication();
    SetStyleType(TOVTFMXStyleType::Light);
  }
  ~TLightStyle() { SetStyleType(FPrevious); }

private:
  TOVTFMXStyleType FPrevious;
};

class TFixedPenTablet : public IPenTablet {
public:
  float GetPressure() override { return RawPressure; }
  float GetRawPressure() override { return RawPressure; }
  float RawPressure = 1.0f;
};

struct TPenCalibrationFormFixture : testing::Test {
  TPenCalibrationFormFixture() {
    TestApplication();
    Container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>());
    Container.RegisterInstance<IPenCalibration>(Calibration);
    Container.RegisterInstance<IPenTablet>(Tablet);
    Container.RegisterType<ICalibrationPreview, TCalibrationPreview>();
    Container.Build();
    Calibration->Initialize();
  }
  ~TPenCalibrationFormFixture() override { TFormHelper::Reset(); }

  TLightStyle Style;

  std::shared_ptr<TPreferences> Preferences = std::make_shared<TPreferences>();
  std::shared_ptr<TPenCalibration> Calibration = std::make_shared<TPenCalibration>(Preferences);
  std::shared_ptr<TFixedPenTablet> Tablet = std::make_shared<TFixedPenTablet>();
  TContainer Container;
};

int32_t Percent(const IPreferences& preferences, TPreferencesEntry entry) {
  return preferences.GetValue(entry).AsInteger();
}

} // namespace

TEST_F(TPenCalibrationFormFixture, OkAppliesTheEditedCurveAndKeepsItInThePreferences) {
  TPenCalibrationForm form(Container);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Pen Calibration"));
  EXPECT_EQ(form.size(), QSize(786, 418));
  EXPECT_EQ(form.PowerEdit->Value(), 100);
  form.PowerEdit->SetValue(250);
  EXPECT_FLOAT_EQ(form.PressureTable().Power(), 2.5f);
  EXPECT_FLOAT_EQ(Calibration->GetPressure(0.5f), 0.5f) << "nothing applies before OK";
  form.OkBtn->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_NEAR(Calibration->GetPressure(0.5f), 0.1768f, 0.00005f);
  EXPECT_EQ(Percent(*Preferences, TPreferencesEntry::PenPressurePower), 250)
      << "written when confirmed, before the shut-down saves the preferences";
}

TEST_F(TPenCalibrationFormFixture, CancelAndDefaultsLeaveThePaintingPressureAlone) {
  Calibration->UpdatePressure(2.0f, 0.1f, 0.9f);
  {
    TPenCalibrationForm form(Container);
    EXPECT_EQ(form.PowerEdit->Value(), 200);
    EXPECT_EQ(form.MinEdit->Value(), 10);
    EXPECT_EQ(form.MaxEdit->Value(), 90);
    form.MaxEdit->SetValue(60);
    form.CancelBtn->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
  }
  EXPECT_FLOAT_EQ(Calibration->GetPressureMax(), 0.9f);
  TPenCalibrationForm form(Container);
  form.DefaultBtn->click();
  EXPECT_EQ(form.PowerEdit->Value(), 100);
  EXPECT_EQ(form.MinEdit->Value(), 0);
  EXPECT_EQ(form.MaxEdit->Value(), 100);
  EXPECT_FLOAT_EQ(Calibration->GetPressurePower(), 2.0f) << "nothing applies until OK";
  form.OkBtn->click();
  EXPECT_FLOAT_EQ(Calibration->GetPressure(0.37f), 0.37f);
}

TEST_F(TPenCalibrationFormFixture, ValuesBeyondTheTrackBarsAreShownLimitedButKept) {
  Calibration->UpdatePressure(6.0f, 0.5f, 0.3f);
  TPenCalibrationForm form(Container);
  EXPECT_EQ(form.PowerEdit->Value(), 500);
  EXPECT_EQ(form.MinEdit->Value(), 40);
  EXPECT_EQ(form.MaxEdit->Value(), 60);
  EXPECT_FLOAT_EQ(form.PressureTable().Power(), 6.0f);
  EXPECT_FLOAT_EQ(form.PressureTable().MinValue(), 0.5f);
  form.OkBtn->click();
  EXPECT_FLOAT_EQ(Calibration->GetPressurePower(), 6.0f);
}

TEST_F(TPenCalibrationFormFixture, TheScratchpadPaintsDotsThroughTheEditedCurve) {
  TPenCalibrationForm form(Container);
  ASSERT_EQ(form.ScratchpadBitmap().size(), QSize(400, 400));
  EXPECT_EQ(form.ScratchpadBitmap().pixel(200, 200), ThemeColor(0));
  EXPECT_FALSE(form.PreviewLabel->isHidden());
  QTest::mousePress(form.PreviewImg, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
  EXPECT_TRUE(form.PreviewLabel->isHidden());
  // Full pressure without a pen: a dot 20 across.
  EXPECT_EQ(form.ScratchpadBitmap().pixel(200, 200), ThemeColor(5));
  EXPECT_EQ(form.ScratchpadBitmap().pixel(208, 200), ThemeColor(5));
  EXPECT_EQ(form.ScratchpadBitmap().pixel(212, 200), ThemeColor(0));
  Tablet->RawPressure = 0.5f;
  form.MaxEdit->SetValue(60);
  form.PreviewImgMouseMove(QPointF(100, 100));
  EXPECT_EQ(form.ScratchpadBitmap().pixel(100, 103), ThemeColor(5)) << "0.5 through the curve: 10 across";
  EXPECT_EQ(form.ScratchpadBitmap().pixel(100, 107), ThemeColor(0));
  form.PreviewImgMouseUp();
  form.PreviewImgMouseMove(QPointF(300, 300));
  EXPECT_EQ(form.ScratchpadBitmap().pixel(300, 300), ThemeColor(0)) << "no painting after the button is up";
  form.PreviewImgMouseDown(Qt::RightButton, QPointF(300, 300));
  EXPECT_EQ(form.ScratchpadBitmap().pixel(200, 200), ThemeColor(0)) << "right button clears";
}

TEST(CalibrationPreview, DrawsFrameGridAndCurve) {
  TLightStyle style;
  TCalibrationPreview preview;
  preview.Initialize(QSize(200, 200), 1.0f);
  TPenCalibrationTable table;
  table.Build(1.0f, 0.0f, 1.0f);
  preview.Build(table);
  const QImage& image = preview.GetBitmap();
  ASSERT_EQ(image.size(), QSize(200, 200));
  EXPECT_EQ(image.pixel(0, 0), ThemeColor(19));
  EXPECT_EQ(image.pixel(199, 120), ThemeColor(19));
  EXPECT_EQ(image.pixel(20, 10), ThemeColor(31));
  EXPECT_EQ(image.pixel(20, 50), ThemeColor(19)) << "horizontal grid line at a quarter";
  EXPECT_EQ(image.pixel(101, 20), ThemeColor(19)) << "vertical grid line at the half";
  EXPECT_NE(image.pixel(100, 99), ThemeColor(31)) << "the identity crosses the middle";
  EXPECT_EQ(image.pixel(140, 140), ThemeColor(31));
}

TEST_F(TPenCalibrationFormFixture, TheCommandShowsTheWindow) {
  int shown = 0;
  auto access = std::make_shared<TPenCalibrationFormAccess>(Container, [&](TPenCalibrationForm& form) {
    ++shown;
    form.PowerEdit->SetValue(50);
    form.OkBtn->click();
    return form.result();
  });
  TShowPenCalibrationCommand command(access);
  EXPECT_EQ(command.CanExecute(nullptr, nullptr), TCanExecuteResult::Ok);
  EXPECT_TRUE(command.Execute(nullptr, nullptr));
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(Calibration->GetPressure(0.25f), 0.5f);
  std::shared_ptr<IDocument> none;
  command.Update(none);
}
