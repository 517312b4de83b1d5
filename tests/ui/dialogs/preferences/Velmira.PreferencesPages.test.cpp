// The built-in pages: what a stored value shows and what OK writes back, the controls that
// raise the restart hint, and the pages' own buttons.

#include "tests/ui/dialogs/preferences/PreferencesTestKit.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.Files.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace PreferencesTests {

using E = TPreferencesEntry;

// One row: what is stored, what the page's control shows, what OK writes.
struct TRoundTrip {
  const char* Name;
  // Stored before the window opens, since the pages are expected to show these values right away.
  std::vector<std::pair<E, TVariantValue>> Stored;
  // Runs on the open form, before OK.
  std::function<void(TPreferencesForm&)> Check;
  // Compared after the form is closed; entries that are not named here are not checked.
  std::vector<std::pair<E, TVariantValue>> Written;
};

TEST(PreferencesPages, StoredShownWritten) {
  // The style is not part of the kit, so it is set here to give the rows a known start.
  SetStyleType(TOVTFMXStyleType::Light);
  // Several rows store something the control cannot show, and OK then writes what was shown
  // instead: "Cosine" turns into "Nearest" and "DarkLight" into "Dark". Frame rates of 30, 60 and
  // 45 share one edit, which takes the smallest, so all three come back as 30. With 5, 60 and 60
  // the smallest is 5, which the edit raises to its lower limit of 10. In the same way 50 recent
  // files come back as 40 and 95 percent of memory as 90.
  const std::vector<TRoundTrip> cases{
      {"Cosine shows nearest",
       {{E::ResampleQuality, "Cosine"}},
       [](TPreferencesForm& f) { EXPECT_EQ(TKit::Page<TGeneralPreferencesFrame>(f).QualityBox->currentIndex(), 0); },
       {{E::ResampleQuality, "Nearest"}}},
      {"Lanczos stays",
       {{E::ResampleQuality, "Lanczos"}, {E::WindowClick, "None"}},
       [](TPreferencesForm& f) {
         EXPECT_EQ(TKit::Page<TGeneralPreferencesFrame>(f).QualityBox->currentIndex(), 3);
         // "None" is the third item here, so it shows as index 2 and not as an empty selection.
         EXPECT_EQ(TKit::Page<TGeneralPreferencesFrame>(f).WindowClickBox->currentIndex(), 2);
       },
       {{E::ResampleQuality, "Lanczos"}, {E::WindowClick, "None"}}},
      {"DarkLight shows dark",
       {{E::Style, "DarkLight"}},
       [](TPreferencesForm& f) { EXPECT_EQ(TKit::Page<TInterfacePreferencesFrame>(f).ColorThemeBox->currentIndex(), 1); },
       {{E::Style, "Dark"}}},
      {"quick info none",
       {{E::QuickInfo, "None"}},
       [](TPreferencesForm& f) {
         auto& page = TKit::Page<TInterfacePreferencesFrame>(f);
         // One stored value feeds two controls: "None" clears the check box and disables the
         // position box. OK must then write "None" and not the position that the disabled box
         // still holds.
         EXPECT_FALSE(page.QuickInfoBox->isChecked());
         EXPECT_FALSE(page.QuickInfoPosBox->isEnabled());
       },
       {{E::QuickInfo, "None"}}},
      {"quick info bottom right",
       {{E::QuickInfo, "BottomRight"}},
       [](TPreferencesForm& f) { EXPECT_EQ(TKit::Page<TInterfacePreferencesFrame>(f).QuickInfoPosBox->currentIndex(), 3); },
       {{E::QuickInfo, "BottomRight"}}},
      {"outline precise, smoothing off",
       {{E::BrushOutlineStyle, "Precise"}, {E::BrushSmoothing, false}, {E::BrushCursor, "Default"}},
       [](TPreferencesForm& f) {
         auto& page = TKit::Page<TPaintingPreferencesFrame>(f);
         // The outline style is split the same way: any visible style ticks the box, and the list
         // beside it says which one.
         EXPECT_TRUE(page.ShowOutlineBox->isChecked());
         EXPECT_EQ(page.OutlineBox->currentIndex(), 1);
         // With smoothing off, the list of what to smooth for has nothing to act on and is
         // disabled.
         EXPECT_FALSE(page.SmoothForBox->isEnabled());
         EXPECT_EQ(page.CursorBox->currentIndex(), 2);
       },
       {{E::BrushOutlineStyle, "Precise"}, {E::BrushSmoothing, false}, {E::BrushCursor, "Default"}}},
      {"unknown pen tablet",
       {{E::PenTablet, "Bogus"}},
       [](TPreferencesForm& f) { EXPECT_EQ(TKit::Page<TPaintingPreferencesFrame>(f).PenTabletBox->currentIndex(), 0); },
       {{E::PenTablet, "AutoDetect"}}},
      {"bogus channel",
       {{E::UpdateChannel, "bogus"}},
       [](TPreferencesForm& f) {
         // An unknown channel falls back to the regular one, and OK replaces the bad value with
         // "Release".
         EXPECT_EQ(TKit::Page<TUpdatePreferencesFrame>(f).UpdateChannelBox->currentText(),
                   QStringLiteral("Regular update"));
       },
       {{E::UpdateChannel, "Release"}}},
      {"nightly",
       {{E::UpdateChannel, "Nightly"}},
       [](TPreferencesForm& f) { EXPECT_EQ(TKit::Page<TUpdatePreferencesFrame>(f).UpdateChannelBox->currentIndex(), 3); },
       {{E::UpdateChannel, "Nightly"}}},
      {"frame rates take the smallest",
       {{E::BrushFps, 30}, {E::MoveFps, 60}, {E::TransformationFps, 45}},
       [](TPreferencesForm& f) { EXPECT_EQ(TKit::Page<TAdvancedPreferencesFrame>(f).FpsEdit->Value(), 30); },
       {{E::BrushFps, 30}, {E::MoveFps, 30}, {E::TransformationFps, 30}}},
      {"frame rate below the range",
       {{E::BrushFps, 5}, {E::MoveFps, 60}, {E::TransformationFps, 60}},
       [](TPreferencesForm& f) { EXPECT_EQ(TKit::Page<TAdvancedPreferencesFrame>(f).FpsEdit->Value(), 10); },
       {{E::BrushFps, 10}, {E::MoveFps, 10}, {E::TransformationFps, 10}}},
      {"logging needs both",
       {{E::Logging, true}, {E::UpdateVerbose, false}},
       [](TPreferencesForm& f) { EXPECT_FALSE(TKit::Page<TAdvancedPreferencesFrame>(f).LoggingBox->isChecked()); },
       {{E::Logging, false}, {E::UpdateVerbose, false}}},
      {"recent files above the range",
       {{E::MRUCount, 50}},
       [](TPreferencesForm& f) { EXPECT_EQ(TKit::Page<TFileHandlingPreferencesFrame>(f).RecentEdit->Value(), 40); },
       {{E::MRUCount, 40}}},
      {"lower case and compatibility",
       {{E::LowerCaseFileExtension, false}, {E::VMDCompatability, true}, {E::RecoveryInterval, "Hourly"}},
       [](TPreferencesForm& f) {
         auto& page = TKit::Page<TFileHandlingPreferencesFrame>(f);
         // The entry asks for lower case, so false has to select the upper-case item.
         EXPECT_EQ(page.ExtensionBox->currentText(), QStringLiteral("Use upper case"));
         EXPECT_EQ(page.CompatabilityBox->currentIndex(), 1);
         EXPECT_EQ(page.RecoveryIntervalBox->currentIndex(), 4);
       },
       {{E::LowerCaseFileExtension, false}, {E::VMDCompatability, true}, {E::RecoveryInterval, "Hourly"}}},
      {"memory above the range",
       {{E::MaxMemoryPercent, 95}},
       [](TPreferencesForm& f) { EXPECT_EQ(TKit::Page<TPerformancePreferencesFrame>(f).MemoryEdit->Value(), 90); },
       {{E::MaxMemoryPercent, 90}}},
      {"memory label",
       {{E::MaxMemoryPercent, 75}},
       [](TPreferencesForm& f) {
         // Uses the kit's 16 GB of memory: 75 percent of 16 is 12. The amount is worked out when
         // the page loads, with no edit by the user.
         EXPECT_EQ(TKit::Page<TPerformancePreferencesFrame>(f).Label3->text(),
                   QStringLiteral("% (12 GB of total 16 GB)"));
       },
       {{E::MaxMemoryPercent, 75}}},
      {"transparency and unit",
       {{E::TransparencyGridSize, "Large"}, {E::TransparencyGridColor, "Dark"}, {E::DefaultUnit, "Millimeter"}},
       [](TPreferencesForm& f) {
         auto& page = TKit::Page<TTransparencyUnitsPreferencesFrame>(f);
         // One list stands for two entries, size and colour. "Large" with "Dark" is index 3, and
         // OK has to split that index back into both values.
         EXPECT_EQ(page.PatternBox->currentIndex(), 3);
         // The preview must be drawn at opening, not just after a change of pattern.
         EXPECT_FALSE(page.PreviewImg->pixmap().isNull());
         // The unit is set on the other page, yet the grid page's own unit list starts from the
         // same entry.
         EXPECT_EQ(TKit::Page<TGuidesGridPreferencesFrame>(f).GridSizeUnitBox->currentIndex(), 3);
       },
       {{E::TransparencyGridSize, "Large"}, {E::TransparencyGridColor, "Dark"}, {E::DefaultUnit, "Millimeter"}}},
      {"cyan and custom",
       {{E::GuidesColor, "4AFFFF"}, {E::GridColor, "123456"}, {E::MirrorColor, "zz"}},
       [](TPreferencesForm& f) {
         auto& page = TKit::Page<TGuidesGridPreferencesFrame>(f);
         // The three boxes are guides, grid and mirror, in that order. 4AFFFF matches a preset, so
         // its name is shown.
         EXPECT_EQ(page.ColorBoxes[0]->currentText(), QStringLiteral("Cyan"));
         // Matches no preset; the box says "Custom" and the colour itself must survive OK
         // unchanged.
         EXPECT_EQ(page.ColorBoxes[1]->currentText(), QStringLiteral("Custom"));
         // "zz" cannot be read as a colour, so it is shown as black and written back as 000000.
         EXPECT_EQ(page.ColorBoxes[2]->currentText(), QStringLiteral("Black"));
       },
       {{E::GuidesColor, "4AFFFF"}, {E::GridColor, "123456"}, {E::MirrorColor, "000000"}}},
  };
  for (const TRoundTrip& c : cases) {
    // Adds the row's name to any failure below, as the rows share the same lines of code.
    SCOPED_TRACE(c.Name);
    // A new kit for each row keeps stored values and the restart flag from reaching the next one.
    TKit kit;
    for (const auto& [entry, value] : c.Stored)
      kit.Set(entry, value);
    auto form = kit.Open();
    c.Check(*form);
    // Loading must not raise the hint, even in rows where the shown value differs from the stored
    // one.
    EXPECT_FALSE(form->IsRestartHintVisible());
    TKit::Close(form, QDialog::Accepted);
    for (const auto& [entry, value] : c.Written)
      EXPECT_EQ(kit.Get(entry), value) << PreferencesEntryName(entry).toStdString();
  }
}

