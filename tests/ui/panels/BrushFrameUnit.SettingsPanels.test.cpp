// Every row of the later settings panels of the brush palette, from one table: a stored value at
// and past each end of the control's range, and the one field a change writes, in its width.

#include "tests/ui/panels/BrushFrameUnit.PanelKit.h"
#include "ui/controls/OVT.FMX.ExpressionComboBox.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace SettingsPanelsTests {

using namespace BrushPanelKit;
using S = TPaintCoreBrushSettings;
using I = TBrushVariantInput;

// Chooses the checks for a row: Number uses Minimum and Maximum, List uses PastList, and Box is
// tried with 0 and 1.
enum class TKind { Number, List, Box };

// One control over the settings record: its field's byte offset and width in the stored
// record, and for a number its range; for a list the first stored value without a row.
struct TRowCase {
  const char* Panel;
  const char* Control;
  TKind Kind;
  // A position in the bytes ToBytes returns, so moving a field in the stored record means changing
  // the table too.
  int Offset;
  int Bytes;
  int Minimum, Maximum;
  // May be larger than the number of rows in the list, because an enumeration value can lack a row
  // of its own.
  int PastList = 0;
};

// The expression rows: a list of eight and an invert box.
#define EXPRESSION(panel, prefix, offset, invertOffset)                                                                \
  {panel, prefix "Box", TKind::List, offset, 1, 0, 0, 8}, {panel, prefix "InvertBox", TKind::Box, invertOffset, 1, 0, 1}

