/*
 * Sets up the preset boxes of the option frames and gives the gradient box a picture of its own.
 * The general binding comes from BindPresetBox; the picture callback is then set on top and reads
 * the colours at each call.
 */
#include "ui/panels/ToolOptionsFrameUnit.PresetBoxes.h"

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/palettes/Velmira.Palettes.PresetPreview.h"

namespace {

uint32_t OpaqueFrameColor(TColorRGB8 color) {
  // Packs the channels as 0xAARRGGBB with full alpha: red 255, green 128, blue 0 gives 0xFFFF8000.
  return 0xFF000000u | (uint32_t(color.R) << 16) | (uint32_t(color.G) << 8) | uint32_t(color.B);
}

} // namespace

void SetupFramePresetBox(TOVTPresetComboBox& box, const TOVTImageList& images) {
  box.SetStyle(TOVTPresetViewStyle::List);
  box.SetButtonWidth(18);
  TOVTPresetComboBoxButtonInfo buttons;
  buttons.Visible = TOVTPresetComboBoxButtons{TOVTPresetComboBoxButton::Menu};
  buttons.Images = std::make_shared<const TOVTImageList>(images);
  buttons.SetIndex(TOVTPresetComboBoxButton::Menu, 16);
  box.SetButtons(buttons);
}

void BindFrameGradientBox(TOVTPresetComboBox& box, std::shared_ptr<IGradientLibrary> library,
                          const TPresetBoxServices& services, std::shared_ptr<IColors> colors,
                          void (*logCreate)(int32_t index), void (*logUpdate)(const QString& id), int32_t& updateCount,
                          const TPreviewSettings& previewSettings, std::function<void(const QUuid&)> activated) {
  BindPresetBox(box, std::move(library),
                {TPresetManagerSelector::Gradient, &IPresetPreview::GetGradientPreview, logCreate, logUpdate},
                services, updateCount, previewSettings, std::move(activated));
  // Set after BindPresetBox so that this callback is the one in force. It holds the box as a plain
  // pointer, which is enough because the box itself stores the callback, and shares ownership of
  // the colours.
  box.OnGetPreview = [control = &box, preview = services.Preview, colors = std::move(colors)](QWidget*, QSizeF size) {
    if (!preview)
      return QImage();
    TPreviewSettings settings = TPreviewSettings::Create(RoundedPresetSize(size), TPreviewFlags{TPreviewFlag::NoCache});
    // Without a colours service the settings keep the colours they were created with.
    if (colors) {
      settings.Color = OpaqueFrameColor(colors->GetForegroundColor());
      settings.Fill = OpaqueFrameColor(colors->GetBackgroundColor());
    }
    return PresetPreviewImage(preview->GetGradientPreview(control->Selected(), settings));
  };
}
