/*
 * Adds the stamp's share to the common replay of painting strokes: the undo caption and kind, and
 * the clone positions taken from the recorded item.
 */
#include "tools/Velmira.Tools.Stamp.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"

void TStampToolEventsExecutor::SetupPaintSettings(TPaintCorePaintSettings& settings) {
  settings.UndoCaption = FLocalization->TranslateText(QStringLiteral("Stamp tool"));
  settings.UndoKind = THistoryEntryKind::StampTool;
}

void TStampToolEventsExecutor::SetupItemPaintSettings(TPaintCorePaintSettings& settings,
                                                      const TPaintingToolEventsItem& item) {
  // The hook receives the base item type; an item of another type leaves the clone positions in
  // the settings as they were.
  if (const auto* stamp = dynamic_cast<const TStampToolEventsItem*>(&item)) {
    settings.CloneSource = stamp->CloneSource();
    settings.CloneDestination = stamp->CloneDestination();
  }
}

void RegisterStampToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TStampToolEventsExecutor>(QStringLiteral("TStampToolEventsExecutor"));
}
