/*
 * Lists the usable area of each screen as left, top, right and bottom edges.
 */
#include "ui/docking/Velmira.Palettes.Desktop.h"

#include <QGuiApplication>
#include <QScreen>

std::vector<IPaletteDesktop::TScreen> TPalettesScreenDesktop::Screens() const {
  std::vector<TScreen> screens;
  QList<QScreen*> all = QGuiApplication::screens();
  if (QScreen* primary = QGuiApplication::primaryScreen())
    all.move(std::max<qsizetype>(0, all.indexOf(primary)), 0);
  for (const QScreen* screen : all) {
    const QRect area = screen->availableGeometry();
    // Right and bottom are exclusive: a screen 1920 wide at 0 gives 1920, where QRect::right()
    // would give 1919.
    screens.push_back({area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
  }
  return screens;
}
