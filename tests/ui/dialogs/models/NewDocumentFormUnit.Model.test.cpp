/*
 * Checks the state behind the new document dialog: a size held in whole pixels, shown in a chosen
 * unit, matched against a list of presets and handed on as a command parameter. The tests open a
 * model over the fixture's preset list, some with remembered session values, then drive it through
 * its setters and read back what the dialog would show. A new width or height is compared with the
 * presets again, and the save and delete states follow from the result. Remembered values live in
 * static storage that outlasts a test, so the test that fills it also clears it.
 */
#include "ui/dialogs/models/NewDocumentFormUnit.Model.h"

#include "commands/Velmira.Command.NewDocument.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/dialogs/models/NewDocumentFormUnit.Session.h"
#include "ui/dialogs/models/Velmira.DocumentSizePresets.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so Presets starts with the built-in default
// alone. The models share this list through the pointer, and a preset that a model saves or
// deletes shows in Presets as well.
class NewDocumentModel : public ::testing::Test {
protected:
  // A default session means that nothing is remembered, and the model then starts on the first
  // preset.
  TNewDocumentModel Open(const TNewDocumentSessionValues& session = {},
                         TMeasurementUnit unit = TMeasurementUnit::Pixel) {
    TNewDocumentModel model(Presets, TFormTexts(std::make_shared<TStandInLocalization>(), QStringLiteral("Form")),
                            unit);
    model.Open(session);
    return model;
  }
  TSizePreset Preset(const char* caption, int32_t width, int32_t height, TPresetFlags flags) {
    // Fields not set below, such as resolution and mode, keep the built-in preset's values. A
    // model opened on that preset can therefore match the new one by width and height alone.
    TSizePreset preset = BuiltInDefaultPreset();
    preset.Caption = QString::fromLatin1(caption);
    preset.Width = width;
    preset.Height = height;
    preset.Flags = flags;
    return preset;
  }

  std::shared_ptr<TDocumentSizePresets> Presets =
      std::make_shared<TDocumentSizePresets>(nullptr, nullptr, nullptr, nullptr, QStringLiteral("1.2"));
};

// Lengths are compared as text with four decimals, since values such as 300 / 72 have no exact
// double.
QString ShownText(double value) { return QString::number(value, 'f', 4); }

TEST_F(NewDocumentModel, OpensWithTheFirstPresetWithoutRememberedValues) {
  const TNewDocumentModel model = Open();
  // "Custom" heads the items but is no preset: preset 0 is item 1, and a PresetIndex() of -1 means
  // "Custom".
  EXPECT_EQ(model.PresetItems(), (QStringList{QStringLiteral("Custom"), QStringLiteral("Default")}));
  EXPECT_EQ(model.PresetIndex(), 0);
  EXPECT_EQ(model.Width(), 300);
  EXPECT_EQ(model.Height(), 300);
  EXPECT_EQ(model.Dpi(), 72);
  EXPECT_EQ(model.Mode(), TPresetMode::RGB16);
  EXPECT_EQ(model.Color(), (TColorRGB8{255, 255, 255}));
  EXPECT_FALSE(model.SaveEnabled());
  EXPECT_FALSE(model.DeleteEnabled());
  // NewCount() is a static count, so the expected name is worked out from it instead of being
  // written down.
  EXPECT_EQ(model.DefaultName(), QStringLiteral("Untitled %1").arg(TDocumentData::NewCount() + 1));
}

TEST_F(NewDocumentModel, ConvertsLengthsThroughWholePixels) {
  TNewDocumentModel model = Open();
  model.SetUnit(TMeasurementUnit::Inch);
  // 300 pixels / 72 dpi = 4.1667 inches.
  EXPECT_EQ(ShownText(model.WidthShown()), QStringLiteral("4.1667"));
  // The unit alone keeps the preset.
  EXPECT_EQ(model.PresetIndex(), 0);
  // 4 inches x 72 dpi = 288 pixels. That no longer fits the 300 x 300 preset, so the selection
  // falls to "Custom" and saving becomes possible.
  model.SetWidthShown(4);
  EXPECT_EQ(model.Width(), 288);
  EXPECT_EQ(model.PresetIndex(), -1);
  EXPECT_TRUE(model.SaveEnabled());
  // A new resolution leaves the pixels alone, so the width is still 288 below. 2.54 cm are one
  // inch and thus 100 pixels at 100 dpi.
  model.SetResolution(100);
  model.SetUnit(TMeasurementUnit::Centimeter);
  model.SetHeightShown(2.54);
  EXPECT_EQ(model.Height(), 100);
  EXPECT_EQ(model.Width(), 288);
  // The resolution rounds up, 72.2 to 73, and is at least 1, as lengths are divided by it.
  model.SetResolution(72.2);
  EXPECT_EQ(model.Dpi(), 73);
  model.SetResolution(0);
  EXPECT_EQ(model.Dpi(), 1);
  model.SetUnit(TMeasurementUnit::Pixel);
  // Pixels typed with a fraction round up as well, and 25000 is the upper bound for a side.
  model.SetWidthShown(299.2);
  EXPECT_EQ(model.Width(), 300);
  model.SetWidthShown(1e9);
  EXPECT_EQ(model.Width(), 25000);
}