// Two-byte fields are stored low byte first. The dryout maximum of 3000 is 11 * 256 + 184, so byte
// 69 holds 184 and byte 70 holds 11.
const TRowCase RowCases[] = {
    {"Spacing", "BrushSpacingEdit", TKind::Number, 11, 1, 1, 250},
    {"Spacing", "BrushSpacingMinEdit", TKind::Number, 12, 1, 1, 20},
    {"Stroke", "BrushMergeModeBox", TKind::List, 75, 1, 0, 0, 14},
    {"Stroke", "BrushMergeOpacityEdit", TKind::Number, 76, 1, 1, 100},
    EXPRESSION("Stroke", "BrushExpressionMergeOpacity", 79, 80),
    {"Blending", "BrushResatEdit", TKind::Number, 27, 1, 0, 100},
    EXPRESSION("Blending", "BrushExpressionResat", 93, 94),
    {"Blending", "BrushBleedEdit", TKind::Number, 28, 1, 0, 100},
    EXPRESSION("Blending", "BrushExpressionBleed", 95, 96),
    {"Blending", "BrushDryoutEdit", TKind::Number, 69, 2, 1, 3000},
    {"Blending", "BrushPickupUnderlayingBox", TKind::Box, 81, 1, 0, 1},
    {"Color", "BrushColorVariationBox", TKind::List, 31, 1, 0, 0, 4},
    {"Color", "BrushColorVariationAEdit", TKind::Number, 32, 1, 0, 100},
    {"Color", "BrushColorVariationBEdit", TKind::Number, 33, 1, 0, 100},
    {"Color", "BrushColorVariationCEdit", TKind::Number, 34, 1, 0, 100},
    {"Color", "BrushColorVariationLegacyBox", TKind::Box, 78, 1, 0, 1},
    {"Jitter", "BrushJitterEdit", TKind::Number, 13, 1, 0, 250},
    EXPRESSION("Jitter", "BrushExpressionJitter", 14, 15),
    {"Jitter", "BrushJitterScaleWithSizeBox", TKind::Box, 97, 1, 0, 1},
    {"Clone", "BrushCloneModeBox", TKind::List, 37, 1, 0, 0, 3},
    {"Clone", "BrushColorCloneModeBox", TKind::List, 30, 1, 0, 0, 3},
    {"Clone", "BrushColorCloneMethodBox", TKind::List, 84, 1, 0, 0, 2},
    {"Clone", "BrushSetColorCloneBox", TKind::Box, 29, 1, 0, 1},
    {"Impasto", "BrushDrawToBox", TKind::List, 20, 1, 0, 0, 3},
    {"Impasto", "BrushImpastoMethodBox", TKind::List, 21, 1, 0, 0, 2},
    {"Impasto", "BrushImpastoMethodInvertBox", TKind::Box, 22, 1, 0, 1},
    {"Impasto", "BrushImpastoDepthEdit", TKind::Number, 23, 1, 0, 100},
    EXPRESSION("Impasto", "BrushExpressionImpastoDepth", 25, 26),
    {"Impasto", "BrushImpastoSmoothEdit", TKind::Number, 24, 1, 0, 100},
    EXPRESSION("Impasto", "BrushExpressionImpastoSmooth", 73, 74),
    EXPRESSION("Imagestamp", "BrushExpressionImagestamp", 54, 55),
    {"Airbrush", "BrushAirbrushFlowEdit", TKind::Number, 16, 1, 1, 100},
    {"Airbrush", "BrushAirbrushFlowMinEdit", TKind::Number, 17, 1, 0, 100},
    EXPRESSION("Airbrush", "BrushExpressionAirbrushFlow", 18, 19),
    {"Airbrush", "BrushAirbrushPressureEdit", TKind::Number, 77, 1, 1, 100},
    {"Bristles", "BrushBristlesSizeEdit", TKind::Number, 64, 2, 2, 50},
    // Flat (6) has no row of its own and shows as the first.
    {"Bristles", "BrushBristlesProfileBox", TKind::List, 68, 1, 0, 0, 7},
    {"Bristles", "BrushBristlesClumpinessEdit", TKind::Number, 66, 2, 0, 50},
    {"Colorize", "BrushColoringColorBox", TKind::List, 72, 1, 0, 0, 3},
    {"Colorize", "BrushColoringToleranceEdit", TKind::Number, 71, 1, 0, 100},
    EXPRESSION("Water", "BrushExpressionWaterFlow", 87, 88),
    {"Water", "BrushWaterFlowEdit", TKind::Number, 86, 1, 0, 100},
    {"Water", "BrushWaterRateEdit", TKind::Number, 89, 1, 1, 75},
    EXPRESSION("Water", "BrushExpressionWaterRate", 90, 91),
    {"Water", "BrushWaterFringeEdit", TKind::Number, 92, 1, 0, 50},
};

#undef EXPRESSION

// One control over the input record.
struct TInputCase {
  // Exactly one of Number and Flag is set. The test looks at Number first and otherwise uses Flag
  // without a check.
  const char* Panel;
  const char* Control;
  uint8_t I::*Number;
  bool I::*Flag;
  int Minimum, Maximum;
};

// Maximum is also the value the test writes, so a flag row needs 1 there to switch its box on.
const TInputCase InputCases[] = {
    {"Spacing", "BrushContinousBox", nullptr, &I::Continous, 0, 1},
    {"Spacing", "BrushContinousRateEdit", &I::ContinousRate, nullptr, 20, 180},
    {"Stroke", "BrushSmoothingEdit", &I::Smoothing, nullptr, 0, 100},
    {"Jitter", "BrushContinousDriftBox", nullptr, &I::ContinousDrift, 0, 1},
};

// The coverage test visits only the captions listed here, so a panel added to MakePanel has to be
// added here as well.
const char* const Panels[] = {"Spacing", "Stroke",     "Blending", "Color",    "Jitter",   "Clone",
                              "Impasto", "Imagestamp", "Airbrush", "Bristles", "Colorize", "Water"};

