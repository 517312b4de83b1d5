#pragma once
// What the crop tool's parts share beside the edit's: the settings. The edited area is the
// pending crop's rectangle.

#include "tools/Velmira.Tools.HandleEdit.Tool.h"
#include "tools/crop/Velmira.Tools.Crop.Settings.h"

#include <memory>

class TCropToolBase : public THandleEditTool {
public:
  using THandleEditTool::THandleEditTool;

  // Settings back to their defaults.
  void Initialize() override { FSettings = TCropToolSettings(); }

  const TCropToolSettings& Settings() const { return FSettings; }

protected:
  TCropToolSettings FSettings;
};
