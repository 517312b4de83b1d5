/*
 * Turns stored session values back into property bar docks and panels. LoadFrom goes through three
 * steps: a capture of the present area made only for the exception it may raise, Check, which
 * parses the values and resolves each panel ID, and Apply, which replaces the area's content.
 * Check changes nothing, so a refused set leaves the present bars in place.
 */
#include "ui/docking/Velmira.Palettes.BarAreaLoader.h"

#include "ui/docking/Velmira.Palettes.BarAreaSaver.h"

#include "ui/controls/OVT.FMX.PropertyBarArea.h"

#include "core/Core.Logging.h"

namespace {
using TPalettesBarAreaLoaderLog = TLog<TPalettesBarAreaLoader>;
} // namespace

TPalettesBarAreaLoader::TPalettesBarAreaLoader(TOVTCustomPropertyBarArea& barArea, const TPaletteBarFrames& barFrames,
                                               const IPaletteDesktop* desktop)
    : FBarArea(barArea), FBarFrames(barFrames), FDesktop(desktop) {}

std::optional<TPaletteBarValues> TPalettesBarAreaLoader::Check(const TSessionValues& values) const {
  if (values.empty())
    return std::nullopt;
  QString error;
  std::optional<TPaletteBarValues> bar = PaletteLayoutValues::ReadBar(values, FDesktop, error);
  // The conditional yields a copy of the docks, so resetting bar inside the loop does not pull the
  // vector from under the iteration. The loop runs on after a miss: with two unknown IDs, the
  // error logged names the second.
  for (const TPaletteBarDock& dock : bar ? bar->Docks : std::vector<TPaletteBarDock>()) {
    for (const TPaletteBarPanel& panel : dock.Panels) {
      if (!FBarFrames.contains(panel.ID)) {
        error = QStringLiteral("Property bar %1 not found").arg(panel.ID);
        bar.reset();
      }
    }
  }
  if (!bar) {
    TPalettesBarAreaLoaderLog::Warning(error);
    TPalettesBarAreaLoaderLog::Error("Failed to load bar area from values");
  }
  return bar;
}

// Expects a set that passed Check: for an unknown ID, value() would hand InsertPanel a null frame.
void TPalettesBarAreaLoader::Apply(const TPaletteBarValues& bar) {
  FBarArea.DeletePanel();
  for (const TPaletteBarDock& values : bar.Docks) {
    TOVTPropertyBarDock* dock =
        FBarArea.AddDock(values.Zone == TPaletteBarZone::Floating ? TOVTPropertyBarZone::Floating : TOVTPropertyBarZone::Top);
    if (dock == nullptr)
      continue;
    dock->SetLocation(values.Location);
    for (const TPaletteBarPanel& panel : values.Panels) {
      // The second argument is the closed state, the inverse of the stored Visible. A refused
      // panel ends this dock only; the next dock is still built.
      if (FBarArea.InsertPanel(FBarFrames.value(panel.ID), !panel.Visible, dock) == nullptr)
        break;
    }
  }
}

bool TPalettesBarAreaLoader::LoadFrom(const TSessionValues& values) {
  if (values.empty())
    return false;
  // Every panel of the area needs an ID before anything changes.
  TPalettesBarAreaSaver::Capture(FBarArea);
  const std::optional<TPaletteBarValues> bar = Check(values);
  if (!bar)
    return false;
  Apply(*bar);
  return true;
}
