/*
 * Gives replayed eraser strokes the same undo caption and history kind that
 * TEraserToolPaintSettings gives live ones, and registers the executor for playback.
 */
#include "tools/Velmira.Tools.Eraser.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"

void TEraserToolEventsExecutor::SetupPaintSettings(TPaintCorePaintSettings& settings) {
  settings.UndoCaption = FLocalization->TranslateText(QStringLiteral("Eraser tool"));
  settings.UndoKind = THistoryEntryKind::EraserTool;
}

void RegisterEraserToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TEraserToolEventsExecutor>(QStringLiteral("TEraserToolEventsExecutor"));
}
