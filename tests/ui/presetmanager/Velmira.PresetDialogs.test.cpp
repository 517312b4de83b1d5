// The preset naming windows through their access services, answered for the user: save brush
// and save captured with their dialog-unit layout, generate captured, move variant and the
// gradient editor with its picture.

#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/presetmanager/GenerateCapturedFormUnit.Export.h"
#include "ui/presetmanager/GradientEditorFormUnit.Export.h"
#include "ui/presetmanager/GradientEditorFormUnit.Preview.h"
#include "ui/presetmanager/MoveBrushVariantFormUnit.h"
#include "ui/presetmanager/SaveBrushFormUnit.Export.h"
#include "ui/presetmanager/SaveCapturedFormUnit.Export.h"
#include "ui/presetmanager/Velmira.PresetDialogs.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace PresetDialogsTests {

// A category of just an id and a name. It reports no variants and a null active variant, so the
// windows can rely on nothing beyond the name they list and the id they hand back.
class TCategory : public IBrushCategory {
public:
  TCategory(QUuid id, QString name) : FId(id), FName(std::move(name)) {}
  QUuid Id() const override { return FId; }
  QString GetName() const override { return FName; }
  void SetName(const QString& value) override { FName = value; }
  bool IsReadOnly() const override { return false; }
  std::vector<std::shared_ptr<IBrushVariant>> Variants() const override { return {}; }
  std::shared_ptr<IBrushVariant> GetVariant(const QUuid&) const override { return nullptr; }
  QUuid GetActiveVariant() const override { return {}; }
  void SetActiveVariant(const QUuid&) override {}

private:
  QUuid FId;
  QString FName;
};

// The id is public and drawn afresh for each object, so TLibrary can compare against it directly
// and no two test variants share one.
class TVariant : public IBrushVariant {
public:
  explicit TVariant(QString name) : FName(std::move(name)) {}
  QUuid GetID() const override { return Id; }
  QString GetName() const override { return FName; }
  TPaintCoreBrushSettings GetSettings() const override { return {}; }
  void SetSettings(const TPaintCoreBrushSettings&) override {}
  TBrushVariantInput GetInput() const override { return {}; }
  QUuid Id = QUuid::createUuid();

private:
  QString FName;
};

// Knows exactly one variant, which is also the active one. Any other id gives null from
// GetVariant, and the move-variant test uses that to reach the placeholder caption. Items starts
// empty, so a bare TLibrary doubles as the library without categories.
class TLibrary : public IBrushLibrary {
public:
  std::vector<std::shared_ptr<IBrushCategory>> Items;
  std::shared_ptr<TVariant> Variant = std::make_shared<TVariant>(QStringLiteral("Round"));
  bool HasVariant(const QUuid& id) override { return id == Variant->Id; }
  QUuid GetActiveVariant() override { return Variant->Id; }
  std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) override { return id == Variant->Id ? Variant : nullptr; }
  std::vector<std::shared_ptr<IBrushCategory>> Categories() override { return Items; }
};

// The order is fixed as Pencils, Inks, Oils, at Items[0] to Items[2], but the ids are new on each
// call. A test that checks a returned id has to keep the library it passed in and compare with
// that.
std::shared_ptr<TLibrary> ThreeCategories() {
  auto library = std::make_shared<TLibrary>();
  for (const char* name : {"Pencils", "Inks", "Oils"})
    library->Items.push_back(std::make_shared<TCategory>(QUuid::createUuid(), QString::fromLatin1(name)));
  return library;
}

