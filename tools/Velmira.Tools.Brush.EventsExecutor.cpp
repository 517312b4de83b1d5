/*
 * Gives replayed brush strokes their translated undo caption and history kind, and registers the
 * executor in the types registry under its class name.
 */
#include "tools/Velmira.Tools.Brush.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"

void TBrushToolEventsExecutor::SetupPaintSettings(TPaintCorePaintSettings& settings) {
  settings.UndoCaption = FLocalization->TranslateText(QStringLiteral("Brush tool"));
  settings.UndoKind = THistoryEntryKind::BrushTool;
}

void RegisterBrushToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TBrushToolEventsExecutor>(QStringLiteral("TBrushToolEventsExecutor"));
}
