#include "ui/dialogs/printing/PrintPreviewFormUnit.h"

#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "ui/dialogs/printing/PrintPreviewFormUnit.PagePreview.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using O = TDocumentDataPrintSettingsOption;

constexpr TPrintPage PreviewA4{4960, 7016, 600, 600, false};

class PrintPreview : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Data = std::make_unique<TDocumentData>(QStringLiteral("picture.vmd"), 300, 200, 300, TZTKColorMode::RGB8, false,
                                           QString());
    Data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{0, 0, 255}, TLayerColor::Default());
  }
  void TearDown() override {
    Data.reset();
    TEngineTest::TearDown();
  }
  // Runs the window, doing what act does once it is up.
  TPrintPreviewResult Run(TPrintPreviewForm& form, const std::function<void()>& act) {
    QTimer::singleShot(0, &form, act);
    return form.Execute();
  }
  template <class T>
  static T* Child(TPrintPreviewForm& form, const char* name) {
    return form.findChild<T*>(QLatin1String(name));
  }
  std::unique_ptr<TDocumentData> Data;
};

TEST_F(PrintPreview, PictureKeepsThePageAspectWithin280Pixels) {
  EXPECT_EQ(TPagePreview::PictureSize(PreviewA4), QSize(197, 280));
  EXPECT_EQ(TPagePreview::PictureSize({7016, 4960, 600, 600, true}), QSize(280, 197));
  EXPECT_TRUE(TPagePreview::PictureSize({0, 0, 600, 600, false}).isEmpty());
  TDocumentDataPrintSettings settings;
  settings.SetDefaults();
  const QImage picture = TPagePreview::Initialize(*Data, settings, PreviewA4);
  ASSERT_EQ(picture.size(), QSize(197, 280));
  // The fitted image spans the width, centred: rows 1855 to 5161 of 7016.
  EXPECT_EQ(picture.pixel(98, 140), 0xFFFF0000u);
  EXPECT_EQ(picture.pixel(98, 20), 0xFFFFFFFFu);
  settings.SetOptions({O::Center, O::FitToPaper, O::Negative});
  const QImage negative = TPagePreview::Initialize(*Data, settings, PreviewA4);
  EXPECT_EQ(negative.pixel(98, 20), 0xFF000000u);
  EXPECT_EQ(negative.pixel(98, 140), 0xFF00FFFFu);
}

TEST_F(PrintPreview, DefaultsCheckCentreAndFit) {
  TPrintPreviewForm form(*Data, PreviewA4, nullptr);
  EXPECT_TRUE(Child<QCheckBox>(form, "CenterDocumentBox")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>(form, "ScaleToPaperBox")->isChecked());
  EXPECT_FALSE(Child<QSpinBox>(form, "ScaleEdit")->isEnabled());
  EXPECT_TRUE(Child<QPushButton>(form, "PrintBtn")->isEnabled());
}

TEST_F(PrintPreview, FitOffRestoresTheFormerScale) {
  TDocumentDataPrintSettings& settings = Data->PrintSettings();
  settings.SetDefaults();
  settings.SetOptions({O::Scale});
  settings.SetScale(40);
  TPrintPreviewForm form(*Data, PreviewA4, nullptr);
  auto* fit = Child<QCheckBox>(form, "ScaleToPaperBox");
  EXPECT_FALSE(fit->isChecked());
  fit->setChecked(true);
  EXPECT_TRUE(form.Settings().Options().Contains(O::FitToPaper));
  EXPECT_FALSE(form.Settings().Options().Contains(O::Scale));
  fit->setChecked(false);
  EXPECT_TRUE(form.Settings().Options().Contains(O::Scale));
  EXPECT_EQ(form.Settings().Scale(), 40);
  EXPECT_EQ(Child<QSpinBox>(form, "ScaleEdit")->value(), 40);
}

TEST_F(PrintPreview, DoneKeepsCancelAndEscapeLeave) {
  struct TCase {
    const char* Name;
    std::function<void(TPrintPreviewForm&)> Close;
    TPrintPreviewResult Result;
    bool Kept;
  };
  const TCase cases[] = {
      {"print", [](TPrintPreviewForm& f) { Child<QPushButton>(f, "PrintBtn")->click(); }, TPrintPreviewResult::Print,
       true},
      {"done", [](TPrintPreviewForm& f) { Child<QPushButton>(f, "DoneBtn")->click(); }, TPrintPreviewResult::Done, true},
      {"cancel", [](TPrintPreviewForm& f) { Child<QPushButton>(f, "CancelBtn")->click(); },
       TPrintPreviewResult::Cancel, false},
      {"escape", [](TPrintPreviewForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }, TPrintPreviewResult::Cancel, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Data->PrintSettings() = TDocumentDataPrintSettings();
    TPrintPreviewForm form(*Data, PreviewA4, nullptr);
    const TPrintPreviewResult result = Run(form, [&] {
      Child<QCheckBox>(form, "CutMarksBox")->setChecked(true);
      c.Close(form);
    });
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(Data->PrintSettings().Valid(), c.Kept);
    EXPECT_EQ(Data->PrintSettings().Options().Contains(O::CutMarks), c.Kept);
  }
}

TEST_F(PrintPreview, AnEmptyPageDisablesPrint) {
  TPrintPreviewForm form(*Data, {0, 0, 600, 600, false}, nullptr);
  EXPECT_FALSE(Child<QPushButton>(form, "PrintBtn")->isEnabled());
  EXPECT_TRUE(form.Picture().isNull());
}

} // namespace