TEST_F(NewDocumentModel, ShowsTheImageSizeAndOrientation) {
  TNewDocumentModel model = Open();
  // A square does not count as landscape, and turning it changes nothing.
  EXPECT_FALSE(model.IsLandscape());
  model.Landscape();
  EXPECT_FALSE(model.IsLandscape());
  EXPECT_EQ(model.Width(), 300);
  model.SetWidthShown(1920);
  model.SetHeightShown(1080);
  model.SetMode(TPresetMode::RGB8);
  // 1920 x 1080 x 3 bytes = 6220800, which is 5.93 when divided by 1048576. RGB16 takes 6 bytes a
  // pixel and so gives 11.87.
  EXPECT_EQ(model.SizeText(), QStringLiteral("Image size: 5.93 MB"));
  EXPECT_TRUE(model.IsLandscape());
  model.SetMode(TPresetMode::RGB16);
  EXPECT_EQ(model.SizeText(), QStringLiteral("Image size: 11.87 MB"));
  // Turning swaps the two sides; it does not scale them.
  model.Portrait();
  EXPECT_EQ(model.Width(), 1080);
  EXPECT_EQ(model.Height(), 1920);
}

TEST_F(NewDocumentModel, MatchesSavesAndDeletesPresets) {
  // Added behind the built-in preset, so it gets index 1. Its Custom flag is what later allows
  // deleting it.
  Presets->AddPreset(Preset("Mine", 640, 480, TPresetFlags::Custom));
  TNewDocumentModel model = Open();
  model.SetWidthShown(640);
  model.SetHeightShown(480);
  // Typing the sizes of a preset selects it without SelectPreset(), as resolution and mode already
  // agree.
  EXPECT_EQ(model.PresetIndex(), 1);
  EXPECT_TRUE(model.DeleteEnabled());
  model.SetWidthShown(800);
  EXPECT_EQ(model.SuggestedPresetName(), QStringLiteral("800x480 pixels"));
  // Names of presets in other case, blank names and empty ones are refused.
  for (const char* name : {" default ", "MINE", "", "   "})
    EXPECT_FALSE(model.SavePreset(QString::fromLatin1(name))) << name;
  EXPECT_EQ(model.PresetExistsText(),
            QStringLiteral("That preset already exists. Please choose a different name for this preset."));
  // The refused names must not have added anything: the list still holds "Default" and "Mine". "
  // default " shows that blanks are trimmed before names are compared.
  EXPECT_EQ(Presets->PresetCount(), 2);
  // The unit in use is saved with the preset, hence the Inch format below.
  model.SetUnit(TMeasurementUnit::Inch);
  ASSERT_TRUE(model.SavePreset(QStringLiteral("  Wide  ")));
  EXPECT_EQ(model.PresetIndex(), 2);
  const TSizePreset saved = Presets->GetPreset(2);
  EXPECT_EQ(saved.Caption, QStringLiteral("Wide"));
  EXPECT_EQ(saved.Format, TPresetFormat::Inch);
  EXPECT_EQ(saved.Flags, TPresetFlags::Custom);
  EXPECT_EQ(model.DeleteQuestion(), QStringLiteral("Delete the preset \"Wide\"?"));
  // With preset 2 gone, the selection moves to the one before it.
  model.DeleteSelectedPreset();
  EXPECT_EQ(model.PresetIndex(), 1);
  EXPECT_EQ(Presets->PresetCount(), 2);
  // Deleting the first preset selects "Custom".
  model.SelectPreset(0);
  model.DeleteSelectedPreset();
  EXPECT_EQ(model.PresetIndex(), -1);
}

TEST_F(NewDocumentModel, AppliesAPresetWithItsUnit) {
  // A preset's width and height are pixels whatever its format says: 1748 pixels at 300 dpi are
  // 148 mm. The format only sets the unit shown.
  TSizePreset mm = Preset("A5", 1748, 2480, TPresetFlags::Default);
  mm.Format = TPresetFormat::Millimeter;
  mm.Dpi = 300;
  mm.Mode = TPresetMode::RGB8;
  mm.Content = TPresetContent::Transparency;
  Presets->AddPreset(mm);
  TNewDocumentModel model = Open();
  model.SelectPreset(1);
  EXPECT_EQ(model.Unit(), TMeasurementUnit::Millimeter);
  EXPECT_EQ(model.Dpi(), 300);
  EXPECT_EQ(model.PresetIndex(), 1);
  // The preset is selected but flagged Default instead of Custom, so it cannot be deleted.
  EXPECT_FALSE(model.DeleteEnabled());
  // A name of blanks only gives the default name; any other name is trimmed, as " Sky " shows.
  const auto parameter = std::dynamic_pointer_cast<TNewDocumentCommandParameter>(model.Parameter(QStringLiteral("  ")));
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->Name, model.DefaultName());
  EXPECT_EQ(parameter->Width, 1748);
  EXPECT_EQ(parameter->Height, 2480);
  EXPECT_EQ(parameter->Dpi, 300);
  EXPECT_EQ(parameter->Mode, TZTKColorMode::RGB8);
  EXPECT_TRUE(parameter->Transparent);
  const auto named = std::dynamic_pointer_cast<TNewDocumentCommandParameter>(model.Parameter(QStringLiteral(" Sky ")));
  EXPECT_EQ(named->Name, QStringLiteral("Sky"));
}

