/*
 * Checks the texts the info palette shows for positions, sizes and colours, using documents whose
 * pixels and resolution are known. Open adds a document and announces it to the frame, Options
 * drives the options command with a ready answer, and the Update calls then fill labels that the
 * tests read through Shown. The display unit and the colour mode stay in the frame between calls,
 * so the order of steps within a test matters.
 */
#include "ui/palettes/InfoFrameUnit.h"

#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"

#include <QAction>

#include <gtest/gtest.h>

namespace InfoFrameTests {

using U = TInfoFrameDisplayUnit;
using C = TInfoFrameColorMode;

class InfoFrame : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    // The preferences are registered while the services are being built, before the frame is made
    // from the container. The fixture keeps its own pointer to change values later.
    Services = std::make_unique<TPaletteServices>(
        [this](TContainer& container) { container.RegisterInstance<IPreferences>(Preferences); });
    Frame = std::make_unique<TInfoFrame>(Services->Container);
  }
  void TearDown() override {
    Frame.reset();
    Services.reset();
    TEngineTest::TearDown();
  }
  // A document of the mode at 300 dpi: a white background and, at (0, 0) to (2, 1), a layer of
  // the colour.
  TDocumentData& Open(int32_t id, TZTKColorMode mode, TColorRGBA8 layer, int32_t width = 1200, int32_t height = 900) {
    auto data = std::make_unique<TDocumentData>(QString(), width, height, 300, mode, false, QString());
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    // The layer is 2 by 1 pixels, so it covers (0, 0) and (1, 0). Any other point shows the white
    // background.
    data->Layer().NewPixel(QStringLiteral("Layer 1"), 2, 1, TZTKColorFormat::RGBA8, layer, 100,
                           TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    // Taken before the pointer is moved away. The move hands over ownership but leaves the object
    // in place, so the reference stays good while the document lives.
    TDocumentData& result = *data;
    // The document must be added before the message, which names it by ID alone.
    Services->Documents->Add(std::make_shared<TRecordingDocument>(id, std::move(data)));
    Services->Messenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(-1, id));
    return result;
  }
  void Options(U unit, C mode) {
    // Stands in for the user: it ignores the current settings it is offered and returns the wanted
    // pair. It must be set before the action is triggered.
    Frame->OptionsDialog = [unit, mode](U, C) { return std::optional(std::pair{unit, mode}); };
    Frame->MenuFrameOptions()->trigger();
  }
  // The labels run opposite to the order in which the colour's values are written: {10, 20, 30}
  // reads "30", "20", "10".
  QStringList Color() const {
    return {Frame->Shown("ColorLabel2"), Frame->Shown("ColorLabel4"), Frame->Shown("ColorLabel6")};
  }

  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::unique_ptr<TPaletteServices> Services;
  std::unique_ptr<TInfoFrame> Frame;
};

TEST_F(InfoFrame, PositionsAndSizesShowInTheChosenUnit) {
  // No document followed: nothing shows.
  Frame->UpdatePosition(true, 450, 300);
  EXPECT_EQ(Frame->Shown("PositionLabel2"), QString());
  Open(1, TZTKColorMode::RGB8, {0, 0, 255, 255});
  EXPECT_EQ(Frame->Shown("SizeLabel2"), QStringLiteral("1200"));
  EXPECT_EQ(Frame->Shown("SizeLabel6"), QStringLiteral("300"));
  Options(U::Inch, C::Auto);
  // At 300 dpi, 450 pixels are 1.5 inches and 100 are 0.333, shown with two decimals. A whole
  // result such as 300 / 300 shows as "1", without trailing zeros.
  const struct {
    int32_t X;
    const char* Shown;
  } inches[] = {{450, "1.5"}, {300, "1"}, {100, "0.33"}};
  for (const auto& c : inches) {
    Frame->UpdatePosition(true, c.X, 0);
    EXPECT_EQ(Frame->Shown("PositionLabel2"), QString::fromLatin1(c.Shown));
  }
  // 1200 pixels / 300 dpi = 4 inches. The size follows the new unit without the document being
  // announced again.
  EXPECT_EQ(Frame->Shown("SizeLabel2"), QStringLiteral("4"));
  // The Dpi label is a whole number in any unit.
  EXPECT_EQ(Frame->Shown("SizeLabel6"), QStringLiteral("300"));
  Frame->UpdateSelection(true, 600, 150);
  EXPECT_EQ(Frame->Shown("SelectionLabel2"), QStringLiteral("2"));
  EXPECT_EQ(Frame->Shown("SelectionLabel4"), QStringLiteral("0.5"));
  // False blanks the labels whatever the coordinates are.
  Frame->UpdatePosition(false, 1, 1);
  EXPECT_EQ(Frame->Shown("PositionLabel2"), QString());

  // Default follows the DefaultUnit preference, read when the unit is derived.
  Preferences->SetValue(TPreferencesEntry::DefaultUnit, QStringLiteral("Millimeter"));
  Options(U::Default, C::Auto);
  EXPECT_EQ(Frame->MeasurementUnit(), TMeasurementUnit::Millimeter);
  Preferences->SetValue(TPreferencesEntry::DefaultUnit, QStringLiteral("Pixel"));
  // Default is chosen once more so that the unit is derived anew from the changed preference; 450
  // then shows undivided.
  Options(U::Default, C::Auto);
  Frame->UpdatePosition(true, 450, 7);
  EXPECT_EQ(Frame->Shown("PositionLabel2"), QStringLiteral("450"));
}

