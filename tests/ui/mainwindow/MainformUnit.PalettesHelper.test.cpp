/*
 * Checks which palette layout TPalettesHelper applies at the start and when it keeps the current
 * one at the end. Fakes replace the palettes and the layout library: one records what is attached
 * and loaded, the other holds the active and the standard layout as plain values. Initialize is
 * tried with stored, missing and damaged layouts, and Release with the preference and the saving
 * switched on and off.
 */
#include "ui/mainwindow/MainformUnit.PalettesHelper.h"

#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"

#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/docking/OVT.FMX.DockArea.h"

namespace {

// A layout is valid when every value is "ok".
class TFakePalettes : public IPalettes {
public:
  void Initialize() override {}
  void Release() override {}
  void Attach(TOVTPropertyBarArea* barArea, TOVTDockArea* dockArea) override {
    Journal.append(QStringLiteral("Attach"));
    AttachedBar = barArea;
    AttachedDock = dockArea;
  }
  // The values are noted before the result is worked out, so Loaded shows what was handed over
  // even when an empty layout is refused.
  bool LoadFrom(const TSessionValues& values) override {
    Loaded = values;
    Journal.append(QStringLiteral("LoadFrom"));
    return !values.empty();
  }
  // Fills the values even when it reports failure. A caller that ignored the result would then
  // store them, which the Release test would notice.
  bool SaveTo(TSessionValues& values) override {
    values = Current;
    return SaveWorks;
  }
  bool IsValidLayout(const TSessionValues& values) override {
    // One wrong value makes the whole layout invalid. An empty layout passes, so "nothing stored"
    // can't be recognised by this check alone.
    for (const auto& [key, value] : values) {
      if (value != QStringLiteral("ok"))
        return false;
    }
    return true;
  }
  std::vector<IPalette*> GetAll() const override { return {}; }
  int32_t GetCount() const override { return 0; }
  IPalette* Get(const QString&) const override { return nullptr; }
  bool GetVisible(const QString&) const override { return false; }
  void SetVisible(const QString&, bool) override {}
  bool Add(std::unique_ptr<TOVTDockFrame>) override { return false; }
  bool Remove(const QString&) override { return false; }
  bool Update(const QString&) override { return false; }
  QStringList Journal;
  TOVTPropertyBarArea* AttachedBar = nullptr;
  TOVTDockArea* AttachedDock = nullptr;
  TSessionValues Loaded;
  TSessionValues Current{{QStringLiteral("Layers"), QStringLiteral("ok")}};
  bool SaveWorks = true;
};

class TFakeLayouts : public IPalettesLayoutLibrary {
public:
  TSessionValues GetActiveData() override { return Active; }
  void SetActiveData(const TSessionValues& data) override { Active = data; }
  bool GetItemData(const QUuid& id, TSessionValues& data) override {
    // Answers for the standard layout's ID and no other. On failure data stays untouched, so
    // whatever the caller put there remains.
    if (id != TPalettesHelper::StandardLayoutId || !HasStandard)
      return false;
    data = Standard;
    return true;
  }
  bool LoadPresets(const QString&) override { return false; }
  bool LoadSession(const TSessionValues&) override { return false; }
  bool SaveSession(TSessionValues&) override { return false; }
  const TPalettesLayoutItems& Items() const override { return NoItems; }
  int32_t IndexOf(const QString&) const override { return -1; }
  std::shared_ptr<IPalettesLayoutItem> GetItem(const QUuid&) const override { return nullptr; }
  bool DeleteItem(const QUuid&) override { return false; }
  bool AddItem(const QString&, const TSessionValues&) override { return false; }
  TPalettesLayoutItems NoItems;
  TSessionValues Active;
  TSessionValues Standard{{QStringLiteral("Standard"), QStringLiteral("ok")}};
  bool HasStandard = true;
};

struct PalettesHelper : testing::Test, TCaughtLog {
  std::shared_ptr<TFakePalettes> Palettes = std::make_shared<TFakePalettes>();
  std::shared_ptr<TFakeLayouts> Layouts = std::make_shared<TFakeLayouts>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  // Declared after the three fakes because its initialiser uses them.
  TPalettesHelper Helper{Palettes, Layouts, Preferences};
  TOVTPropertyBarArea Bar;
  TOVTDockArea Dock;
};

const TSessionValues Stored{{QStringLiteral("Layers"), QStringLiteral("ok")}, {QStringLiteral("Brush"), QStringLiteral("ok")}};
// The same keys as Stored with one value that is not "ok", so the two differ in validity alone.
const TSessionValues Damaged{{QStringLiteral("Layers"), QStringLiteral("ok")}, {QStringLiteral("Brush"), QStringLiteral("##")}};

} // namespace

TEST_F(PalettesHelper, InitializeAppliesTheLayoutThatHolds) {
  struct TCase {
    const char* Name;
    TSessionValues Active;
    bool HasStandard;
    TSessionValues Applied;
    bool Warned;
  };
  // A damaged layout falls back to the standard one with a warning, a missing one without. When
  // there is no standard either, an empty layout is still passed to LoadFrom.
  const TCase cases[] = {
      {"stored layout", Stored, true, Stored, false},
      {"nothing stored", {}, true, Layouts->Standard, false},
      {"nothing stored, no standard", {}, false, {}, false},
      {"damaged layout", Damaged, true, Layouts->Standard, true},
      {"damaged layout, no standard", Damaged, false, {}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share one helper and its fakes, so the records of the previous case have to go
    // first.
    Log->Lines.clear();
    Palettes->Journal.clear();
    Layouts->Active = c.Active;
    Layouts->HasStandard = c.HasStandard;
    Helper.Initialize(Bar, Dock);
    // The areas must be attached before the layout is loaded, and both happen once per case.
    EXPECT_EQ(Palettes->Journal, (QStringList{QStringLiteral("Attach"), QStringLiteral("LoadFrom")}));
    EXPECT_EQ(Palettes->AttachedBar, &Bar);
    EXPECT_EQ(Palettes->AttachedDock, &Dock);
    EXPECT_EQ(Palettes->Loaded, c.Applied);
    EXPECT_EQ(Log->Lines.size(), c.Warned ? 1 : 0);
    // The fallback is applied to the palettes but not written back: the stored layout, even a
    // damaged one, stays as it was.
    EXPECT_EQ(Layouts->Active, c.Active);
  }
  // The log still holds the lines of the last case, so that case has to be one that warns.
  EXPECT_EQ(Log->Lines, QStringList{QStringLiteral(
                            "W {TPalettesHelper} The stored palette layout is damaged; the standard layout is used instead")});
}

TEST_F(PalettesHelper, ReleaseKeepsTheLayoutOnlyWhenAsked) {
  Layouts->Active = Stored;
  Helper.Release();
  Preferences->SetValue(TPreferencesEntry::SavePalettesLayout, false);
  Helper.Release();
  EXPECT_EQ(Layouts->Active, Stored);
  Preferences->SetValue(TPreferencesEntry::SavePalettesLayout, true);
  // Saving is now wanted but fails. Current has one entry and Stored two, so a layout stored
  // despite the failure would show.
  Palettes->SaveWorks = false;
  Helper.Release();
  EXPECT_EQ(Layouts->Active, Stored);
  Palettes->SaveWorks = true;
  Helper.Release();
  // With the preference on and saving successful, the current layout replaces the stored one.
  EXPECT_EQ(Layouts->Active, Palettes->Current);
}
