/*
 * Holds what palette commands share: the text form of the control size and the control's life from
 * Initialize to the destructor.
 */
#include "ui/palettes/custom/CustomFrameUnit.Command.h"

QString CommandControlSizeToString(TCommandControlSize size) {
  return size == TCommandControlSize::Big ? QStringLiteral("Big") : QStringLiteral("Default");
}

TCommandControlSize StringToCommandControlSize(const QString& text, TCommandControlSize defaultSize) {
  if (text.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
    return TCommandControlSize::Default;
  if (text.compare(QLatin1String("Big"), Qt::CaseInsensitive) == 0)
    return TCommandControlSize::Big;
  return defaultSize;
}

// The QPointer turns null if the control's parent deleted it first, so the control is not deleted
// twice.
TCustomFrameCommand::~TCustomFrameCommand() { delete FControl.data(); }

void TCustomFrameCommand::Initialize(TCommandControlSize size, const TCustomPaletteCommand& command) {
  FAction = command.Action;
  FValue = command.Value;
  FSize = size;
  // Comes last because CreateControl may read Value() and Size().
  FControl = CreateControl();
}

void TCustomFrameCommand::SetSize(TCommandControlSize size) {
  if (size == FSize)
    return;
  FSize = size;
  UpdateControl();
}
