/*
 * Shows the stamp library's active stamp in a preset box, copies that stamp's size into the brush
 * on request and edits the stamp's expression through bound rows. The choice of stamp lives in the
 * library, so a refresh reads it from there, while the size goes into the brush settings through
 * Write. Library and preference messages pass through Synchronize before they touch controls or
 * preview colours. FUpdateCount, which comes from the base frame, keeps a refresh apart from a
 * user's edit.
 */
#include "ui/panels/ImagestampBrushFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

#include <QHBoxLayout>

#include <algorithm>

using TImagestampBrushFrameLog = TLog<TImagestampBrushFrame>;

namespace {

// The Size panel's range of the brush size.
constexpr int ImagestampSizeMin = 1;
// The upper bound also keeps the cast to uint16_t in the reset handler lossless.
constexpr int ImagestampSizeMax = 999;

} // namespace

TImagestampBrushFrame::TImagestampBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TImagestampBrushFrame"), container, parent) {
  // The library is optional: without it the pointer stays null, the box is given a null id and the
  // reset button does nothing.
  FImagestampLibrary =
      container.HasService<IImagestampLibrary>() ? container.Resolve<IImagestampLibrary>() : nullptr;
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  // The stamp is the library's: the row is placed, not bound.
  auto* stampLayout = new QWidget;
  auto* stamp = new QHBoxLayout(stampLayout);
  stamp->setContentsMargins(0, 0, 0, 0);
  FImagestampBox = new TOVTPresetComboBox(stampLayout);
  FImagestampBox->setObjectName(QStringLiteral("BrushImagestampBox"));
  SetupPresetBox(*FImagestampBox);
  stamp->addWidget(FImagestampBox, 1);
  auto* resetSize = new TOVTTransparentSpeedButton(stampLayout);
  resetSize->setObjectName(QStringLiteral("BrushImagestampResetSizeBtn"));
  resetSize->setProperty("imageIndex", 69);
  resetSize->setIcon(ButtonImages().Icon(69));
  stamp->addWidget(resetSize);
  // UpdateEnabledControls finds this row by the prefix "BrushImagestamp", so the name has to
  // change in both places.
  AddControlRow(QStringLiteral("Imagestamp:"), QStringLiteral("BrushImagestamp"), stampLayout,
                {QStringLiteral("BrushImagestampLayout"), TBrushFieldWidth::List, 0, 0, 0,
                 QStringLiteral("BrushImagestamp"), F::Imagestamp, nullptr, nullptr});
  BindPresetBox(*FImagestampBox, FImagestampLibrary,
                {TPresetManagerSelector::Imagestamp, &IPresetPreview::GetImagestampPreview,
                 [](int32_t index) { TImagestampBrushFrameLog::Error("Invalid create imagestamp index %d", index); },
                 [](const QString& id) { TImagestampBrushFrameLog::Error("Invalid update imagestamp %s", id); }},
                PresetBoxServices(), FUpdateCount, FPresetPreviewSettings);
  connect(resetSize, &QAbstractButton::clicked, this, &TImagestampBrushFrame::BrushImagestampResetSizeBtnClick);
  AddSeparator(QStringLiteral("Separator1"));
  AddExpressionRows(QStringLiteral("BrushExpressionImagestamp"), &S::ImageStamp_Controller,
                    &S::ImageStamp_ControllerInvert, F::ImagestampExpression);
  Initialize();
  // Subscribed last, so that a message arriving at once finds the box and the library pointer
  // already set.
  SubscribeMessages(FLibrarySubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { LibraryMessage(message); },
                    {MessageClassOf<TImagestampLibraryActiveChangedMessage>(),
                     MessageClassOf<TPreferencesEntryChangedMessage>()});
}

// The message handler captures this, so the subscription has to end while the members still exist.
TImagestampBrushFrame::~TImagestampBrushFrame() { UnsubscribeMessages(FLibrarySubscriptions, *FMessenger); }

// Ignores the settings, because the active stamp is not part of the brush variant.
void TImagestampBrushFrame::UpdateOtherControls(const TPaintCoreBrushSettings&) {
  FImagestampBox->SetSelected(FImagestampLibrary ? FImagestampLibrary->GetActiveItem() : QUuid());
}

// The expression rows need both features: a brush type that reports ImagestampExpression without
// Imagestamp still has them disabled.
void TImagestampBrushFrame::UpdateEnabledControls(const TPaintCoreBrushSettings& settings) {
  const TPaintCoreFeatures features = FBrushTypeHelper->GetFeatures(settings);
  const bool stamp = features.Contains(TPaintCoreFeature::Imagestamp);
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushImagestamp"), Grid(), stamp);
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushExpressionImagestamp"), Grid(),
                                           stamp && features.Contains(TPaintCoreFeature::ImagestampExpression));
}

void TImagestampBrushFrame::BrushImagestampResetSizeBtnClick() {
  // A click that arrives during a refresh is dropped, as its target settings may be half shown.
  if (FUpdateCount > 0 || !FImagestampLibrary)
    return;
  // The shared pointer keeps the stamp's data alive while it is measured, even if the library
  // switches stamps meanwhile.
  const std::shared_ptr<const TPaintCoreImagestamp> data = FImagestampLibrary->GetActiveItemData();
  if (!data)
    return;
  // A segment of 300 by 120 gives size 300, one of 1500 by 40 gives 999, and an empty one gives 1.
  const TSize segment = data->SegmentSize();
  // A stamp larger than any brush gives the largest size, never a wrapped one.
  const int size = int(std::clamp<int64_t>(std::max(segment.cx, segment.cy), ImagestampSizeMin, ImagestampSizeMax));
  Write([size](TPaintCoreBrushSettings& settings) { settings.Size_Size = uint16_t(size); });
}

void TImagestampBrushFrame::LibraryMessage(const TMessageBase& message) {
  if (const auto* entry = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message)) {
    // The preview request is read on the main thread, so it is reset there.
    if (entry->Value() == TPreferencesEntry::Style)
      Synchronize([this] { FPresetPreviewSettings.SetDefaultColors(); });
    // Leaves for the other preference entries too, so a preference change does not reload the
    // controls.
    return;
  }
  // The count is tested inside the synchronized call, where the refresh would happen, and not when
  // the message arrives. A change reported in the middle of a refresh therefore does not start a
  // second one.
  Synchronize([this] {
    if (FUpdateCount == 0)
      UpdateControls();
  });
}