// Reduces the control kinds to one number so that the tables can compare them: a value, a row
// index, or 0 and 1 for a box.
int ShownValue(QWidget* control) {
  if (auto* edit = qobject_cast<TOVTTrackBarEdit*>(control))
    return edit->Value();
  if (auto* expression = qobject_cast<TOVTExpressionComboBox*>(control))
    return expression->ItemIndex();
  if (auto* combo = qobject_cast<QComboBox*>(control))
    return combo->currentIndex();
  if (auto* box = qobject_cast<QAbstractButton*>(control))
    return box->isChecked() ? 1 : 0;
  // Differs from the -1 a combo box gives for no selection, so a missing or unknown control can't
  // pass for an empty list.
  return -2;
}

// The counterpart of ShownValue. It goes through the controls' own setters, and a null or unknown
// control is left alone.
void SetShown(QWidget* control, int value) {
  if (auto* edit = qobject_cast<TOVTTrackBarEdit*>(control))
    edit->SetValue(value);
  else if (auto* expression = qobject_cast<TOVTExpressionComboBox*>(control))
    expression->SetItemIndex(value);
  else if (auto* combo = qobject_cast<QComboBox*>(control))
    combo->setCurrentIndex(value);
  else if (auto* box = qobject_cast<QAbstractButton*>(control))
    box->setChecked(value != 0);
}

int ListCount(QWidget* control) {
  if (auto* expression = qobject_cast<TOVTExpressionComboBox*>(control))
    return int(expression->Items().size());
  if (auto* combo = qobject_cast<QComboBox*>(control))
    return combo->count();
  // Stops the row test at its check for more than one row.
  return -1;
}

// Writes through the bytes, so a value the control would refuse can still be stored. Dryout 3001
// becomes 185 and 11. A one-byte field keeps only the low 8 bits, so Maximum + 1 must not exceed
// 255; the largest in the table is 251.
S WithStored(const S& settings, const TRowCase& row, int value) {
  S::TBytes bytes = settings.ToBytes();
  for (int i = 0; i < row.Bytes; ++i)
    bytes[size_t(row.Offset + i)] = uint8_t(unsigned(value) >> (8 * i));
  return S::FromBytes(bytes);
}

// Reverses WithStored: bytes 184 and 11 give 184 + 11 * 256 = 3000.
int Stored(const S& settings, const TRowCase& row) {
  const S::TBytes bytes = settings.ToBytes();
  int value = 0;
  for (int i = 0; i < row.Bytes; ++i)
    value |= int(bytes[size_t(row.Offset + i)]) << (8 * i);
  return value;
}

class SettingsPanelRows : public testing::Test {
protected:
  TPanelServices Panels;
};

// The table names every bound row of every panel, and nothing else.
TEST_F(SettingsPanelRows, TheTableCoversEveryBoundRow) {
  // Qualified because the fixture's member of the same name hides the array inside the test.
  for (const char* panel : SettingsPanelsTests::Panels) {
    SCOPED_TRACE(panel);
    auto frame = this->Panels.Make(QString::fromLatin1(panel));
    ASSERT_NE(frame, nullptr);
    std::set<QString> bound, listed;
    // Rows with neither reader are bound to no record and are skipped.
    for (const TBrushSettingsRow& row : frame->Rows())
      if (row.Read || row.ReadInput)
        bound.insert(row.Control);
    for (const TRowCase& row : RowCases)
      if (QLatin1String(row.Panel) == QLatin1String(panel))
        listed.insert(QString::fromLatin1(row.Control));
    // Added to the same set because a panel can mix both records: Spacing has two settings rows
    // and two input rows.
    for (const TInputCase& row : InputCases)
      if (QLatin1String(row.Panel) == QLatin1String(panel))
        listed.insert(QString::fromLatin1(row.Control));
    // Comparing sets ignores order and fails both for a bound control missing from the tables and
    // for a listed one the panel lacks.
    EXPECT_EQ(bound, listed);
  }
}

