/*
 * Builds the colour variability rows of the brush palette and adds a gradient box that shows the
 * gradient library's active item instead of a settings field. Settings reach the controls through
 * UpdateOtherControls and, after the panel's own edits, through OwnSettingsChanged; both end in
 * UpdateVariation, which switches the channel captions and the gradient row. LibraryMessage brings
 * in gradient and style changes from outside and hands the work to the main thread. FUpdateCount
 * makes the gradient refreshes skip changes that arrive while the panel itself is updating.
 */
#include "ui/panels/ColorBrushFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/palettes/Velmira.Palettes.PresetPreview.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/ColorBrushFrameUnit.BrushColorVariationHelper.h"

#include <QLabel>

using TColorBrushFrameLog = TLog<TColorBrushFrame>;

namespace {

// Packs the channels as 0xAARRGGBB with full alpha: R 255, G 128, B 0 gives 0xFFFF8000. Each
// channel is widened before its shift, so the arithmetic stays unsigned.
uint32_t OpaqueColor(TColorRGB8 color) {
  return 0xFF000000u | (uint32_t(color.R) << 16) | (uint32_t(color.G) << 8) | uint32_t(color.B);
}

} // namespace

TColorBrushFrame::TColorBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TColorBrushFrame"), container, parent) {
  FBrushColorVariationHelper = container.Resolve<TBrushColorVariationHelper>();
  // Gradient library and colour service are optional and stay null when not registered, so the
  // calls made through them below test the pointer first.
  FGradientLibrary = container.HasService<IGradientLibrary>() ? container.Resolve<IGradientLibrary>() : nullptr;
  FColors = container.HasService<IColors>() ? container.Resolve<IColors>() : nullptr;
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  const QString prefix = QStringLiteral("BrushColorVariation");
  FVariationBox = AddComboRow(
      QStringLiteral("Color Variability:"), prefix,
      {QStringLiteral("BrushColorVariationBox"), TBrushFieldWidth::List, 0, 0, 0, prefix, F::ColorVariation,
       [](const S& settings) { return TBrushColorVariationHelper::VariationToIndex(settings.Color_Variation); },
       [](S& settings, int index) { settings.Color_Variation = TBrushColorVariationHelper::IndexToVariation(index); }});
  // The three edits start with the H, S and L captions because FActiveVariation starts as HSL;
  // UpdateVariation rewrites them only when the variation differs from that field.
  AddEditRow(QStringLiteral("\u00B1 H:"), QStringLiteral("BrushColorVariationA"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushColorVariationAEdit"), &S::Color_VariationA, 0, 100, 100, prefix,
                        F::ColorVariation));
  AddEditRow(QStringLiteral("\u00B1 S:"), QStringLiteral("BrushColorVariationB"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushColorVariationBEdit"), &S::Color_VariationB, 0, 100, 100, prefix,
                        F::ColorVariation));
  AddEditRow(QStringLiteral("\u00B1 L:"), QStringLiteral("BrushColorVariationC"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushColorVariationCEdit"), &S::Color_VariationC, 0, 100, 100, prefix,
                        F::ColorVariation));
  AddSeparator(QStringLiteral("Separator1"));
  // The gradient is the library's, not the variant's: placed, not bound, and enabled by the
  // variation alone.
  FGradientBox = new TOVTPresetComboBox;
  SetupPresetBox(*FGradientBox);
  AddControlRow(QStringLiteral("Gradient:"), QStringLiteral("BrushGradient"), FGradientBox,
                {QStringLiteral("BrushGradientEdit"), TBrushFieldWidth::List, 0, 0, 0, QString(), F::ColorVariation,
                 nullptr, nullptr});
  BindPresetBox(*FGradientBox, FGradientLibrary,
                {TPresetManagerSelector::Gradient, &IPresetPreview::GetGradientPreview,
                 [](int32_t index) { TColorBrushFrameLog::Error("Invalid create gradient index %d", index); },
                 [](const QString& id) { TColorBrushFrameLog::Error("Invalid update gradient %s", id); }},
                PresetBoxServices(), FUpdateCount, FPresetPreviewSettings);
  FGradientBox->OnGetPreview = [this](QWidget*, QSizeF size) { return GradientPreview(size); };
  // Must match the initial HSL as well: for a first variant in HSL, UpdateVariation returns early
  // and would not disable the gradient row.
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushGradient"), Grid(), false);
  AddSeparator(QStringLiteral("Separator2"));
  AddCheckRow(QStringLiteral("Legacy Color Variability"),
              BrushBoolRow(QStringLiteral("BrushColorVariationLegacyBox"), &S::Color_VariationLegacy, prefix,
                           F::ColorVariation));
  // UpdateOtherControls uses FGradientBox without a null test, so the box has to exist before the
  // frame is initialized and refreshed.
  Initialize();
  SubscribeMessages(FLibrarySubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { LibraryMessage(message); },
                    {MessageClassOf<TGradientItemChangedMessage>(), MessageClassOf<TGradientLibraryActiveChangedMessage>(),
                     MessageClassOf<TPreferencesEntryChangedMessage>()});
}