TEST(PreferencesPages, GridSizeInOtherUnits) {
  TKit kit;
  // The size is stored as a whole number in the unit at index 0, whatever unit is displayed.
  kit.Set(E::GridSize, 12);
  kit.Set(E::DefaultUnit, "Inch");
  auto form = kit.Open();
  auto& page = TKit::Page<TGuidesGridPreferencesFrame>(*form);
  // 72 units make an inch, so 12 / 72 = 0.16667, which the edit shows with four decimals.
  EXPECT_DOUBLE_EQ(page.GridSizeEdit->Value(), 0.1667);
  page.GridSizeUnitBox->setCurrentIndex(0);
  // Exactly 12 again, although the displayed 0.1667 times 72 would give 12.0024; switching units
  // must not make the size drift.
  EXPECT_EQ(page.GridSizeEdit->Value(), 12);
  page.GridSizeUnitBox->setCurrentIndex(1);
  page.GridSizeEdit->SetValue(1);
  // Typing in another unit does change the size: one inch is 72.
  EXPECT_EQ(page.FGridSize, 72);
  page.GridSizeUnitBox->setCurrentIndex(2);
  page.GridSizeEdit->SetValue(1);
  // One centimetre is 72 / 2.54 = 28.35, kept as the whole number 28.
  EXPECT_EQ(page.FGridSize, 28);
  TKit::Close(form, QDialog::Accepted);
  // OK writes the converted size, not the 1 that the edit shows.
  EXPECT_EQ(kit.Get(E::GridSize), TVariantValue(28));
}

