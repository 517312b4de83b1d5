// Feeds arbitrary layout values to the dock-area and bar readers and the dock-area loader.
// The input is UTF-8 text, one "name=value" pair a line (the key grammar's words are in
// Velmira.Palettes.DockAreaLoader.dict beside this file: scripts/run-fuzz
// Velmira.Palettes.DockAreaLoader 60 -dict=tests/fuzz/Velmira.Palettes.DockAreaLoader.dict).
// A set that does not load must leave the area exactly as it was; one that loads must be
// built without a call the area would refuse, and what the area then saves must load again.

#include "ui/docking/Velmira.Palettes.DockAreaLoader.h"
#include "ui/docking/Velmira.Palettes.DockAreaSaver.h"

#include "tests/support/Velmira.StandIn.PaletteDockSite.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class TTwoScreens : public IPaletteDesktop {
public:
  std::vector<TScreen> Screens() const override { return {{0, 0, 1920, 1080}, {1920, -200, 3200, 824}}; }
};

[[noreturn]] void Fail(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

TSessionValues Parse(const uint8_t* data, size_t size) {
  TSessionValues values;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  for (QStringView line : QStringView(text).split(u'\n')) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals > 0)
      values[line.first(equals).toString()] = line.sliced(equals + 1).toString();
  }
  return values;
}

TSessionValues Save(TStandInPaletteDockSite& site) {
  TSessionValues values;
  TPalettesDockAreaSaver(site).SaveTo(values);
  return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TSessionValues values = Parse(data, size);
  const TTwoScreens desktop;
  QString error;
  PaletteLayoutValues::ReadBar(values, &desktop, error);

  const QStringList palettes{"tools", "brush", "colors", "layers", "history"};
  TStandInPaletteDockSite site(palettes);
  const TSessionValues before = Save(site);
  if (!TPalettesDockAreaLoader(site, &desktop).LoadFrom(values)) {
    if (site.Commits != 0 || Save(site) != before)
      Fail("A set that did not load changed the arrangement");
    return 0;
  }
  if (!site.Violations.isEmpty())
    Fail(qPrintable(QStringLiteral("The loader asked the area for: ") + site.Violations.join(u", ")));
  const TSessionValues saved = Save(site);
  TStandInPaletteDockSite fresh(palettes);
  if (!TPalettesDockAreaLoader(fresh, &desktop).LoadFrom(saved) || Save(fresh) != saved)
    Fail("What a loaded area saved did not load again to the same values");
  return 0;
}
