#pragma once
// The brush tool on its real road: a document frame whose canvas view routes Qt pointer events
// through the tools' event helper to the brush tool, its stroke thread and the engine, on a
// white background, under the offscreen platform. Shared by the end-to-end cases and the
// latency benchmark; the engine's process-wide set-up is the caller's.

#include "tests/support/Velmira.TestPaintPresets.h"
#include "document/Core.DocumentData.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.StandIn.DocumentFrame.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.PaintingServices.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.StandIn.ToolServices.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"
#include "tools/Velmira.Tools.Brush.h"
#include "tools/Velmira.Tools.h"

#include <QSize>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <mutex>

// What differs between the roads: the brush, the document and the view.
struct TBrushRoadSetup {
  int32_t BrushSize = 9;
  int32_t Opacity = 100;
  uint32_t EngineSeed = 0;
  int32_t DocumentWidth = 400;
  int32_t DocumentHeight = 300;
  QSize ViewSize{400, 300};
};

class TBrushRoadKit {
public:
  // Smoothing off and an active round brush of the set-up's size and opacity; preferences set
  // before (BrushFps) hold for the tool.
  void Open(const TBrushRoadSetup& setup);
  // Takes the road down, the frame first and the engine last.
  void Close();

  TDocumentData& Document() { return *FFrame->Document().Data(); }

  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TStandInDocuments> FDocuments = std::make_shared<TStandInDocuments>(FMessenger);
  std::shared_ptr<TStandInPreferences> FPreferences = std::make_shared<TStandInPreferences>();
  TBrushLibraryKit FBrushes{FMessenger};
  std::shared_ptr<TTestPaintPresets> FPresets = std::make_shared<TTestPaintPresets>(FBrushes.Library);
  // The program's painting services; the pen is Qt's.
  std::unique_ptr<TPaintingServices> FServices;
  std::shared_ptr<TPaintCore> FEngine;
  std::shared_ptr<TBrushTool> FTool;
  std::shared_ptr<TTools> FTools;
  std::unique_ptr<TToolsEventHelper> FHelper;
  std::unique_ptr<TStandInDocumentFrame> FFrame;
  // The engine's errors, from whichever thread raised them.
  std::mutex FErrorsLock;
  QStringList FErrors;
};