TEST(PreferencesPages, ColorBoxesAndSwatches) {
  TKit kit;
  // Gives the grid box a start colour other than the red picked next, so that choice is a real
  // change.
  kit.Set(E::GridColor, "4A84FF");
  auto form = kit.Open();
  auto& page = TKit::Page<TGuidesGridPreferencesFrame>(*form);
  // "Red", FF4A4A (the swatch holds blue, green, red).
  page.ColorBoxes[1]->setCurrentIndex(2);
  EXPECT_EQ(page.FColors[1], (TColorRGB8{0x4A, 0x4A, 0xFF}));
  // "Custom" cancelled keeps the swatch and stays on "Custom".
  page.ColorBoxes[1]->setCurrentIndex(0);
  // Choosing "Custom" opens the colour dialog at once. Answer is still empty here, so the dialog
  // counts as cancelled.
  EXPECT_EQ(kit.ColorDialog->Shown, 1);
  EXPECT_EQ(page.ColorBoxes[1]->currentIndex(), 0);
  EXPECT_EQ(page.FColors[1], (TColorRGB8{0x4A, 0x4A, 0xFF}));
  // A swatch click confirmed with a preset colour selects that preset.
  kit.ColorDialog->Answer = TColorRGB8{0x4A, 0xFF, 0xFF};
  // Each swatch belongs to the box with the same index, so this click concerns the guides. The
  // answer holds blue 4A, green FF and red FF, which is FFFF4A in the stored order of red, green,
  // blue.
  page.ColorPanels[0]->click();
  EXPECT_EQ(page.ColorBoxes[0]->currentText(), QStringLiteral("Yellow"));
  TKit::Close(form, QDialog::Accepted);
  // The box was left on "Custom", yet the red chosen before is stored: OK writes the swatch's
  // colour, not the selected name.
  EXPECT_EQ(kit.Get(E::GridColor), TVariantValue("FF4A4A"));
  EXPECT_EQ(kit.Get(E::GuidesColor), TVariantValue("FFFF4A"));
}

