#pragma once
// The program's palettes and the standard arrangement of them as layout values, for the tests
// of the layout values, loaders and library.

#include "ui/docking/Velmira.Palettes.LayoutValues.h"

inline QStringList DockPaletteIDs() {
  return {"tools", "brush", "navigator", "info", "colors", "colorset", "layers", "history", "selections", "text",
          "eventlog"};
}

// The tools beside the document, colours above layers with history behind, on the right;
// buttons and options in the top bar; the rest closed.
inline TSessionValues StandardLayoutValues() {
  TPaletteDockValues dock;
  dock.RootPanel = "Layout0";
  dock.CentralParent = "Layout0";
  const auto closed = [](const char* id) { return TPaletteLayoutPanel{id, 250, 300, {}, {}, {}, {}, false}; };
  dock.Panels = {
      {"tools", 36, 558, "Layout1", "Layout1", {}, {}, true},
      closed("brush"),
      closed("navigator"),
      closed("info"),
      {"colors", 260, 280, "Layout3", "Layout3", {}, {}, true},
      closed("colorset"),
      {"layers", 260, 420, "Layout4", "Layout4", {}, {}, true},
      {"history", 260, 420, "Layout4", "Layout4", {}, {}, false},
      closed("selections"),
      closed("text"),
      closed("eventlog"),
  };
  using enum TPaletteLayoutKind;
  dock.Layouts = {
      {"Layout0", Split, 1280, 720, {}, true, -1, {"Layout1", "CentralPanel", "Layout2"}},
      {"Layout1", Tabbed, 36, 558, "Layout0", false, -1, {"tools"}},
      {"Layout2", Split, 260, 700, "Layout0", false, -1, {"Layout3", "Layout4"}},
      {"Layout3", Tabbed, 260, 280, "Layout2", false, -1, {"colors"}},
      {"Layout4", Tabbed, 260, 420, "Layout2", false, -1, {"layers", "history"}},
  };
  TPaletteBarValues bar;
  bar.Docks = {{TPaletteBarZone::Top, QPoint(0, 0), {{"buttons", true}, {"options", true}}}};
  TSessionValues values;
  PaletteLayoutValues::WriteDock(dock, values);
  PaletteLayoutValues::WriteBar(bar, values);
  return values;
}
