#pragma once
// Stand-in for the clipboard service, until it exists: it records the drop of its content
// at shut-down.

#include "app/standins/Velmira.StandIn.Recorder.h"

namespace StandIn {

class IClipboard {
public:
  virtual ~IClipboard();
  virtual void ClearData() = 0;
};

class TStandInClipboard : public IClipboard, public TStandInRecorder {
public:
  void ClearData() override;
};

} // namespace StandIn

void RegisterStandInClipboardTypes();