TEST(PreferencesPages, ExactlyTheListedControlsRaiseTheRestartHint) {
  // One control, a change made as a user would make it, and whether that change needs a restart.
  struct TControl {
    const char* Name;
    std::function<void(TPreferencesForm&)> Change;
    bool Restart;
  };
  // setCurrentIndex emits its change signal only when the index really moves, so a row must pick
  // an item other than the one shown at opening. The rows marked false matter just as much: they
  // show that the hint is tied to particular controls and not to any edit on a page.
  const std::vector<TControl> controls{
      {"Overscroll", [](auto& f) { TKit::Page<TGeneralPreferencesFrame>(f).OverscrollBox->click(); }, true},
      {"Save palettes", [](auto& f) { TKit::Page<TGeneralPreferencesFrame>(f).SavePalettesBox->click(); }, false},
      {"Interpolation", [](auto& f) { TKit::Page<TGeneralPreferencesFrame>(f).QualityBox->setCurrentIndex(2); }, false},
      {"Font preview", [](auto& f) { TKit::Page<TInterfacePreferencesFrame>(f).FontPreviewBox->click(); }, true},
      {"Theme", [](auto& f) { TKit::Page<TInterfacePreferencesFrame>(f).ColorThemeBox->setCurrentIndex(1); }, false},
      {"Pen tablet", [](auto& f) { TKit::Page<TPaintingPreferencesFrame>(f).PenTabletBox->setCurrentIndex(2); }, true},
      {"Cursor", [](auto& f) { TKit::Page<TPaintingPreferencesFrame>(f).CursorBox->setCurrentIndex(1); }, false},
      {"Wheel zoom", [](auto& f) { TKit::Page<TToolsPreferencesFrame>(f).WheelZoomBox->click(); }, false},
      {"Auto update", [](auto& f) { TKit::Page<TUpdatePreferencesFrame>(f).AutoUpdateBox->click(); }, true},
      {"Channel", [](auto& f) { TKit::Page<TUpdatePreferencesFrame>(f).UpdateChannelBox->setCurrentIndex(2); }, false},
      {"Frame rate", [](auto& f) { TKit::Page<TAdvancedPreferencesFrame>(f).FpsEdit->SetValue(77); }, true},
      {"Logging", [](auto& f) { TKit::Page<TAdvancedPreferencesFrame>(f).LoggingBox->click(); }, true},
      {"Import clipboard", [](auto& f) { TKit::Page<TAdvancedPreferencesFrame>(f).ImportClipboardBox->click(); }, true},
      {"Backup", [](auto& f) { TKit::Page<TAdvancedPreferencesFrame>(f).SaveBackupBox->click(); }, false},
      {"Recent files", [](auto& f) { TKit::Page<TFileHandlingPreferencesFrame>(f).RecentEdit->SetValue(7); }, true},
      {"Extension", [](auto& f) { TKit::Page<TFileHandlingPreferencesFrame>(f).ExtensionBox->setCurrentIndex(1); }, false},
      {"Recovery", [](auto& f) { TKit::Page<TFileHandlingPreferencesFrame>(f).RecoveryBox->click(); }, true},
      {"Recovery interval",
       [](auto& f) { TKit::Page<TFileHandlingPreferencesFrame>(f).RecoveryIntervalBox->setCurrentIndex(3); }, true},
      {"History", [](auto& f) { TKit::Page<TPerformancePreferencesFrame>(f).HistoryEdit->SetValue(12); }, true},
      {"Memory", [](auto& f) { TKit::Page<TPerformancePreferencesFrame>(f).MemoryEdit->SetValue(33); }, true},
      {"Cache", [](auto& f) { TKit::Page<TPerformancePreferencesFrame>(f).CacheBox->click(); }, true},
      {"Pattern", [](auto& f) { TKit::Page<TTransparencyUnitsPreferencesFrame>(f).PatternBox->setCurrentIndex(1); }, true},
      {"Unit", [](auto& f) { TKit::Page<TTransparencyUnitsPreferencesFrame>(f).UnitBox->setCurrentIndex(1); }, false},
      {"Grid colour", [](auto& f) { TKit::Page<TGuidesGridPreferencesFrame>(f).ColorBoxes[1]->setCurrentIndex(3); }, false},
      {"Grid size", [](auto& f) { TKit::Page<TGuidesGridPreferencesFrame>(f).GridSizeEdit->SetValue(30); }, false},
  };
  for (const TControl& control : controls) {
    SCOPED_TRACE(control.Name);
    // The hint is looked at after one change per window; in a shared window a hint raised by one
    // row would hide the result of the next.
    TKit kit;
    // A known start value, so that setting 33 in the memory row is certain to be a change.
    kit.Set(E::MaxMemoryPercent, 50);
    auto form = kit.Open();
    control.Change(*form);
    // Checks both directions: a missing hint fails the test as well as one too many.
    EXPECT_EQ(form->IsRestartHintVisible(), control.Restart);
    TKit::Close(form, QDialog::Rejected);
  }
}

