/*
 * Keeps palettes and named layouts in plain vectors, so that showing, hiding, saving and restoring
 * them can be checked without docked windows. A layout travels as a set of values: the palette
 * collection writes its visible ids into one, the library stores it under a name, and loading it
 * back decides which palettes are visible. Both collections leave their vector public, so a test
 * can fill or inspect it directly.
 */
#pragma once
// Palettes and palette layouts for the Window menu's tests: palettes that are only an id, a
// title, a kind and a visible flag, and a library of layouts held in memory, each a name and
// a set of values ("ok" for a sound value).

#include "core/contracts/Velmira.Interfaces.Palettes.h"

#include <QUuid>

#include <memory>
#include <vector>

// Identity, title and kind are fixed at construction; visibility is the one thing that changes,
// and the collection reads and writes it directly.
class TMenuKitPalette : public IPalette {
public:
  TMenuKitPalette(QString id, QString title, TPaletteKind kind)
      : FID(std::move(id)), FTitle(std::move(title)), FKind(kind) {}
  QString ID() const override { return FID; }
  QString GetTitle() const override { return FTitle; }
  TPaletteKind GetKind() const override { return FKind; }
  bool LoadSession(const TSessionValues*) override { return true; }
  bool SaveSession(TSessionValues*) override { return true; }
  bool Visible = true;

private:
  QString FID, FTitle;
  TPaletteKind FKind;
};

class TMenuKitPalettes : public IPalettes {
public:
  void Initialize() override {}
  void Release() override {}
  void Attach(TOVTPropertyBarArea*, TOVTDockArea*) override {}
  // The layout is the set of visible palettes' ids, each with "ok".
  bool LoadFrom(const TSessionValues& values) override {
    // Both checks come before the loop, so a refused layout leaves every palette as it was.
    if (!IsValidLayout(values) || values.empty())
      return false;
    // Presence of the id alone decides: with palettes "a" and "b", the values {"a": "ok"} show "a"
    // and hide "b".
    for (const auto& palette : Palettes)
      palette->Visible = values.count(palette->ID()) > 0;
    return true;
  }
  bool SaveTo(TSessionValues& values) override {
    // Hidden palettes are left out rather than written with another value. Entries already in the
    // set stay there, so a caller wanting just the current layout passes an empty one.
    for (const auto& palette : Palettes) {
      if (palette->Visible)
        values[palette->ID()] = QStringLiteral("ok");
    }
    return true;
  }
  bool IsValidLayout(const TSessionValues& values) override {
    // One value other than "ok" spoils the whole layout. An empty set passes here, although
    // LoadFrom turns it down.
    for (const auto& [key, value] : values) {
      if (value != QStringLiteral("ok"))
        return false;
    }
    return true;
  }
  std::vector<IPalette*> GetAll() const override {
    // The pointers are borrowed: the collection still owns the palettes, and removing one ends its
    // pointer.
    std::vector<IPalette*> result;
    for (const auto& palette : Palettes)
      result.push_back(palette.get());
    return result;
  }
  int32_t GetCount() const override { return int32_t(Palettes.size()); }
  IPalette* Get(const QString& id) const override { return Find(id); }
  // An unknown id counts as not visible.
  bool GetVisible(const QString& id) const override { return Find(id) && Find(id)->Visible; }
  void SetVisible(const QString& id, bool value) override {
    if (TMenuKitPalette* palette = Find(id))
      palette->Visible = value;
  }
  bool Add(std::unique_ptr<TOVTDockFrame>) override { return false; }
  bool Remove(const QString& id) override {
    // The number erased tells whether the id was known, so removing it a second time gives false.
    return std::erase_if(Palettes, [&](const auto& palette) { return palette->ID() == id; }) > 0;
  }
  bool Update(const QString&) override { return false; }

  TMenuKitPalette& AddPalette(const QString& id, const QString& title, TPaletteKind kind = TPaletteKind::Default) {
    // Each palette has its own allocation, so the returned reference survives later additions that
    // make the vector grow. It ends when the palette is removed.
    Palettes.push_back(std::make_unique<TMenuKitPalette>(id, title, kind));
    return *Palettes.back();
  }
  std::vector<std::unique_ptr<TMenuKitPalette>> Palettes;

private:
  TMenuKitPalette* Find(const QString& id) const {
    for (const auto& palette : Palettes) {
      if (palette->ID() == id)
        return palette.get();
    }
    return nullptr;
  }
};

// Each layout gets a fresh id when it is made, so two with the same name and values can still be
// told apart. GetData hands out a copy, and changing that leaves the layout as it is.
class TMenuKitLayout : public IPalettesLayoutItem {
public:
  TMenuKitLayout(QString name, TSessionValues data, bool readOnly)
      : FId(QUuid::createUuid()), FName(std::move(name)), FData(std::move(data)), FReadOnly(readOnly) {}
  QUuid Id() const override { return FId; }
  QString GetName() const override { return FName; }
  bool IsReadOnly() const override { return FReadOnly; }
  TSessionValues GetData() override { return FData; }
  bool DeleteData() override { return true; }

private:
  QUuid FId;
  QString FName;
  TSessionValues FData;
  bool FReadOnly;
};

class TMenuKitLayouts : public IPalettesLayoutLibrary {
public:
  bool LoadPresets(const QString&) override { return true; }
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  const TPalettesLayoutItems& Items() const override { return Layouts; }
  int32_t IndexOf(const QString& name) const override {
    // The first match wins, so of two layouts with the same name the one added earlier is found;
    // -1 means none.
    for (size_t i = 0; i < Layouts.size(); ++i) {
      if (Layouts[i]->GetName() == name)
        return int32_t(i);
    }
    return -1;
  }
  std::shared_ptr<IPalettesLayoutItem> GetItem(const QUuid& id) const override {
    for (const auto& layout : Layouts) {
      if (layout->Id() == id)
        return layout;
    }
    return nullptr;
  }
  bool DeleteItem(const QUuid& id) override {
    // Only the id is compared. The layout's read-only flag and its DeleteData are not consulted.
    return std::erase_if(Layouts, [&](const auto& layout) { return layout->Id() == id; }) > 0;
  }
  bool AddItem(const QString& name, const TSessionValues& data) override {
    // Names are not checked for duplicates: adding "A" twice gives two items with different ids.
    // Layouts added this way are never read-only; a test that needs one puts it into the vector
    // itself.
    Layouts.push_back(std::make_shared<TMenuKitLayout>(name, data, false));
    return true;
  }
  TSessionValues GetActiveData() override { return {}; }
  void SetActiveData(const TSessionValues&) override {}
  bool GetItemData(const QUuid&, TSessionValues&) override { return false; }

  TPalettesLayoutItems Layouts;
};
