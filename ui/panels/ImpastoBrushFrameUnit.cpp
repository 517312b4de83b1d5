/*
 * Builds the impasto rows, binds them to brush settings and decides which of them can be used.
 * That decision combines the features of the brush type with the current "Draw To:" value. A full
 * refresh enters through UpdateEnabledControls and the panel's own edits through
 * OwnSettingsChanged; both end in UpdateImpastoRows, so the rule is kept in one place. Rows are
 * addressed by name prefix, which ties the names given in the constructor to those in the enabling
 * code.
 */
#include "ui/panels/ImpastoBrushFrameUnit.h"

#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/ImpastoBrushFrameUnit.BrushImpastoHelper.h"

TImpastoBrushFrame::TImpastoBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TImpastoBrushFrame"), container, parent) {
  // InitControls uses the helper without a null check, so it is resolved before the rows are built
  // and Initialize runs.
  FBrushImpastoHelper = container.Resolve<TBrushImpastoHelper>();
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  using H = TBrushImpastoHelper;
  // Both directions go through the helper's conversions: row 2 is stored as ordinal 2, while row
  // -1, no selection, is stored as Color.
  FDrawToBox = AddComboRow(QStringLiteral("Draw To:"), QStringLiteral("BrushDrawTo"),
                           {QStringLiteral("BrushDrawToBox"), TBrushFieldWidth::List, 0, 0, 0,
                            QStringLiteral("BrushDrawTo"), F::Impasto,
                            [](const S& settings) { return H::DrawToToIndex(settings.Impasto_DrawTo); },
                            [](S& settings, int index) { settings.Impasto_DrawTo = H::IndexToDrawTo(index); }});
  FMethodBox = AddComboRow(QStringLiteral("Method:"), QStringLiteral("BrushImpastoMethod"),
                           {QStringLiteral("BrushImpastoMethodBox"), TBrushFieldWidth::List, 0, 0, 0,
                            QStringLiteral("BrushImpastoMethod"), F::ImpastoMethod,
                            [](const S& settings) { return H::MethodToIndex(settings.Impasto_Method); },
                            [](S& settings, int index) { settings.Impasto_Method = H::IndexToMethod(index); }});
  // Shares the prefix "BrushImpastoMethod" with the method box, so one step in UpdateImpastoRows
  // switches both.
  AddCheckRow(QStringLiteral("Invert"), BrushBoolRow(QStringLiteral("BrushImpastoMethodInvertBox"), &S::Impasto_Invert,
                                                     QStringLiteral("BrushImpastoMethod"), F::ImpastoMethod));
  AddSeparator(QStringLiteral("Separator1"));
  AddEditRow(QStringLiteral("Depth:"), QStringLiteral("BrushImpastoDepth"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushImpastoDepthEdit"), &S::Impasto_Depth, 0, 100, 100,
                        QStringLiteral("BrushImpastoDepth"), F::ImpastoDepth));
  AddExpressionRows(QStringLiteral("BrushExpressionImpastoDepth"), &S::Impasto_DepthController,
                    &S::Impasto_DepthControllerInvert, F::ImpastoExpression);
  AddSeparator(QStringLiteral("Separator2"));
  AddEditRow(QStringLiteral("Smoothing:"), QStringLiteral("BrushImpastoSmooth"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushImpastoSmoothEdit"), &S::Impasto_Smooth, 0, 100, 100,
                        QStringLiteral("BrushImpastoSmooth"), F::Smooth));
  // The smoothing expression follows Smooth, as the smoothing row does.
  AddExpressionRows(QStringLiteral("BrushExpressionImpastoSmooth"), &S::Impasto_SmoothController,
                    &S::Impasto_SmoothControllerInvert, F::Smooth);
  // Comes after the last row, so that the whole grid and both combo boxes exist when it runs.
  Initialize();
}

// The boxes come out of the constructor without texts, and a combo box cannot select an index
// before it has that row.
void TImpastoBrushFrame::InitControls() {
  FBrushImpastoHelper->InitDrawToControl(FDrawToBox);
  FBrushImpastoHelper->InitMethodControl(FMethodBox);
}

void TImpastoBrushFrame::UpdateEnabledControls(const TPaintCoreBrushSettings& settings) {
  const TPaintCoreFeatures features = FBrushTypeHelper->GetFeatures(settings);
  // "Draw To:" depends on the Impasto feature alone. If it followed the rows below, choosing Color
  // would disable the very box needed to leave Color again.
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushDrawTo"), Grid(),
                                           features.Contains(TPaintCoreFeature::Impasto));
  UpdateImpastoRows(settings, features);
}

void TImpastoBrushFrame::UpdateImpastoRows(const TPaintCoreBrushSettings& settings,
                                           const TPaintCoreFeatures& features) {
  using F = TPaintCoreFeature;
  // With Color, active is false and the six steps all disable their rows. With Depth on a brush
  // type that has Impasto and ImpastoDepth but not Smooth, the depth row is enabled and the
  // smoothing row stays disabled.
  const bool active = settings.Impasto_DrawTo != TPaintCoreImpastoDrawTo::Color && features.Contains(F::Impasto);
  // The first step covers every row the later ones set again, each by its own feature.
  const struct {
    const char* Prefix;
    bool Enabled;
  } steps[] = {
      {"BrushImpasto", active},
      {"BrushImpastoMethod", active && features.Contains(F::ImpastoMethod)},
      {"BrushImpastoDepth", active && features.Contains(F::ImpastoDepth)},
      {"BrushExpressionImpastoDepth", active && features.Contains(F::ImpastoExpression)},
      {"BrushImpastoSmooth", active && features.Contains(F::Smooth)},
      {"BrushExpressionImpastoSmooth", active && features.Contains(F::Smooth)},
  };
  // The order of the table counts: were "BrushImpasto" applied last, it would enable the depth row
  // even for a brush type without ImpastoDepth.
  for (const auto& step : steps)
    TBrushSettingsHelper::SetControlsEnabled(QString::fromLatin1(step.Prefix), Grid(), step.Enabled);
}

// Takes the features from the changed settings and leaves the "Draw To:" row alone, since its
// state does not depend on the value chosen in it.
void TImpastoBrushFrame::OwnSettingsChanged(const TPaintCoreBrushSettings& settings) {
  UpdateImpastoRows(settings, FBrushTypeHelper->GetFeatures(settings));
}
