#pragma once
// The zoom tool's direction, kept in the session as "Zoom.Direction" by its value name.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"

class TZoomToolSettings {
public:
  TZoomToolDirection GetDirection() const { return FDirection; }
  void SetDirection(TZoomToolDirection value) { FDirection = value; }

  // An absent key, an empty text or an unknown name leaves the direction as it is.
  void LoadFromSession(const TSessionValues& values);
  void SaveToSession(TSessionValues& values) const;

private:
  TZoomToolDirection FDirection = TZoomToolDirection::ZoomIn;
};
