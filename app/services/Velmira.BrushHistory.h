#pragma once
// The brush history: up to 6 brush variants, newest first, kept in section Presets of the
// session. Only variants the brush library knows are loaded. Main thread.

#include "app/services/Velmira.HistoryItems.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushHistory.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"

#include <memory>

using TBrushHistoryItems = THistoryItems<QUuid, 6>;

class TBrushHistory : public IBrushHistory {
public:
  static constexpr int32_t MaxSessionKey = 99999;
  // The history of a session that holds none the library knows.
  static const QUuid DefaultVariant;

  using Inject = TInject<IBrushLibrary>;

  explicit TBrushHistory(std::shared_ptr<IBrushLibrary> brushLibrary);

  // A value that is no identifier ends the loading with false; the entries read so far stay
  // and the default is not applied.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;
  int32_t ItemCount() override { return FItems.GetCount(); }
  QUuid GetItem(int32_t index) override { return FItems.GetItem(index); }
  void AddItem(const QUuid& value) override { FItems.Insert(value); }
  void RemoveItem(const QUuid& value) override { FItems.Remove(value); }

private:
  TBrushHistoryItems FItems;
  std::shared_ptr<IBrushLibrary> FBrushLibrary;
};

void RegisterBrushHistoryTypes();
