#pragma once
// What the docking roads look up in the real window: a palette's dock panel by its ID, the
// dock area that holds the palettes, and screenshots kept as artefacts beside the test program.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingPanelManager.h"

#include <QDir>

// The dock panel of the palette with that ID in the main window, or none.
inline TFireDockControlPanel* PaletteDockPanel(const char* id) {
  QWidget* main = MainWindow();
  if (main == nullptr)
    return nullptr;
  for (TFireDockControlPanel* panel : main->findChildren<TFireDockControlPanel*>())
    if (panel->GetID() == QLatin1String(id))
      return panel;
  return nullptr;
}

// The manager of the palettes' dock panels, found through the Layers palette.
inline TFireDockPanelManager* PaletteDockArea() {
  TFireDockControlPanel* panel = PaletteDockPanel("layers");
  return panel != nullptr ? qobject_cast<TFireDockPanelManager*>(panel->DockManager()) : nullptr;
}

// Saves the window's picture as artefacts/<name>.png beside the test program.
inline void KeepArtefactScreenshot(QWidget* window, const char* name) {
  const QDir dir(QCoreApplication::applicationDirPath());
  dir.mkpath(QStringLiteral("artefacts"));
  window->grab().save(dir.filePath(QStringLiteral("artefacts/%1.png").arg(QLatin1String(name))));
}
