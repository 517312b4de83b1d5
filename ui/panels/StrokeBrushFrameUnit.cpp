/*
 * Builds the Stroke panel's rows and binds each to a field of the brush settings or of the
 * variant's input. The base frame handles the rows, while this class fills the merge mode list and
 * decides whether smoothing can be edited. That decision combines the brush type with a
 * preference, so a preferences message triggers a refresh of its own beside the base frame's
 * updates.
 */
#include "ui/panels/StrokeBrushFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/StrokeBrushFrameUnit.BrushStrokeAttributeHelper.h"

TStrokeBrushFrame::TStrokeBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TStrokeBrushFrame"), container, parent) {
  // InitControls uses this helper and the merge mode box, so both must be set before Initialize is
  // called below.
  FBrushStrokeAttributeHelper = container.Resolve<TBrushStrokeAttributeHelper>();
  // Optional service: without it the pointer stays null and SmoothingEnabled goes by the brush
  // type alone.
  FPreferences = container.HasService<IPreferences>() ? container.Resolve<IPreferences>() : nullptr;
  using S = TPaintCoreBrushSettings;
  using I = TBrushVariantInput;
  using F = TPaintCoreFeature;
  AddEditRow(QStringLiteral("Smoothing:"), QStringLiteral("BrushSmoothing"), QStringLiteral("%"),
             BrushInputU8Row(QStringLiteral("BrushSmoothingEdit"), &I::Smoothing, 0, 100, 100));
  AddSeparator(QStringLiteral("Separator1"));
  FMergeModeBox = AddComboRow(
      QStringLiteral("Merge Mode:"), QStringLiteral("BrushMergeMode"),
      {QStringLiteral("BrushMergeModeBox"), TBrushFieldWidth::List, 0, 0, 0, QStringLiteral("BrushMerge"),
       F::StrokeAttribute,
       [](const S& settings) { return TBrushStrokeAttributeHelper::AttributeToIndex(settings.Stroke_Attribute); },
       [](S& settings, int index) { settings.Stroke_Attribute = TBrushStrokeAttributeHelper::IndexToAttribute(index); }});
  AddEditRow(QStringLiteral("Merge Opacity:"), QStringLiteral("BrushMergeOpacity"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushMergeOpacityEdit"), &S::Stroke_Opacity, 1, 100, 100,
                        QStringLiteral("BrushMerge"), F::StrokeAttribute));
  AddExpressionRows(QStringLiteral("BrushExpressionMergeOpacity"), &S::Stroke_OpacityController,
                    &S::Stroke_OpacityControllerInvert, F::StrokeAttributeExpression);
  // Called from this constructor rather than the base's, because only here do virtual calls reach
  // the overrides of this class.
  Initialize();
  // The preference switches the smoothing row at once, even while the panel writes.
  SubscribeMessages(FPreferencesSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase&) { Synchronize([this] { UpdateControls(); }); },
                    {MessageClassOf<TPreferencesChangedMessage>()});
}

// The handler captures this, so it must be gone before the frame is.
TStrokeBrushFrame::~TStrokeBrushFrame() { UnsubscribeMessages(FPreferencesSubscriptions, *FMessenger); }

void TStrokeBrushFrame::InitControls() { FBrushStrokeAttributeHelper->InitControl(FMergeModeBox); }

bool TStrokeBrushFrame::SmoothingEnabled(TPaintCoreType type) const {
  bool allowed = true;
  if (FPreferences) {
    const TVariantValue value = FPreferences->GetValue(TPreferencesEntry::BrushSmoothing);
    // Only a stored boolean false forbids smoothing; a value of another kind leaves it allowed.
    if (value.IsBoolean())
      allowed = value.AsBoolean();
  }
  return allowed && TBrushTypeHelper::SupportsSmoothingInput(type);
}

void TStrokeBrushFrame::UpdateEnabledControls(const TPaintCoreBrushSettings& settings) {
  // The base goes first, so that the smoothing state set afterwards is the one that stays.
  TBrushEntryFrame::UpdateEnabledControls(settings);
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushSmoothing"), Grid(),
                                           SmoothingEnabled(settings.General_BrushType));
}
