#pragma once
// The property bar's table of tools: each tool's option frame class and the index of its icon
// in the shared tool images. The two transform tools have one frame class in two variants and
// share one icon.

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

#include <array>
#include <cstdint>

class QWidget;
class TContainer;
class TToolOptionsFrame;

struct TOptionsEntryInfo {
  TToolName Tool;
  const char* FrameClass;
  int32_t ImageIndex;
};

extern const std::array<TOptionsEntryInfo, 20> OptionsEntries;

// The option frame of an entry, owned by parent, with its services from the container. A tool
// whose frame has no controls yet gets a frame of its class without any.
TToolOptionsFrame* CreateOptionsEntryFrame(const TOptionsEntryInfo& entry, TContainer& container, QWidget* parent);
