/*
 * Drives the colour brush panel through its widgets and checks what reaches the variant, the
 * gradient library and the preview. The fixture builds the panel over fake services with two
 * gradients, so a test can act from either side: move a box and read the settings, or send a
 * message and read the box. Counted settings messages show that gradient choices leave the variant
 * alone. The last case announces from a second thread and has to serve the main thread while it
 * waits.
 */
#include "ui/panels/ColorBrushFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tests/ui/panels/BrushFrameUnit.PanelKit.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/panels/ColorBrushFrameUnit.BrushColorVariationHelper.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace ColorPanelTests {

using namespace BrushPanelKit;

const QUuid DawnID{QStringLiteral("{31111111-2222-4333-8444-555555555555}")};
const QUuid DuskID{QStringLiteral("{36666666-7777-4888-9999-AAAAAAAAAAAA}")};

class ColorBrushFrame : public testing::Test {
protected:
  // The library is filled before the panel is made, so the box already shows Dawn when a test
  // starts.
  ColorBrushFrame() {
    Gradients().Entries = {{DawnID, QStringLiteral("Dawn")}, {DuskID, QStringLiteral("Dusk")}};
    Gradients().Active = DawnID;
    // Make returns the base type, so ownership is released and taken over under the derived type.
    // The cast has no run-time check and relies on "Color" naming a TColorBrushFrame.
    Frame.reset(static_cast<TColorBrushFrame*>(Panels.Make(QStringLiteral("Color")).release()));
  }
  TFakeGradientLibrary& Gradients() { return *Panels.Kit.Services.Gradient; }
  QStringList Captions() const {
    QStringList texts;
    for (const char* name : {"BrushColorVariationALabel", "BrushColorVariationBLabel", "BrushColorVariationCLabel"})
      texts.append(Frame->findChild<QLabel*>(QString::fromLatin1(name))->text());
    return texts;
  }
  bool GradientRowEnabled() const {
    return Frame->findChild<QWidget*>(QStringLiteral("BrushGradientEdit"))->isEnabled() &&
           Frame->findChild<QWidget*>(QStringLiteral("BrushGradientLabel"))->isEnabled();
  }
  QComboBox* VariationBox() const { return Frame->findChild<QComboBox*>(QStringLiteral("BrushColorVariationBox")); }

  TPanelServices Panels;
  std::unique_ptr<TColorBrushFrame> Frame;
};

// The panel's own choice switches the captions and the gradient row at once.
TEST_F(ColorBrushFrame, TheVariationChosenInThePanelSwitchesCaptionsAndTheGradientRow) {
  const QStringList hsl{QStringLiteral("\u00B1 H:"), QStringLiteral("\u00B1 S:"), QStringLiteral("\u00B1 L:")};
  const QStringList rgb{QStringLiteral("\u00B1 R:"), QStringLiteral("\u00B1 G:"), QStringLiteral("\u00B1 B:")};
  EXPECT_EQ(Captions(), hsl);
  EXPECT_FALSE(GradientRowEnabled());
  // Neighbouring rows hold different indices because QComboBox signals a change only when the
  // index really moves. The final 0 proves that the way back restores the HSL captions.
  const struct {
    int Index;
    bool Gradient;
    const QStringList& Captions;
  } cases[] = {{3, true, rgb}, {1, false, rgb}, {2, false, rgb}, {3, true, rgb}, {0, false, hsl}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Index);
    VariationBox()->setCurrentIndex(c.Index);
    EXPECT_EQ(int(Panels.Kit.Variant->GetSettings().Color_Variation), c.Index);
    EXPECT_EQ(GradientRowEnabled(), c.Gradient);
    EXPECT_EQ(Captions(), c.Captions);
  }
  // QComboBox reports -1 when nothing is selected; that falls back to HSL.
  EXPECT_EQ(TBrushColorVariationHelper::IndexToVariation(-1), TPaintCoreColorVariation::HSL);
}

