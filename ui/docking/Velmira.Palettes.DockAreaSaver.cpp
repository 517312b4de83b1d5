/*
 * Captures the whole tree before writing, so a capture that raises leaves the values unchanged.
 */
#include "ui/docking/Velmira.Palettes.DockAreaSaver.h"

TPalettesDockAreaSaver::TPalettesDockAreaSaver(IPaletteDockSite& dockArea) : FDockArea(dockArea) {}

bool TPalettesDockAreaSaver::SaveTo(TSessionValues& values) {
  PaletteLayoutValues::WriteDock(FDockArea.Capture(), values);
  return true;
}