TEST_F(InfoFrame, ColoursShowInTheDocumentsRangeOrAFixedOne) {
  Open(1, TZTKColorMode::RGB8, {1, 0, 255, 255});
  Frame->UpdateColor(true, 0, 0);
  EXPECT_EQ(Color(), (QStringList{"255", "0", "1"}));
  Options(U::Pixel, C::Always16Bit);
  Frame->UpdateColor(true, 0, 0);
  // The 16-bit range ends at 32768, not 65535. So 255 becomes 32768, and 1 becomes 32768 / 255 =
  // 128.5, rounded to 129.
  EXPECT_EQ(Color(), (QStringList{"32768", "0", "129"}));
  // Where no layer covers the point the background shows; hidden data shows nothing.
  Frame->UpdateColor(true, 10, 10);
  EXPECT_EQ(Color(), (QStringList{"32768", "32768", "32768"}));
  Frame->UpdateColor(false, 0, 0);
  EXPECT_EQ(Color(), (QStringList{"", "", ""}));

  // Calls the conversion directly. It keeps the order of the lanes and converts alpha too; the
  // reversal seen in the labels is not part of it. Auto passes the document's own values through,
  // and a fixed mode converts when the document has the other depth.
  const struct {
    C Mode;
    TZTKColorMode Document;
    std::array<uint16_t, 4> Lanes;
  } lanes[] = {
      {C::Auto, TZTKColorMode::RGB16, {32768, 16384, 0, 32768}},
      {C::Always8Bit, TZTKColorMode::RGB16, {255, Channel16To8[16384], 0, 255}},
      {C::Always16Bit, TZTKColorMode::RGB8, {32768, Channel8To16[128], 0, 32768}},
  };
  for (const auto& c : lanes) {
    TDocumentColorPickerColor color = TDocumentColorPickerColor::Create(c.Document);
    // The assigned type must match the mode the colour was created for.
    if (c.Document == TZTKColorMode::RGB16)
      color.Assign(TColorRGBA16{32768, 16384, 0, 32768});
    else
      color.Assign(TColorRGBA8{255, 128, 0, 255});
    EXPECT_EQ(InfoColorToDisplay(color, c.Mode), c.Lanes);
  }
}

TEST_F(InfoFrame, AGivenColourShowsWithoutADocumentAndATransparentPointShowsNothing) {
  Frame->UpdateColor(true, TColorRGB8{10, 20, 30});
  EXPECT_EQ(Color(), (QStringList{"30", "20", "10"}));
  // A point, unlike a given colour, needs a document to read from. Without one the earlier texts
  // are cleared and do not linger.
  Frame->UpdateColor(true, 5, 5);
  EXPECT_EQ(Color(), (QStringList{"", "", ""}));
  auto data = std::make_unique<TDocumentData>(QString(), 4, 4, 72, TZTKColorMode::RGB8, false, QString());
  // Alpha is 0 and there is no background beneath, so the point has no colour. It must show as
  // blank, not as three zeros.
  data->Layer().NewPixel(QStringLiteral("Layer 1"), 4, 4, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                         TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  Services->Documents->Add(std::make_shared<TRecordingDocument>(7, std::move(data)));
  Services->Messenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(-1, 7));
  Frame->UpdateColor(true, 1, 1);
  EXPECT_EQ(Color(), (QStringList{"", "", ""}));
}

TEST_F(InfoFrame, TheSettingsAreKeptInTheSessionByName) {
  // The rows run in order on one frame. The first sets both values and shows that lower-case names
  // are accepted. The next two hold an unknown name or a key in the wrong case, so the earlier
  // settings stay and loading still succeeds. The last changes both, which shows they were not
  // stuck.
  const struct {
    TSessionValues Stored;
    U Unit;
    C Mode;
  } cases[] = {
      {{{"Info.DisplayUnit", "inch"}, {"Info.ColorMode", "always16bit"}}, U::Inch, C::Always16Bit},
      {{{"Info.DisplayUnit", "Inches"}, {"Info.ColorMode", "16"}}, U::Inch, C::Always16Bit},
      {{{"info.displayunit", "Pixel"}}, U::Inch, C::Always16Bit},
      {{{"Info.DisplayUnit", "Millimeter"}, {"Info.ColorMode", "Auto"}}, U::Millimeter, C::Auto},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Frame->LoadSession(&c.Stored));
    EXPECT_EQ(Frame->DisplayUnit(), c.Unit);
    EXPECT_EQ(Frame->ColorMode(), c.Mode);
  }
  TSessionValues saved;
  ASSERT_TRUE(Frame->SaveSession(&saved));
  // Written under the full names, whatever spelling was loaded, and taken from the last row above.
  EXPECT_EQ(saved, (TSessionValues{{"Info.ColorMode", "Auto"}, {"Info.DisplayUnit", "Millimeter"}}));
  EXPECT_FALSE(Frame->LoadSession(nullptr));
  EXPECT_FALSE(Frame->SaveSession(nullptr));
}

} // namespace InfoFrameTests
