#pragma once
// The colours the painter used last, newest first.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class IColorsHistory {
public:
  virtual ~IColorsHistory() = default;
  // Keys "History.1", "History.2" ... with RRGGBB values.
  virtual bool LoadSession(const TSessionValues& values) = 0;
  virtual bool SaveSession(TSessionValues& values) = 0;
  virtual int32_t ItemCount() = 0;
  // Raises EArgumentOutOfRange for an index outside 0 .. ItemCount - 1.
  virtual TColorRGB8 GetItem(int32_t index) = 0;
  // Puts the colour first and sends TColorsHistoryChanged.
  virtual void AddItem(TColorRGB8 value) = 0;
};

class TColorsHistoryChanged : public TNotifyMessage {};
