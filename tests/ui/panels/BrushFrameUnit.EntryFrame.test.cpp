/*
 * Drives the General, Size, Grain and Angle brush panels through their controls and checks what
 * lands in the variant's settings record. The fixture builds a panel over the kit's container and
 * then announces SessionInit. After that a test either moves a control and compares the whole
 * record with an expected copy, or changes the record and reads the control back. The kit's count
 * of settings messages is shared by all steps of a test, so it is emptied before a step that is
 * measured.
 */
#include "ui/panels/BrushFrameUnit.EntryFrame.h"

#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/panels/BrushFrameUnit.TestKit.h"
#include "ui/controls/OVT.FMX.ArcDialEdit.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/panels/AngleBrushFrameUnit.h"
#include "ui/panels/GeneralBrushFrameUnit.h"
#include "ui/panels/GrainBrushFrameUnit.h"
#include "ui/panels/SizeBrushFrameUnit.h"

#include <QAbstractButton>
#include <QGridLayout>

#include <gtest/gtest.h>

namespace {

using S = TPaintCoreBrushSettings;

// The variant lives as long as the fixture, so in the table-driven tests each row starts from the
// record the row before it left. Expected records are therefore built from the current settings,
// not from fixed defaults.
class BrushPanels : public testing::Test {
protected:
  BrushPanels() { Kit.CountSettingsMessages(); }
  // Any name other than the first three gives the Angle panel, so a misspelt panel in a table
  // shows up as a control that can't be found.
  std::unique_ptr<TBrushEntryFrame> Make(const QString& panel) {
    std::unique_ptr<TBrushEntryFrame> frame;
    TContainer& container = Kit.Services.Container;
    if (panel == QLatin1String("General"))
      frame = std::make_unique<TGeneralBrushFrame>(container);
    else if (panel == QLatin1String("Size"))
      frame = std::make_unique<TSizeBrushFrame>(container);
    else if (panel == QLatin1String("Grain"))
      frame = std::make_unique<TGrainBrushFrame>(container);
    else
      frame = std::make_unique<TAngleBrushFrame>(container);
    // Must follow the construction above: a message sent before the frame exists could not reach
    // it.
    Kit.Services.Messenger->SendMessage(this, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
    return frame;
  }
  // Stores a whole changed copy of the record. The message this raises stays in the kit's count,
  // so a test calling it has to expect that one as well.
  void SetVariant(const std::function<void(S&)>& change) {
    S settings = Kit.Variant->GetSettings();
    change(settings);
    Kit.Variant->SetSettings(settings);
  }

  TBrushPaletteServices Kit;
};

// Reads a number control's range and value, whichever kind it is.
struct TNumber {
  int Minimum, Maximum, Value;
};
// The dial is given a fixed range of 0 to 360, not one read from the control. A null control or
// one of another kind yields the value -1, which no table row expects.
TNumber NumberOf(QWidget* control) {
  if (auto* edit = qobject_cast<TOVTTrackBarEdit*>(control))
    return {edit->MinValue(), edit->MaxValue(), edit->Value()};
  auto* dial = qobject_cast<TOVTArcDialEdit*>(control);
  return {0, 360, dial ? dial->Value() : -1};
}
void SetNumber(QWidget* control, int value) {
  if (auto* edit = qobject_cast<TOVTTrackBarEdit*>(control))
    edit->SetValue(value);
  else if (auto* dial = qobject_cast<TOVTArcDialEdit*>(control))
    dial->SetValue(value);
}

// Every number row of the four panels: its range, and the one field it writes,
// in its width.
TEST_F(BrushPanels, EachNumberRowWritesExactlyItsFieldWithinItsRange) {
  // Expect makes the same change to a plain record that the control should make to the variant.
  // The casts follow the field widths: 999 and 360 do not fit in 8 bits, so size and the two
  // angles are U16.
  const struct {
    const char* Panel;
    const char* Control;
    int Minimum, Maximum;
    TBrushFieldWidth Width;
    void (*Expect)(S&, int);
  } cases[] = {
      {"General", "BrushOpacityEdit", 1, 100, TBrushFieldWidth::U8,
       [](S& s, int v) { s.Opacity_Opacity = uint8_t(v); }},
      {"Size", "BrushSizeEdit", 1, 999, TBrushFieldWidth::U16, [](S& s, int v) { s.Size_Size = uint16_t(v); }},
      {"Size", "BrushMinSizeEdit", 0, 100, TBrushFieldWidth::U8, [](S& s, int v) { s.Size_MinSize = uint8_t(v); }},
      {"Size", "BrushFeatureEdit", 0, 20, TBrushFieldWidth::U8, [](S& s, int v) { s.General_Feature = uint8_t(v); }},
      {"Grain", "BrushGrainEdit", 0, 100, TBrushFieldWidth::U8, [](S& s, int v) { s.Grain_Grain = uint8_t(v); }},
      {"Angle", "BrushShapeEdit", 1, 100, TBrushFieldWidth::U8, [](S& s, int v) { s.Shape_Ratio = uint8_t(v); }},
      {"Angle", "BrushAngleEdit", 0, 360, TBrushFieldWidth::U16, [](S& s, int v) { s.Angle_Angle = uint16_t(v); }},
      {"Angle", "BrushAngleRangeEdit", 0, 360, TBrushFieldWidth::U16, [](S& s, int v) { s.Angle_Range = uint16_t(v); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Control);
    auto frame = Make(QString::fromLatin1(c.Panel));
    // The iterator is compared with a later end() and used afterwards, so Rows() has to refer to
    // one lasting container and not build a new one per call.
    const auto row = std::find_if(frame->Rows().begin(), frame->Rows().end(),
                                  [&](const TBrushSettingsRow& r) { return r.Control == QLatin1String(c.Control); });
    ASSERT_NE(row, frame->Rows().end());
    EXPECT_EQ(row->Width, c.Width);
    EXPECT_EQ(row->Minimum, c.Minimum);
    EXPECT_EQ(row->Maximum, c.Maximum);
    QWidget* control = frame->findChild<QWidget*>(QString::fromLatin1(c.Control));
    ASSERT_NE(control, nullptr);
    const TNumber number = NumberOf(control);
    // The range NumberOf reports for a dial is its own constant, so comparing it would prove
    // nothing about the control.
    if (qobject_cast<TOVTTrackBarEdit*>(control)) {
      EXPECT_EQ(number.Minimum, c.Minimum);
      EXPECT_EQ(number.Maximum, c.Maximum);
    }
    // The order makes the later steps real moves: opacity goes to 2, then 100, then 1. Only the
    // first value can already be the one shown.
    for (int value : {c.Minimum + 1, c.Maximum, c.Minimum}) {
      // Copied before the control moves. Comparing the whole record afterwards also catches a
      // write to a neighbouring field.
      S expected = Kit.Variant->GetSettings();
      c.Expect(expected, value);
      // Setting a control to the value it already shows must send nothing, so the expected count
      // is 0 in that case and 1 otherwise.
      const bool moves = NumberOf(control).Value != value;
      Kit.TakeSettingsMessages();
      SetNumber(control, value);
      EXPECT_EQ(Kit.TakeSettingsMessages(), moves ? 1 : 0) << value;
      EXPECT_TRUE(Kit.Variant->GetSettings() == expected);
    }
    // Past the range's top the control stays at its end and writes nothing
    // more.
    SetNumber(control, c.Maximum);
    // The loop left the control at its minimum, so the move to the maximum wrote once. That
    // message is dropped here, and the step past the end, 101 for opacity, is counted alone.
    Kit.TakeSettingsMessages();
    SetNumber(control, c.Maximum + 1);
    EXPECT_EQ(Kit.TakeSettingsMessages(), 0);
  }
}

// A stored value outside a row's range shows at the range's end and is not
// written back.
TEST_F(BrushPanels, AStoredValueOutsideTheRangeIsShownClampedAndNotWritten) {
  // Each stored value fits its field but not its row: 400 and 1000 in 16 bits, 90 in 8 bits, and 0
  // below the opacity minimum of 1.
  const struct {
    const char* Panel;
    const char* Control;
    void (*Store)(S&);
    int Shown;
  } cases[] = {
      {"Angle", "BrushAngleEdit", [](S& s) { s.Angle_Angle = 400; }, 360},
      {"Angle", "BrushAngleRangeEdit", [](S& s) { s.Angle_Range = 1000; }, 360},
      {"Size", "BrushFeatureEdit", [](S& s) { s.General_Feature = 90; }, 20},
      {"General", "BrushOpacityEdit", [](S& s) { s.Opacity_Opacity = 0; }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Control);
    auto frame = Make(QString::fromLatin1(c.Panel));
    // The panel is already open, so this checks that it follows a change made elsewhere.
    SetVariant(c.Store);
    const S stored = Kit.Variant->GetSettings();
    // Covers building the panel as well as the store. A panel that wrote its clamped value back
    // would raise the count to two.
    EXPECT_EQ(Kit.TakeSettingsMessages(), 1) << "the variant's own change only";
    EXPECT_EQ(NumberOf(frame->findChild<QWidget*>(QString::fromLatin1(c.Control))).Value, c.Shown);
    EXPECT_TRUE(Kit.Variant->GetSettings() == stored);
  }
}

// The check and invert boxes write their Boolean into their own field only.
TEST_F(BrushPanels, EachBoxWritesItsOwnBoolean) {
  const struct {
    const char* Panel;
    const char* Control;
    TPaintCoreBoolean S::*Field;
  } cases[] = {
      {"General", "BrushAntiAliasedBox", &S::General_AntiAlias},
      {"General", "BrushExpressionOpacityInvertBox", &S::Opacity_ControllerInvert},
      {"Size", "BrushExpressionSizeInvertBox", &S::Size_ControllerInvert},
      {"Size", "BrushExpressionFeatureInvertBox", &S::General_FeatureControllerInvert},
      {"Grain", "BrushGrainRandomizeBox", &S::Grain_Randomize},
      {"Grain", "BrushExpressionGrainInvertBox", &S::Grain_ControllerInvert},
      {"Angle", "BrushExpressionAngleInvertBox", &S::Angle_ControllerInvert},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Control);
    auto frame = Make(QString::fromLatin1(c.Panel));
    auto* box = frame->findChild<QAbstractButton*>(QString::fromLatin1(c.Control));
    ASSERT_NE(box, nullptr);
    S expected = Kit.Variant->GetSettings();
    // Flips whatever is stored, so no starting state is assumed. It matches the flip of the box
    // below only if the box already shows the stored value.
    expected.*c.Field = expected.*c.Field ? 0 : 1;
    Kit.TakeSettingsMessages();
    // Set as a program would: rows of features the default type lacks are
    // disabled.
    box->setChecked(!box->isChecked());
    EXPECT_EQ(Kit.TakeSettingsMessages(), 1);
    EXPECT_TRUE(Kit.Variant->GetSettings() == expected);
  }
}

// The grid holds a 104-pixel caption column and is usable once the variant was
// read.
TEST_F(BrushPanels, TheGridHasItsCaptionColumn) {
  auto frame = Make(QStringLiteral("Size"));
  auto* grid = qobject_cast<QGridLayout*>(frame->Grid()->layout());
  ASSERT_NE(grid, nullptr);
  // This ties the layout to the constant and the next line fixes the constant itself, so a change
  // to either one alone fails.
  EXPECT_EQ(grid->columnMinimumWidth(0), TBrushEntryFrame::CaptionWidth);
  EXPECT_EQ(TBrushEntryFrame::CaptionWidth, 104);
  EXPECT_TRUE(frame->Grid()->isEnabled());
}

} // namespace
