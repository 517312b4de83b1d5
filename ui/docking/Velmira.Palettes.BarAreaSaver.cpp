/*
 * Reads the area's docks and their panels into plain values, then hands them to the layout writer.
 * The loader also calls Capture, without writing, to learn whether each panel has an ID.
 */
#include "ui/docking/Velmira.Palettes.BarAreaSaver.h"

#include "ui/docking/Velmira.Palettes.LayoutValues.h"

#include "ui/controls/OVT.FMX.PropertyBarArea.h"

#include "core/Core.InvalidOperation.h"

TPalettesBarAreaSaver::TPalettesBarAreaSaver(TOVTCustomPropertyBarArea& barArea) : FBarArea(barArea) {}

TPaletteBarValues TPalettesBarAreaSaver::Capture(TOVTCustomPropertyBarArea& barArea) {
  TPaletteBarValues bar;
  for (int i = 0; i < barArea.DockCount(); ++i) {
    const TOVTPropertyBarDock* dock = barArea.GetDock(i);
    if (dock == nullptr)
      continue;
    TPaletteBarDock values;
    // Any zone other than Floating is stored as Top, which matches how the loader reads it back.
    values.Zone = dock->Zone() == TOVTPropertyBarZone::Floating ? TPaletteBarZone::Floating : TPaletteBarZone::Top;
    values.Location = dock->Location();
    for (const TOVTPropertyBarPanel* panel : dock->Panels()) {
      if (panel->GetID().isEmpty())
        throw EInvalidOperation(QStringLiteral("BarPanel %1 has no ID").arg(QString::fromLatin1(panel->metaObject()->className())));
      values.Panels.push_back({panel->GetID(), !panel->IsClosed()});
    }
    bar.Docks.push_back(std::move(values));
  }
  return bar;
}

bool TPalettesBarAreaSaver::SaveTo(TSessionValues& values) {
  // Capture finishes before WriteBar starts, so a panel without an ID raises while values is still
  // untouched.
  PaletteLayoutValues::WriteBar(Capture(FBarArea), values);
  return true;
}
