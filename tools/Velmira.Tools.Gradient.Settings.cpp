/*
 * Converts the tool's three settings to session text and back. Both directions use the same key
 * constants, so what is saved is found again on loading. Each setting is read on its own, and one
 * unreadable text does not stop the others.
 */
#include "tools/Velmira.Tools.Gradient.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"

namespace {

const QString GradientOpacityKey = QStringLiteral("Gradient.Opacity");
const QString GradientReverseKey = QStringLiteral("Gradient.Reverse");
const QString GradientInteractiveKey = QStringLiteral("Gradient.Interactive");

}  // namespace

void TGradientToolSettings::LoadFromSession(const TSessionValues& values) {
  // The parser's limit of 100 makes the narrowing to uint8_t lossless.
  ReadSessionValue(values, GradientOpacityKey, [](const QString& text) { return SessionNumber(text, 100); },
                   [this](uint32_t v) { FOpacity = uint8_t(v); });
  ReadSessionValue(values, GradientReverseKey, SessionBoolean, [this](bool v) { FReverse = v; });
  ReadSessionValue(values, GradientInteractiveKey, SessionBoolean, [this](bool v) { FInteractive = v; });
}

void TGradientToolSettings::SaveToSession(TSessionValues& values) const {
  // The uint8_t is promoted to int here, so the text holds digits such as "75" and not a single
  // character.
  values[GradientOpacityKey] = QString::number(FOpacity);
  values[GradientReverseKey] = SessionBooleanText(FReverse);
  values[GradientInteractiveKey] = SessionBooleanText(FInteractive);
}