TEST(PreferencesPages, ResetWarningsHoldsThroughCancel) {
  TKit kit;
  // Switches off the eight warnings, plus Logging as an entry that the reset must leave alone.
  for (E entry : {E::WarningLayerLocked, E::WarningEmptyContent, E::WarningPurgeAll, E::WarningRecovery,
                  E::WarningNoneSelected, E::WarningHiddenSelected, E::WarningSaveUnsupported, E::WarningOpenUnsupported,
                  E::Logging})
    kit.Set(entry, false);
  auto form = kit.Open();
  // With this answer the question is declined, and the warnings stay off.
  kit.Dialogs->PlatformAnswer = 2;
  TKit::Page<TGeneralPreferencesFrame>(*form).ResetWarningsBtn->click();
  EXPECT_EQ(kit.Get(E::WarningPurgeAll), TVariantValue(false));
  // With this answer the question is confirmed, and the reset takes place.
  kit.Dialogs->PlatformAnswer = 1;
  TKit::Page<TGeneralPreferencesFrame>(*form).ResetWarningsBtn->click();
  // Both clicks asked first, so box 1 belongs to the confirmed one. The assertion also guards the
  // index used next.
  ASSERT_EQ(kit.Dialogs->Boxes().size(), 2u);
  EXPECT_EQ(kit.Dialogs->Boxes()[1].Message,
            QStringLiteral("All warnings, which were hidden by the \"Do not show again\" option, will be shown again."));
  // The reset is written at the click and not at OK, so Cancel does not bring the old values back.
  TKit::Close(form, QDialog::Rejected);
  for (E entry : {E::WarningLayerLocked, E::WarningEmptyContent, E::WarningPurgeAll, E::WarningRecovery,
                  E::WarningNoneSelected, E::WarningHiddenSelected, E::WarningSaveUnsupported, E::WarningOpenUnsupported})
    EXPECT_EQ(kit.Get(entry), TVariantValue(true)) << PreferencesEntryName(entry).toStdString();
  // Still off, so the reset goes by the warnings and not by every false value.
  EXPECT_EQ(kit.Get(E::Logging), TVariantValue(false));
}

