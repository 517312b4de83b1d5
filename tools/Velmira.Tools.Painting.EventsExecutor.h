#pragma once
// Replays a recorded stroke of a painting tool during playback, on the player's thread: paint
// settings are rebuilt from the item (presets looked up by their recorded identities, else the
// active ones with a warning) and the points go to the engine as a live stroke would. The
// interface is blocked meanwhile and restored on every path. The item joins the active
// document's recording only when its stroke was painted; otherwise the player keeps it.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "tools/Velmira.Tools.Painting.EventsItem.h"

#include <memory>

class TPaintCore;
class TPaintingToolRepainter;

class TPaintingToolEventsExecutorBase : public IEventsExecutor {
public:
  TPaintingToolEventsExecutorBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<TPaintCore> paintCore,
                                  std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPaintPresets> presets,
                                  std::shared_ptr<ILocalization> localization,
                                  std::shared_ptr<IUserInteraction> userInteraction,
                                  std::shared_ptr<IMessenger> messenger);
  ~TPaintingToolEventsExecutorBase() override;

  TEventsExecutorOptions GetOptions() override { return {}; }
  // False, with a warning, for an item of an unregistered class.
  bool Execute(const std::shared_ptr<TEventsItem>& item) override;

  // The settings of the recorded stroke on document, whose data must be set.
  TPaintCorePaintSettings GetReplayPaintSettings(const TPaintingToolEventsItem& item,
                                                 const std::shared_ptr<IDocument>& document);

protected:
  // The tool's own settings: its undo caption and kind.
  virtual void SetupPaintSettings(TPaintCorePaintSettings& settings) = 0;
  // What a tool's item keeps beyond the shared record; nothing here.
  virtual void SetupItemPaintSettings(TPaintCorePaintSettings& settings, const TPaintingToolEventsItem& item) {
    (void)settings;
    (void)item;
  }

  std::shared_ptr<ILocalization> FLocalization;

private:
  // False for fewer than two points, without an active document or when the engine refused the
  // stroke; the recorded stop point is not painted, as in a live stroke.
  bool ReplayStroke(const std::shared_ptr<TEventsItem>& item, const TPaintingToolEventsItem& stroke);

  std::unique_ptr<TPaintingToolRepainter> FRepainter;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<TPaintCore> FPaintCore;
  std::shared_ptr<IPaintPresets> FPresets;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IMessenger> FMessenger;
};

template <class T>
class TPaintingToolEventsExecutor : public TPaintingToolEventsExecutorBase {
public:
  using TPaintingToolEventsExecutorBase::TPaintingToolEventsExecutorBase;
  bool CanExecute(TEventsItem& item) override { return dynamic_cast<T*>(&item) != nullptr; }
};