TEST(SaveBrushForm, LaysOutInDialogUnitsOfItsFont) {
  TSaveBrushForm form(ThreeCategories(), nullptr);
  const QFontMetrics metrics(form.font());
  // The expected geometry is derived from the form's own font instead of fixed pixels, so the test
  // holds on machines with other fonts. cw is the average character width, taken over the
  // measuring text and rounded to a whole pixel.
  const int cw = RoundToInt32(double(metrics.horizontalAdvance(SaveDialogMeasureText())) / 52.0);
  const int lh = metrics.height();
  EXPECT_EQ(form.PromptLabel->pos(), QPoint(2 * cw, lh));
  // The multiplication comes before the integer division, and the order matters: with cw = 7 this
  // is 1358 / 4 = 339, while 7 * (194 / 4) would give 336.
  EXPECT_EQ(form.PromptLabel->width(), cw * 194 / 4);
  EXPECT_EQ(form.ValueEdit->width(), cw * 194 / 4);
  EXPECT_EQ(form.ValueEdit->y(), form.PromptLabel->y() + form.PromptLabel->height() + 4);
  EXPECT_EQ(form.width(), cw * 210 / 4);
  // The buttons are laid out from the right: Cancel ends flush with the edit, and OK ends one
  // character width before Cancel starts.
  EXPECT_EQ(form.CancelBtn->x() + form.CancelBtn->width(), form.ValueEdit->x() + form.ValueEdit->width());
  EXPECT_EQ(form.OKBtn->x() + form.OKBtn->width(), form.CancelBtn->x() - cw);
  EXPECT_EQ(form.height(), form.CancelBtn->y() + form.CancelBtn->height() + 16);
  EXPECT_FALSE(form.OtherCategoryBox->isChecked());
  EXPECT_TRUE(form.TargetBox->isHidden());
  // The closed height is remembered because ticking the box has to grow the form and unticking it
  // has to restore exactly this height, with nothing left over from the open layout.
  const int closedHeight = form.height();
  form.OtherCategoryBox->setChecked(true);
  EXPECT_FALSE(form.TargetBox->isHidden());
  EXPECT_GT(form.height(), closedHeight);
  EXPECT_EQ(form.CancelBtn->y(), form.NewCategoryEdit->y() + form.NewCategoryEdit->height() + 15);
  form.OtherCategoryBox->setChecked(false);
  EXPECT_EQ(form.height(), closedHeight);
}

// Three ways in: a known id comes back unchanged, an unknown id falls back to a new category with
// a null id and the trimmed typed name, and a null id with nothing typed gives a null id and an
// empty name.
TEST(SaveBrushForm, TargetsTheCategoryPassedInOrANewOne) {
  const std::shared_ptr<TLibrary> library = ThreeCategories();
  struct TCase {
    QUuid In;
    QUuid Out;
    QString Typed;
    QString OutName;
  };
  for (const TCase& c : {TCase{library->Items[1]->Id(), library->Items[1]->Id(), {}, {}},
                         TCase{QUuid::createUuid(), {}, QStringLiteral("  Mine \t"), QStringLiteral("Mine")},
                         TCase{{}, {}, {}, {}}}) {
    // The callback plays the user: it gets the form once Show has filled it, and its return value
    // stands for the dialog's result, so Accepted makes Show return true.
    TSaveBrushFormAccess access(library, nullptr, [&](TSaveBrushForm& form) {
      EXPECT_EQ(form.windowTitle(), QStringLiteral("Save variant"));
      EXPECT_EQ(form.PromptLabel->text(), QStringLiteral("Name:"));
      // Four rows for three categories, since row 0 is the entry that creates a new one. Library
      // category i is therefore at row i + 1.
      EXPECT_EQ(form.TargetBox->count(), 4);
      EXPECT_EQ(form.TargetBox->itemText(0), QStringLiteral("Create new category"));
      // The name of a new category can be typed only while row 0 is chosen, which in these cases
      // is exactly when the expected id is null.
      EXPECT_EQ(form.NewCategoryEdit->isEnabled(), c.Out.isNull());
      form.NewCategoryEdit->setText(c.Typed);
      // The literal is split after \x01 because a hex escape takes every hex digit that follows,
      // so the D of Dry would become part of it. The control character has to be trimmed away
      // along with the spaces.
      form.ValueEdit->setText(QStringLiteral(" \x01" "Dry brush  "));
      return int(QDialog::Accepted);
    });
    // categoryName starts with text that no case expects back, which proves that OK overwrites it,
    // even with an empty string when an existing category was chosen.
    QString name = QStringLiteral("New variant"), categoryName = QStringLiteral("ignored");
    QUuid category = c.In;
    EXPECT_TRUE(access.Show(QStringLiteral("Save variant"), QStringLiteral("Name:"), name, category, categoryName));
    EXPECT_EQ(name, QStringLiteral("Dry brush"));
    EXPECT_EQ(category, c.Out);
    EXPECT_EQ(categoryName, c.OutName);
  }
}

