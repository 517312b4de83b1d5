/*
 * A test fills the public Palettes list, and code under test reaches those palettes through
 * GetAll. Session data moves through value maps: a palette's Size travels under a key built from
 * its ID, while the layout library holds a whole map in Active. Both services inherit their log
 * from TStandInRecorder, and their simple queries return fixed answers without being logged.
 */
#pragma once
// The palette registry and the palette layout library as the start-up and shut-down tasks see
// them: each call recorded, with palettes that keep one session key each.

#include "tests/support/Velmira.StandIn.Recorder.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "ui/controls/OVT.FMX.DockFrame.h"

class TStartupPalette : public IPalette {
public:
  explicit TStartupPalette(QString id) : FId(std::move(id)) {}
  QString ID() const override { return FId; }
  QString GetTitle() const override { return FId; }
  TPaletteKind GetKind() const override { return TPaletteKind::Default; }
  bool LoadSession(const TSessionValues* values) override {
    if (values == nullptr)
      return false;
    // For the ID "Tools" the key is "Tools.Size". A missing key clears Size instead of keeping the
    // old value, and the load still succeeds; only a null map gives false.
    const auto found = values->find(FId + QStringLiteral(".Size"));
    Size = found != values->end() ? found->second : QString();
    return true;
  }
  bool SaveSession(TSessionValues* values) override {
    if (values == nullptr)
      return false;
    (*values)[FId + QStringLiteral(".Size")] = Size;
    return true;
  }
  QString Size;

private:
  QString FId;
};

class TStartupPalettes : public IPalettes, public TStandInRecorder {
public:
  void Initialize() override { Record(QStringLiteral("Initialize")); }
  void Release() override { Record(QStringLiteral("Release")); }
  void Attach(TOVTPropertyBarArea*, TOVTDockArea*) override { Record(QStringLiteral("Attach")); }
  bool LoadFrom(const TSessionValues&) override { return false; }
  bool SaveTo(TSessionValues&) override { return false; }
  bool IsValidLayout(const TSessionValues&) override { return false; }
  // The pointers are borrowed from Palettes and hold only while the entries stay there.
  std::vector<IPalette*> GetAll() const override {
    std::vector<IPalette*> all;
    for (const auto& palette : Palettes)
      all.push_back(palette.get());
    return all;
  }
  int32_t GetCount() const override { return int32_t(Palettes.size()); }
  IPalette* Get(const QString&) const override { return nullptr; }
  bool GetVisible(const QString&) const override { return false; }
  void SetVisible(const QString&, bool) override {}
  bool Add(std::unique_ptr<TOVTDockFrame>) override { return false; }
  bool Remove(const QString&) override { return false; }
  bool Update(const QString&) override { return false; }

  // Shared ownership lets a test keep a palette and look at its Size afterwards.
  std::vector<std::shared_ptr<TStartupPalette>> Palettes;
};

class TStartupPalettesLayouts : public IPalettesLayoutLibrary, public TStandInRecorder {
public:
  bool LoadPresets(const QString& folderName) override {
    Record(QStringLiteral("LoadPresets ") + folderName);
    return true;
  }
  bool LoadSession(const TSessionValues& values) override {
    Record(QStringLiteral("LoadSession"));
    // Replaces the whole map, so keys from an earlier load do not remain.
    Active = values;
    return true;
  }
  bool SaveSession(TSessionValues& values) override {
    Record(QStringLiteral("SaveSession"));
    // Merges into the caller's map: with Active {a=1} and values {a=0, b=2}, the result is {a=1,
    // b=2}.
    for (const auto& [key, value] : Active)
      values[key] = value;
    return true;
  }
  const TPalettesLayoutItems& Items() const override { return FItems; }
  int32_t IndexOf(const QString&) const override { return -1; }
  std::shared_ptr<IPalettesLayoutItem> GetItem(const QUuid&) const override { return nullptr; }
  bool DeleteItem(const QUuid&) override { return false; }
  bool AddItem(const QString&, const TSessionValues&) override { return false; }
  // Returns a copy, and like SetActiveData it is not logged, so using either leaves the recorded
  // order alone.
  TSessionValues GetActiveData() override { return Active; }
  void SetActiveData(const TSessionValues& data) override { Active = data; }
  bool GetItemData(const QUuid&, TSessionValues&) override { return false; }

  TSessionValues Active;

private:
  // Stays empty, which agrees with IndexOf and GetItem finding nothing.
  TPalettesLayoutItems FItems;
};