TEST(PreferencesPages, FolderButtons) {
  TKit kit;
  kit.Set(E::DefaultOpenDir, "/old");
  auto form = kit.Open();
  auto& files = TKit::Page<TFileHandlingPreferencesFrame>(*form);
  // A cancelled folder dialog: the edit must keep its text.
  kit.Dialogs->FolderAnswer = [](QString&) { return false; };
  files.BrowseOpenBtn->click();
  EXPECT_EQ(files.OpenEdit->text(), QStringLiteral("/old"));
  // The argument carries the chosen folder back to the page, and true means confirmed. This answer
  // stays in place for the temporary folder's button further down.
  kit.Dialogs->FolderAnswer = [](QString& value) {
    value = QStringLiteral("/new");
    return true;
  };
  files.BrowseOpenBtn->click();
  EXPECT_EQ(files.OpenEdit->text(), QStringLiteral("/new"));
  // The folder for opening files takes effect without a restart, unlike the temporary folder
  // below.
  EXPECT_FALSE(form->IsRestartHintVisible());
  // The stored folder now equals the one the dialog will return, and the button must raise the
  // hint all the same.
  kit.Set(E::TempDir, "/new");
  auto& performance = TKit::Page<TPerformancePreferencesFrame>(*form);
  performance.BrowseTempBtn->click();
  EXPECT_TRUE(form->IsRestartHintVisible());
  TKit::Close(form, QDialog::Accepted);
  EXPECT_EQ(kit.Get(E::DefaultOpenDir), TVariantValue("/new"));
  EXPECT_EQ(kit.Get(E::TempDir), TVariantValue("/new"));
}

// Names are matched exactly, including case.
TEST(PreferencesPages, ValueAsPenTabletActiveDevice) {
  EXPECT_EQ(ValueAsPenTabletActiveDevice("Wintab"), TPenTabletActiveDevice::Wintab);
  EXPECT_EQ(ValueAsPenTabletActiveDevice("System"), TPenTabletActiveDevice::System);
  // Wrong case, no value, a number and an empty text all end in automatic detection instead of
  // raising an error.
  for (const TVariantValue& bad : {TVariantValue("wintab"), TVariantValue(), TVariantValue(3), TVariantValue("")})
    EXPECT_EQ(ValueAsPenTabletActiveDevice(bad), TPenTabletActiveDevice::AutoDetect);
}

} // namespace PreferencesTests
