#pragma once
// The brush variants the painter used last, newest first.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QUuid>

#include <cstdint>

class IBrushHistory {
public:
  virtual ~IBrushHistory() = default;
  // Keys "BrushVariant.History.1" ... with braced identifiers; only variants the brush
  // library knows are kept.
  virtual bool LoadSession(const TSessionValues& values) = 0;
  virtual bool SaveSession(TSessionValues& values) = 0;
  virtual int32_t ItemCount() = 0;
  // Raises EArgumentOutOfRange for an index outside 0 .. ItemCount - 1.
  virtual QUuid GetItem(int32_t index) = 0;
  virtual void AddItem(const QUuid& value) = 0;
  virtual void RemoveItem(const QUuid& value) = 0;
};
