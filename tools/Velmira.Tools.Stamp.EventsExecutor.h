#pragma once
// Replays recorded stamp strokes; one executor per playback request. The clone document is
// the active document.

#include "core/Core.Container.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Painting.EventsExecutor.h"
#include "tools/Velmira.Tools.Stamp.EventsItem.h"

class TStampToolEventsExecutor : public TPaintingToolEventsExecutor<TStampToolEventsItem> {
public:
  using Inject =
      TInject<IDocuments, TPaintCore, IPreferences, IPaintPresets, ILocalization, IUserInteraction, IMessenger>;
  using TPaintingToolEventsExecutor::TPaintingToolEventsExecutor;

protected:
  void SetupPaintSettings(TPaintCorePaintSettings& settings) override;
  // The recorded clone source and destination.
  void SetupItemPaintSettings(TPaintCorePaintSettings& settings, const TPaintingToolEventsItem& item) override;
};

// Registers the executor for IEventsExecutor, one per resolution.
void RegisterStampToolEventsExecutorTypes();