// Ends the subscription whose handler captures this frame, before the members it uses are
// destroyed.
TColorBrushFrame::~TColorBrushFrame() { UnsubscribeMessages(FLibrarySubscriptions, *FMessenger); }

void TColorBrushFrame::InitControls() { FBrushColorVariationHelper->InitControl(FVariationBox); }

void TColorBrushFrame::UpdateOtherControls(const TPaintCoreBrushSettings& settings) {
  // The selection comes from the library and not from the settings passed in; without a library
  // the null id is selected.
  FGradientBox->SetSelected(FGradientLibrary ? FGradientLibrary->GetActiveItem() : QUuid());
  UpdateVariation(settings);
}

void TColorBrushFrame::UpdateVariation(const TPaintCoreBrushSettings& settings) {
  // FActiveVariation remembers what the captions and the gradient row show now, so edits to other
  // settings cost no relabelling.
  if (settings.Color_Variation == FActiveVariation)
    return;
  FActiveVariation = settings.Color_Variation;
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushGradient"), Grid(),
                                           FActiveVariation == TPaintCoreColorVariation::Gradient);
  const bool hsl = FActiveVariation == TPaintCoreColorVariation::HSL;
  // Every variation but HSL takes the R, G, B captions. Going from HSL to Gradient, for example,
  // enables the gradient row and turns "± H:" into "± R:"; going on to RGB disables the row and
  // leaves the texts the same.
  const struct {
    const char* Label;
    const char* Hsl;
    const char* Rgb;
  } captions[] = {{"BrushColorVariationALabel", "\u00B1 H:", "\u00B1 R:"},
                  {"BrushColorVariationBLabel", "\u00B1 S:", "\u00B1 G:"},
                  {"BrushColorVariationCLabel", "\u00B1 L:", "\u00B1 B:"}};
  // Labels are found by object name, and one that is not found is skipped. The captions go through
  // fromUtf8 because the plus-minus sign is not ASCII, unlike the names.
  for (const auto& caption : captions)
    if (auto* label = Grid()->findChild<QLabel*>(QString::fromLatin1(caption.Label)))
      label->setText(_(QString::fromUtf8(hsl ? caption.Hsl : caption.Rgb)));
}

void TColorBrushFrame::OwnSettingsChanged(const TPaintCoreBrushSettings& settings) {
  UpdateVariation(settings);
}

QImage TColorBrushFrame::GradientPreview(QSizeF size) const {
  const TPresetBoxServices& services = PresetBoxServices();
  // Without a preview service the result is a null image.
  if (!services.Preview)
    return QImage();
  TPreviewSettings settings = TPreviewSettings::Create(RoundedPresetSize(size), TPreviewFlags());
  // The request is built anew for each picture, so it takes the foreground and background colours
  // current at that moment; without a colour service it keeps the colours that Create gave it.
  if (FColors) {
    settings.Color = OpaqueColor(FColors->GetForegroundColor());
    settings.Fill = OpaqueColor(FColors->GetBackgroundColor());
  }
  return PresetPreviewImage(services.Preview->GetGradientPreview(FGradientBox->Selected(), settings));
}

// Sorts the three subscribed message classes. A preferences message about an entry other than
// Style ends in the first branch and so never causes the full refresh of the last one.
void TColorBrushFrame::LibraryMessage(const TMessageBase& message) {
  if (const auto* entry = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message)) {
    // The preview request is read on the main thread, so it is reset there.
    if (entry->Value() == TPreferencesEntry::Style)
      Synchronize([this] { FPresetPreviewSettings.SetDefaultColors(); });
  } else if (const auto* item = dynamic_cast<const TGradientItemChangedMessage*>(&message)) {
    // Id and content are copied out first, so the synchronized lambda does not refer to the
    // message.
    const QUuid id = item->ValueA();
    const TPresetItemChangedContent content = item->ValueB();
    Synchronize([this, id, content] {
      // Redraws the closed box only when the data of the active gradient changed; an edit to
      // another gradient does not affect the picture shown.
      if (FUpdateCount == 0 && content == TPresetItemChangedContent::Data && FGradientLibrary &&
          id == FGradientLibrary->GetActiveItem())
        FGradientBox->UpdatePreview();
    });
  } else {
    // Only the change of the active gradient is left for this branch, and it rereads all controls
    // so that the box selects the new item.
    Synchronize([this] {
      if (FUpdateCount == 0)
        UpdateControls();
    });
  }
}