// Stored values at and past the ends show as the control allows and are never written back; a
// change writes its one field, whole, in one message.
TEST_F(SettingsPanelRows, EachSettingsRowShowsClampedAndWritesOnlyItsField) {
  // The frame is destroyed at the end of each pass, so an earlier panel can't answer the next
  // row's changes.
  for (const TRowCase& row : RowCases) {
    SCOPED_TRACE(row.Control);
    auto frame = Panels.Make(QString::fromLatin1(row.Panel));
    QWidget* control = frame->findChild<QWidget*>(QString::fromLatin1(row.Control));
    ASSERT_NE(control, nullptr);
    std::vector<std::pair<int, int>> shown; // stored, shown
    int written = 0;
    switch (row.Kind) {
    case TKind::Number: {
      auto* edit = qobject_cast<TOVTTrackBarEdit*>(control);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->MinValue(), row.Minimum);
      EXPECT_EQ(edit->MaxValue(), row.Maximum);
      // Skipped at a minimum of 0, where one less would wrap to 255 in a byte and test the top end
      // instead. Spacing, 1 to 250, gives 0 shown as 1, 1 as 1, 250 as 250 and 251 as 250.
      if (row.Minimum > 0)
        shown.push_back({row.Minimum - 1, row.Minimum});
      shown.push_back({row.Minimum, row.Minimum});
      shown.push_back({row.Maximum, row.Maximum});
      shown.push_back({row.Maximum + 1, row.Maximum});
      written = row.Maximum;
      break;
    }
    case TKind::List: {
      const int rows = ListCount(control);
      ASSERT_GT(rows, 1);
      // Not an equality, since the bristle profile list has fewer rows than its enumeration has
      // values.
      EXPECT_LE(rows, row.PastList);
      shown.push_back({0, 0});
      shown.push_back({rows - 1, rows - 1});
      // An enumeration value past the list shows no selection.
      shown.push_back({row.PastList, -1});
      // The highest value a one-byte field can hold; every list in the table is one byte wide.
      shown.push_back({255, -1});
      // With at least two rows this is never row 0, which is stored before the write, so the
      // selection really changes.
      written = rows - 1;
      break;
    }
    case TKind::Box:
      shown = {{0, 0}, {1, 1}};
      written = 1;
      break;
    }
    for (const auto& [stored, expected] : shown) {
      const S record = WithStored(Panels.Kit.Variant->GetSettings(), row, stored);
      // Replaces the whole record while the panel is open, so the control has to follow the
      // change.
      Panels.SetVariant([&](S& settings) { settings = record; });
      EXPECT_EQ(ShownValue(control), expected) << stored;
      EXPECT_EQ(Panels.TakeMessages(), 0) << stored;
      // The record keeps the odd value even while the control shows the clamped one.
      EXPECT_TRUE(Panels.Kit.Variant->GetSettings() == record) << stored;
    }
    // From the other end (or nothing chosen) to the written value.
    const S before = WithStored(Panels.Kit.Variant->GetSettings(), row, row.Kind == TKind::Number ? row.Minimum : 0);
    // The loop above leaves a number or a box already showing the value to be written: 251 stored
    // in Spacing shows as 250. Setting it again would send nothing, so the record first goes back
    // to the other end.
    Panels.SetVariant([&](S& settings) { settings = before; });
    // A box that is already checked would ignore the write, so stop here if it did not follow the
    // record.
    if (row.Kind == TKind::Box) {
      ASSERT_EQ(ShownValue(control), 0);
    }
    SetShown(control, written);
    EXPECT_EQ(Panels.TakeMessages(), 1);
    const S after = Panels.Kit.Variant->GetSettings();
    EXPECT_EQ(Stored(after, row), written);
    const S::TBytes a = before.ToBytes(), b = after.ToBytes();
    // Everything outside the field must be unchanged. For dryout that leaves out bytes 69 and 70
    // only.
    for (size_t i = 0; i < a.size(); ++i)
      if (int(i) < row.Offset || int(i) >= row.Offset + row.Bytes) {
        EXPECT_EQ(a[i], b[i]) << "byte " << i;
      }
  }
}