// With no categories only the row for a new one remains. The callback changes the name before it
// rejects, so the unchanged arguments show that edits reach the caller only through OK.
TEST(SaveBrushForm, CancelAndAnEmptyLibraryChangeNothing) {
  TSaveBrushFormAccess access(std::make_shared<TLibrary>(), nullptr, [](TSaveBrushForm& form) {
    EXPECT_EQ(form.TargetBox->count(), 1);
    form.ValueEdit->setText(QStringLiteral("Other"));
    return int(QDialog::Rejected);
  });
  QString name = QStringLiteral("New variant"), categoryName = QStringLiteral("Keep");
  QUuid category = QUuid::createUuid();
  const QUuid before = category;
  EXPECT_FALSE(access.Show({}, {}, name, category, categoryName));
  EXPECT_EQ(name, QStringLiteral("New variant"));
  EXPECT_EQ(category, before);
  EXPECT_EQ(categoryName, QStringLiteral("Keep"));
}

TEST(SaveBrushForm, LongNamesAreCappedAt255) {
  TSaveBrushFormAccess access(ThreeCategories(), nullptr, [](TSaveBrushForm& form) {
    // Both the name passed in and the text set here are far over the limit, so neither way into
    // the edit may let more than 255 characters out.
    form.ValueEdit->setText(QString(10000, QLatin1Char('x')));
    return int(QDialog::Accepted);
  });
  QString name(10000, QLatin1Char('y')), categoryName;
  QUuid category;
  ASSERT_TRUE(access.Show({}, {}, name, category, categoryName));
  EXPECT_EQ(name.size(), 255);
}

TEST(SaveCapturedForm, BoxesStartUncheckedAndOutputsComeOnlyOnOk) {
  TSaveCapturedFormAccess access(nullptr, [](TSaveCapturedForm& form) {
    // The caller passes create = true below, yet both boxes have to start unchecked: the incoming
    // flags are outputs only and do not preset the form.
    EXPECT_FALSE(form.UpdateVariantBox->isChecked());
    EXPECT_FALSE(form.CreateVariantBox->isChecked());
    EXPECT_EQ(form.NewVariantEdit->text(), QStringLiteral("New variant"));
    EXPECT_FALSE(form.NewVariantEdit->isEnabled());
    form.UpdateVariantBox->setChecked(true);
    // The box for creating a variant shows once updating is ticked, and the buttons then move to
    // 15 pixels below the last edit.
    EXPECT_FALSE(form.CreateVariantBox->isHidden());
    EXPECT_EQ(form.CancelBtn->y(), form.NewVariantEdit->y() + form.NewVariantEdit->height() + 15);
    return int(QDialog::Accepted);
  });
  QString name = QStringLiteral(" New captured "), brush = QStringLiteral("New variant");
  bool update = false, create = true;
  ASSERT_TRUE(access.Show(QStringLiteral("Capture Brush"), QStringLiteral("Name:"), name, update, create, brush));
  EXPECT_EQ(name, QStringLiteral("New captured"));
  EXPECT_TRUE(update);
  EXPECT_FALSE(create);
  EXPECT_EQ(brush, QStringLiteral("New variant"));

  TSaveCapturedFormAccess cancelled(nullptr, [](TSaveCapturedForm& form) {
    form.UpdateVariantBox->setChecked(true);
    form.CreateVariantBox->setChecked(true);
    return int(QDialog::Rejected);
  });
  // The first Show left update true, so both flags are reset here. Otherwise the checks after the
  // cancelled dialog would fail on the old value.
  update = create = false;
  EXPECT_FALSE(cancelled.Show({}, {}, name, update, create, brush));
  EXPECT_FALSE(update);
  EXPECT_FALSE(create);
}

TEST(MoveBrushVariantForm, ShowsTheVariantAndNamesTheTarget) {
  const std::shared_ptr<TLibrary> library = ThreeCategories();
  TMoveBrushVariantForm form(library, nullptr);
  // No id has been set yet, so the caption comes from the library's active variant. The unknown id
  // set next makes GetVariant return null, which shows as dashes.
  EXPECT_EQ(form.VariantLabel->text(), QStringLiteral("Round"));
  form.SetVariantID(QUuid::createUuid());
  EXPECT_EQ(form.VariantLabel->text(), QStringLiteral("---"));
  EXPECT_TRUE(form.NameEdit->isEnabled());
  form.NameEdit->setText(QStringLiteral("a\\b:c "));
  EXPECT_TRUE(form.TargetID().isNull());
  // Characters such as the backslash and the colon become underscores one for one, while the
  // trailing space is kept: CategoryName itself does not trim.
  EXPECT_EQ(form.CategoryName(), QStringLiteral("a_b_c "));
  // Row 3 is the third category, Items[2], because row 0 stands for a new category. Choosing an
  // existing one also disables the name edit and its label.
  form.TargetBox->setCurrentIndex(3);
  EXPECT_EQ(form.TargetID(), library->Items[2]->Id());
  EXPECT_FALSE(form.NameEdit->isEnabled());
  EXPECT_FALSE(form.Label3->isEnabled());
}

