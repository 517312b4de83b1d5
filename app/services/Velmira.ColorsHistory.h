#pragma once
// The colour history: up to 17 colours, newest first, kept in section Colors of the session.
// Main thread.

#include "app/services/Velmira.HistoryItems.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ColorsHistory.h"

#include <memory>

using TColorsHistoryItems = THistoryItems<TColorRGB8, 17>;

class TColorsHistory : public IColorsHistory {
public:
  // Session keys are "History.1", "History.2" ... up to this number.
  static constexpr int32_t MaxSessionKey = 99999;

  using Inject = TInject<IMessenger>;

  explicit TColorsHistory(std::shared_ptr<IMessenger> messenger);

  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;
  int32_t ItemCount() override { return FItems.GetCount(); }
  TColorRGB8 GetItem(int32_t index) override { return FItems.GetItem(index); }
  // Sends TColorsHistoryChanged also when the colour was first already.
  void AddItem(TColorRGB8 value) override;

private:
  TColorsHistoryItems FItems;
  std::shared_ptr<IMessenger> FMessenger;
};

void RegisterColorsHistoryTypes();