// The input record's version of the test above. Fields are reached by member pointer instead of
// byte offset, and the settings record is captured first to show that input controls leave it
// alone.
TEST_F(SettingsPanelRows, EachInputRowShowsClampedAndWritesOnlyItsField) {
  for (const TInputCase& row : InputCases) {
    SCOPED_TRACE(row.Control);
    auto frame = Panels.Make(QString::fromLatin1(row.Panel));
    QWidget* control = frame->findChild<QWidget*>(QString::fromLatin1(row.Control));
    ASSERT_NE(control, nullptr);
    const S settings = Panels.Kit.Variant->GetSettings();
    if (row.Number) {
      auto* edit = qobject_cast<TOVTTrackBarEdit*>(control);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->MinValue(), row.Minimum);
      EXPECT_EQ(edit->MaxValue(), row.Maximum);
      // For the continuous rate the pairs are 20, 180 and 181 shown as 180, with 19 shown as 20
      // added below.
      std::vector<std::pair<int, int>> shown{{row.Minimum, row.Minimum}, {row.Maximum, row.Maximum},
                                             {row.Maximum + 1, row.Maximum}};
      if (row.Minimum > 0)
        shown.push_back({row.Minimum - 1, row.Minimum});
      for (const auto& [stored, expected] : shown) {
        Panels.SetInput([&](I& input) { input.*row.Number = uint8_t(stored); });
        EXPECT_EQ(edit->Value(), expected) << stored;
        EXPECT_EQ(Panels.TakeMessages(), 0) << stored;
        EXPECT_EQ(int(Panels.Kit.Variant->GetInput().*row.Number), stored);
      }
      // Smoothing ends the loop with 101 stored and 100 shown, so writing 100 would change nothing
      // without this step back to the minimum.
      Panels.SetInput([&](I& input) { input.*row.Number = uint8_t(row.Minimum); });
    } else {
      Panels.SetInput([&](I& input) { input.*row.Flag = false; });
      EXPECT_EQ(ShownValue(control), 0);
    }
    const I before = Panels.Kit.Variant->GetInput();
    SetShown(control, row.Maximum);
    // Settings and input messages are added together, so one means a single input write and no
    // settings write beside it.
    EXPECT_EQ(Panels.TakeMessages(), 1);
    I expected = before;
    if (row.Number)
      expected.*row.Number = uint8_t(row.Maximum);
    else
      expected.*row.Flag = true;
    const I after = Panels.Kit.Variant->GetInput();
    // The fields are compared one by one, so a field added to the input record needs its own line
    // here.
    EXPECT_EQ(after.Continous, expected.Continous);
    EXPECT_EQ(after.ContinousRate, expected.ContinousRate);
    EXPECT_EQ(after.ContinousDrift, expected.ContinousDrift);
    EXPECT_EQ(after.Smoothing, expected.Smoothing);
    EXPECT_TRUE(Panels.Kit.Variant->GetSettings() == settings) << "the settings stay as they were";
  }
}

// Without an active variant the grids are disabled and no control writes.
TEST_F(SettingsPanelRows, WithoutAVariantNothingIsWritten) {
  // Done before any panel is built, so each one starts with no variant to read.
  Panels.Kit.Services.BrushKit.ActivateEmptyCategory();
  for (const TRowCase& row : RowCases) {
    SCOPED_TRACE(row.Control);
    auto frame = Panels.Make(QString::fromLatin1(row.Panel));
    EXPECT_FALSE(frame->Grid()->isEnabled());
    QWidget* control = frame->findChild<QWidget*>(QString::fromLatin1(row.Control));
    // Two different values are set in turn, so at least one of them is a real change whatever the
    // control showed at first.
    SetShown(control, row.Kind == TKind::Number ? row.Maximum : 1);
    SetShown(control, row.Kind == TKind::Number ? row.Minimum : 0);
    EXPECT_EQ(Panels.TakeMessages(), 0);
  }
}

} // namespace SettingsPanelsTests
