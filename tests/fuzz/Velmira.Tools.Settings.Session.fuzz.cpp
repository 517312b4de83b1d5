// Feeds arbitrary session sections to the tools' settings: brush, eraser, stamp, magic wand,
// move, perspective grid, selection, zoom, crop, lasso and the dropper, and the active tool's
// name. The input is UTF-8 text whose lines alternate between a name and its value. A section either loads or raises an error; what
// loaded saves to a set that loads again to the same saved set. Like the tools, the target
// takes any standard exception as a refused section.

#include "app/services/Velmira.ColorsHistory.h"
#include "app/settings/Velmira.Preferences.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Dropper.h"
#include "tools/Velmira.Tools.h"
#include "tools/Velmira.Tools.Brush.Settings.h"
#include "tools/Velmira.Tools.Eraser.Settings.h"
#include "tools/Velmira.Tools.PerspectiveGrid.Settings.h"
#include "tools/Velmira.Tools.Stamp.Settings.h"
#include "tools/Velmira.Tools.Zoom.Settings.h"
#include "tools/crop/Velmira.Tools.Crop.Settings.h"
#include "tools/lasso/Velmira.Tools.Lasso.Settings.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Settings.h"
#include "tools/move/Velmira.Tools.Move.Settings.h"
#include "tools/selection/Velmira.Tools.Selection.Settings.h"
#include "tests/fuzz/SessionFuzzValues.h"


#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

template <class TSettings>
void Check(TSettings& settings, const TSessionValues& values) {
  try {
    settings.LoadFromSession(values);
  } catch (const std::exception&) {
    return;
  }
  TSessionValues saved;
  settings.SaveToSession(saved);
  settings.LoadFromSession(saved);
  TSessionValues again;
  settings.SaveToSession(again);
  if (saved != again)
    std::abort();
}

// A tool keeps its settings in itself: what it saves after loading loads again to the same set.
void CheckTool(IToolSession& tool, const TSessionValues& values) {
  if (!tool.LoadSession(values))
    return;
  TSessionValues saved;
  if (!tool.SaveSession(saved) || !tool.LoadSession(saved))
    std::abort();
  TSessionValues again;
  tool.SaveSession(again);
  if (saved != again)
    std::abort();
}

// The active tool's name reads as a tool, whose name reads back as that tool.
void CheckActiveTool(const TSessionValues& values) {
  const auto found = values.find(TTools::ActiveKey);
  if (found == values.end())
    return;
  const TToolName name = StringToToolName(found->second, TToolName::Brush);
  if (StringToToolName(ToolNameToString(name), TToolName::Unknown) != name)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TSessionValues values = FuzzSessionValues(data, size);

  TBrushToolSettings brush(nullptr);
  Check(brush, values);
  TEraserToolSettings eraser;
  Check(eraser, values);
  TStampToolSettings stamp;
  Check(stamp, values);
  TMagicWandToolSettings magicWand;
  Check(magicWand, values);
  TMoveToolSettings move;
  Check(move, values);
  TPerspectiveGridToolSettings grid(std::make_shared<TPreferences>());
  Check(grid, values);
  TSelectionToolSettings selection;
  Check(selection, values);
  TZoomToolSettings zoom;
  Check(zoom, values);
  TCropToolSettings crop;
  Check(crop, values);
  TLassoToolSettings lasso;
  Check(lasso, values);
  auto messenger = std::make_shared<TTestMessenger>();
  TDropperTool dropper(std::make_shared<TDataDocuments>(), messenger, std::make_shared<TStandInPreferences>(),
                       std::make_shared<TFakeColors>(), std::make_shared<TColorsHistory>(messenger));
  CheckTool(dropper, values);
  CheckActiveTool(values);
  return 0;
}
