#pragma once
// Replays recorded eraser strokes; one executor per playback request.

#include "core/Core.Container.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Eraser.EventsItem.h"
#include "tools/Velmira.Tools.Painting.EventsExecutor.h"

class TEraserToolEventsExecutor : public TPaintingToolEventsExecutor<TEraserToolEventsItem> {
public:
  using Inject =
      TInject<IDocuments, TPaintCore, IPreferences, IPaintPresets, ILocalization, IUserInteraction, IMessenger>;
  using TPaintingToolEventsExecutor::TPaintingToolEventsExecutor;

protected:
  void SetupPaintSettings(TPaintCorePaintSettings& settings) override;
};

// Registers the executor for IEventsExecutor, one per resolution.
void RegisterEraserToolEventsExecutorTypes();
