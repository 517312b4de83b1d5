// Feeds arbitrary session sections to the tools' settings: brush, eraser, stamp, magic wand,
// move, perspective grid, selection and zoom. The input is UTF-8 text whose lines alternate
// between a name and its value. A section either loads or raises an error; what
// loaded saves to a set that loads again to the same saved set. Like the tools, the target
// takes any standard exception as a refused section.

#include "app/settings/Velmira.Preferences.h"
#include "tools/Velmira.Tools.Brush.Settings.h"
#include "tools/Velmira.Tools.Eraser.Settings.h"
#include "tools/Velmira.Tools.PerspectiveGrid.Settings.h"
#include "tools/Velmira.Tools.Stamp.Settings.h"
#include "tools/Velmira.Tools.Zoom.Settings.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Settings.h"
#include "tools/move/Velmira.Tools.Move.Settings.h"
#include "tools/selection/Velmira.Tools.Selection.Settings.h"

#include <QStringList>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList lines =
      QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
  TSessionValues values;
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
    values[lines[i]] = lines[i + 1];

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
  return 0;
}