TEST(GenerateCapturedForm, HandsBackTheGray8MaskOnlyOnOk) {
  TGenerateCapturedFormAccess access(nullptr, [](TGenerateCapturedForm& form) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Generate Captured"));
    EXPECT_EQ(form.NewSizeEdit->Value(), 80);
    EXPECT_EQ(form.PreviewImage().size(), QSize(218, 200));
    // The centre is dense bristles, dark on white; the corner stays white.
    EXPECT_LT(qGray(form.PreviewImage().pixel(109, 100)), 255);
    EXPECT_EQ(form.PreviewImage().pixel(0, 0), 0xFFFFFFFFu);
    // These two values set the width expected after OK: the size plus twice half the bristle, 180
    // + 2 * (50 / 2) = 230.
    form.NewSizeEdit->SetValue(180);
    form.SizeEdit->SetValue(50);
    return int(QDialog::Accepted);
  });
  QString name = QStringLiteral("New captured");
  TPaintCoreBuffer data;
  ASSERT_TRUE(access.Show(QStringLiteral("Generate Captured"), name, data));
  EXPECT_EQ(data.Format(), TZTKColorFormat::Gray8);
  EXPECT_EQ(data.Width(), 230);

  TGenerateCapturedFormAccess cancelled(nullptr, [](TGenerateCapturedForm&) { return int(QDialog::Rejected); });
  TPaintCoreBuffer untouched;
  EXPECT_FALSE(cancelled.Show({}, name, untouched));
  EXPECT_TRUE(untouched.IsEmpty());
}

// Red to green over 0 to 0.4 and green to blue over 0.4 to 1, with both midpoints exactly halfway.
// The segments share the stop at 0.4, which is the one the drag test moves.
TGradientData TwoSegments() {
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  gradient.AddSegment(0, 0.2f, 0.4f, TGradientColor::Create(1, 0, 0, 1), TGradientColor::Create(0, 1, 0, 1),
                      TGradientSegmentStyle::Linear);
  gradient.AddSegment(0.4f, 0.7f, 1, TGradientColor::Create(0, 1, 0, 1), TGradientColor::Create(0, 0, 1, 1),
                      TGradientSegmentStyle::Linear);
  return gradient;
}

TEST(GradientEditorForm, DragsAStopAndAddsOneBelowTheStrip) {
  TGradientEditorFormAccess access({}, [](TGradientEditorForm& form) {
    using namespace GradientEditorGeometry;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Edit Gradient"));
    // A gradient of n segments has 2n + 1 handles, stops at even indices and midpoints at odd
    // ones. Two segments give 5, and handle 2 is the stop between them.
    EXPECT_EQ(form.PreviewImg->GetSegments().size(), 5u);
    EXPECT_FALSE(form.DeleteBtn->isEnabled());
    // First press selects the stop at 0.4, the second starts the drag.
    const int x = HandleX(0.4f);
    form.PreviewPress(QPointF(x, SymbolLine + 10));
    EXPECT_EQ(form.Model().ActiveHandle(), 2);
    EXPECT_TRUE(form.DeleteBtn->isEnabled());
    form.PreviewPress(QPointF(x, SymbolLine + 10));
    form.PreviewMove(QPointF(HandleX(0.5f), SymbolLine + 10));
    form.PreviewRelease();
    EXPECT_FLOAT_EQ(form.Gradient().Segment(1).Left, 0.5f);
    // The midpoint keeps its relative place: 0.2 was half of 0.4, so it becomes half of 0.5.
    EXPECT_FLOAT_EQ(form.Gradient().Segment(0).Middle, 0.25f);
    // The limits follow the moved midpoints, now at 0.25 and 0.75, and stay strictly between them
    // in whole percent.
    EXPECT_EQ(form.PositionEdit->Minimum(), 26);
    EXPECT_EQ(form.PositionEdit->Maximum(), 74);
    // A press below the second segment splits it.
    form.PreviewPress(QPointF(HandleX(0.9f), SymbolLine + 14));
    EXPECT_EQ(form.Gradient().SegmentCount(), 3);
    EXPECT_EQ(form.PreviewImg->GetSegments().size(), 7u);
    // Points off the gradient strip, here above its left end and far past its right end, read as
    // opaque black instead of failing.
    EXPECT_EQ(form.PreviewImg->GetColorAt(QPointF(0, 0)), 0xFF000000u);
    EXPECT_EQ(form.PreviewImg->GetColorAt(QPointF(500, 10)), 0xFF000000u);
    // The strip shows the gradient: red at the left end.
    EXPECT_GT(qRed(form.PreviewImg->GetColorAt(QPointF(7, 18))), 200);
    return int(QDialog::Accepted);
  });
  TGradientData gradient = TwoSegments();
  ASSERT_TRUE(access.Show(gradient));
  // OK writes the edited gradient back into the caller's variable: two segments went in, three
  // come out, and the dragged stop is at 0.5.
  EXPECT_EQ(gradient.SegmentCount(), 3);
  EXPECT_FLOAT_EQ(gradient.Segment(1).Left, 0.5f);
}