TEST_F(NewDocumentModel, OpensWithRememberedValues) {
  TNewDocumentSessionValues session;
  TNewDocumentFormSession entry;
  // Clears what may have been left in the static values, so that keys missing from the load below
  // keep their defaults.
  TNewDocumentFormSession::Values() = {};
  ASSERT_TRUE(entry.LoadValues({{QStringLiteral("NewDocument.Width"), QStringLiteral("1024")},
                                {QStringLiteral("NewDocument.Height"), QStringLiteral("768")},
                                {QStringLiteral("NewDocument.Dpi"), QStringLiteral("150")},
                                {QStringLiteral("NewDocument.Content"), QStringLiteral("transparency")},
                                {QStringLiteral("NewDocument.Value"), QStringLiteral("FF8000")}}));
  session = TNewDocumentFormSession::Values();
  // The text lists the components in reverse: the leading FF ends up as the last one, 255, and the
  // trailing 00 as the first.
  EXPECT_EQ(session.Color, (TColorRGB8{0, 128, 255}));
  // No mode was in the loaded values, so the default stays. The content was read although its text
  // is in lower case.
  EXPECT_EQ(session.Mode, TPresetMode::RGB16);
  EXPECT_EQ(session.Content, TPresetContent::Transparency);
  const TNewDocumentModel model = Open(session, TMeasurementUnit::Inch);
  // The width is remembered in pixels, so opening in inches does not convert it.
  EXPECT_EQ(model.Width(), 1024);
  EXPECT_EQ(model.Dpi(), 150);
  EXPECT_EQ(model.Unit(), TMeasurementUnit::Inch);
  EXPECT_EQ(model.PresetIndex(), -1);
  EXPECT_EQ(model.SessionValues().Width, 1024);

  // Texts that do not read keep what was held; a resolution of 0 makes the values invalid.
  ASSERT_TRUE(entry.LoadValues({{QStringLiteral("NewDocument.Value"), QStringLiteral("FF80")},
                                {QStringLiteral("NewDocument.Width"), QStringLiteral("wide")},
                                {QStringLiteral("NewDocument.Mode"), QStringLiteral("CMYK")},
                                {QStringLiteral("NewDocument.Dpi"), QStringLiteral("0")}}));
  EXPECT_EQ(TNewDocumentFormSession::Values().Color, (TColorRGB8{0, 128, 255}));
  EXPECT_EQ(TNewDocumentFormSession::Values().Width, 1024);
  // "0" does read as a number, so it replaces the 150, and it is still written back as "0" when
  // the values are saved below.
  EXPECT_FALSE(entry.Valid());
  // A model given invalid values ignores them all and opens on the first preset.
  EXPECT_EQ(Open(TNewDocumentFormSession::Values()).PresetIndex(), 0);
  // This text has the full six characters but one that is no hex digit, unlike "FF80", which is
  // too short.
  ASSERT_TRUE(entry.LoadValues({{QStringLiteral("NewDocument.Value"), QStringLiteral("FFx000")}}));
  EXPECT_EQ(TNewDocumentFormSession::Values().Color, (TColorRGB8{0, 128, 255}));

  TSessionValues saved;
  ASSERT_TRUE(entry.SaveValues(saved));
  EXPECT_EQ(saved, (TSessionValues{{QStringLiteral("NewDocument.Width"), QStringLiteral("1024")},
                                   {QStringLiteral("NewDocument.Height"), QStringLiteral("768")},
                                   {QStringLiteral("NewDocument.Dpi"), QStringLiteral("0")},
                                   {QStringLiteral("NewDocument.Content"), QStringLiteral("Transparency")},
                                   {QStringLiteral("NewDocument.Value"), QStringLiteral("FF8000")},
                                   {QStringLiteral("NewDocument.Mode"), QStringLiteral("RGB16")}}));
  EXPECT_EQ(entry.GetSection(), TSessionSection::Windows);
  // The values are static, so they would otherwise still be there for tests that run later.
  TNewDocumentFormSession::Values() = {};
}

} // namespace