// The gradient is the library's: choosing one writes no variant; the active gradient's data
// redraws only the box's picture, another gradient's nothing.
TEST_F(ColorBrushFrame, TheGradientBoxFollowsTheLibrary) {
  TOVTPresetComboBox* box = Frame->GradientBox();
  EXPECT_EQ(box->Selected(), DawnID);
  const TPaintCoreBrushSettings settings = Panels.Kit.Variant->GetSettings();
  box->SetSelected(DuskID);
  EXPECT_EQ(Gradients().Active, DuskID);
  EXPECT_EQ(Panels.TakeMessages(), 0);
  EXPECT_TRUE(Panels.Kit.Variant->GetSettings() == settings);

  auto& preview = *Panels.Kit.PresetPreview;
  // Empties the record of earlier gradient drawings, so the next Take returns just what the
  // message below causes.
  preview.Take('G');
  Panels.Kit.Services.Messenger->SendMessage(this, TGradientItemChangedMessage(DuskID, TPresetItemChangedContent::Data));
  const auto redrawn = preview.Take('G');
  ASSERT_EQ(redrawn.size(), 1u);
  EXPECT_EQ(redrawn[0].ID, DuskID);
  // Drawn in the painter's colours, opaque, without flags.
  const TColorRGB8 foreground = Panels.Kit.Services.Colors->GetForegroundColor();
  // Packed as alpha, red, green, blue from the top byte down: R 1, G 2, B 3 would give 0xFF010203.
  EXPECT_EQ(redrawn[0].Settings.Color,
            0xFF000000u | uint32_t(foreground.R) << 16 | uint32_t(foreground.G) << 8 | foreground.B);
  EXPECT_TRUE(redrawn[0].Settings.Flags.IsEmpty());
  // Dusk became active above, so Dawn's new data concerns a picture the box does not show, and a
  // new name does not alter Dusk's picture.
  for (const auto& [id, content] : {std::pair{DawnID, TPresetItemChangedContent::Data},
                                    std::pair{DuskID, TPresetItemChangedContent::Name}}) {
    Panels.Kit.Services.Messenger->SendMessage(this, TGradientItemChangedMessage(id, content));
    EXPECT_TRUE(preview.Take('G').empty());
  }
  EXPECT_EQ(Panels.TakeMessages(), 0);
}

TEST_F(ColorBrushFrame, AnEmptyGradientLibraryLeavesTheBoxEmpty) {
  Gradients().Entries.clear();
  Gradients().Active = QUuid();
  Panels.Kit.Services.Messenger->SendMessage(this, TGradientLibraryActiveChangedMessage(QUuid()));
  EXPECT_EQ(Frame->GradientBox()->OnGetItemsCount(), 0);
  EXPECT_TRUE(Frame->GradientBox()->Selected().isNull());
}

// The style resets the list's preview colours, on the main thread, from whichever thread it
// was announced.
TEST_F(ColorBrushFrame, TheStyleResetsThePreviewColoursOnTheMainThread) {
  auto& settings = const_cast<TPreviewSettings&>(Frame->PresetPreviewSettings());
  // Both colours are moved off their defaults first; otherwise the wait below would end at once
  // and prove nothing.
  settings.Color = 0xFF123456u;
  settings.Fill = 0xFF654321u;
  std::atomic<bool> sent{false};
  std::thread sender([&] {
    Panels.Kit.Services.Messenger->SendMessage(this, TPreferencesEntryChangedMessage(TPreferencesEntry::Style));
    sent = true;
  });
  // The wait watches the colour itself, not the sent flag, because the reset needs the main thread
  // to be served.
  ServeMainThreadUntil([&] { return Frame->PresetPreviewSettings().Color == TPreviewSettings::DefaultColor; });
  // Joining first guarantees that the sender has set its flag before it is read.
  sender.join();
  EXPECT_TRUE(sent);
  EXPECT_EQ(Frame->PresetPreviewSettings().Fill, TPreviewSettings::DefaultFill);
}

} // namespace ColorPanelTests