TEST(GradientEditorForm, CancelLeavesAPlainGradientPlain) {
  TGradientEditorFormAccess access({}, [](TGradientEditorForm& form) {
    // The form edits a converted copy with one Custom segment. The caller's gradient has to stay
    // as it was on Cancel, without even its blend mode switched.
    EXPECT_EQ(form.Gradient().BlendMode, TGradientBlendMode::Custom);
    EXPECT_EQ(form.Gradient().SegmentCount(), 1);
    return int(QDialog::Rejected);
  });
  TGradientData plain = TGradientData::CreateDefault();
  EXPECT_FALSE(access.Show(plain));
  EXPECT_EQ(plain, TGradientData::CreateDefault());
}

TEST(GradientEditorForm, AThousandSegmentsStayResponsive) {
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  for (int32_t i = 0; i < 1000; ++i)
    gradient.AddSegment(i / 1000.0f, (i + 0.5f) / 1000.0f, (i + 1) / 1000.0f, TGradientColor::Create(0, 0, 0, 1),
                        TGradientColor::Create(1, 1, 1, 1), TGradientSegmentStyle::Linear);
  TGradientEditorForm form({});
  form.SetGradient(gradient);
  EXPECT_EQ(form.PreviewImg->GetSegments().size(), 2001u);
  // The strip is 339 pixels wide for 2001 handles, so several lie under one point. The test
  // accepts whichever handle is hit, as long as one is.
  form.PreviewPress(QPointF(GradientEditorGeometry::HandleX(0.5f), GradientEditorGeometry::SymbolLine + 10));
  EXPECT_GE(form.Model().ActiveHandle(), 0);
}

// The three fakes answer differently, so a call sent to the wrong window shows up: this one
// returns true with a fixed name, the captured one returns false, and the generator copies its
// caption into the name.
class TFakeSaveBrush : public ISaveBrushForm {
public:
  bool Show(const QString&, const QString&, QString& name, QUuid&, QString&) override {
    name = QStringLiteral("brush");
    return true;
  }
};
class TFakeSaveCaptured : public ISaveCapturedForm {
public:
  bool Show(const QString&, const QString&, QString&, bool&, bool&, QString&) override { return false; }
};
class TFakeGenerate : public IGenerateCapturedForm {
public:
  bool Show(const QString& caption, QString& name, TPaintCoreBuffer&) override {
    name = caption;
    return true;
  }
};

TEST(PresetDialogs, PassesEachCallToItsWindow) {
  TPresetDialogs dialogs(std::make_shared<TFakeSaveBrush>(), std::make_shared<TFakeSaveCaptured>(), nullptr,
                         std::make_shared<TFakeGenerate>());
  QString name;
  QUuid id;
  QString category;
  EXPECT_TRUE(dialogs.SaveBrush({}, {}, name, id, category));
  EXPECT_EQ(name, QStringLiteral("brush"));
  bool a = false, b = false;
  EXPECT_FALSE(dialogs.SaveCaptured({}, {}, name, a, b, category));
  QSize size;
  int32_t count = 1;
  // The image stamp service was passed as null above, so this call has to return false instead of
  // reaching through the pointer.
  EXPECT_FALSE(dialogs.SaveImagestamp({}, {}, name, size, count));
  TPaintCoreBuffer data;
  EXPECT_TRUE(dialogs.GenerateCaptured(QStringLiteral("Generate Captured"), name, data));
  EXPECT_EQ(name, QStringLiteral("Generate Captured"));
}

}  // namespace PresetDialogsTests
