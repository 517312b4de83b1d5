/*
 * A gradient enters through Add or AddItem, is kept in one map under its identifier, and comes
 * back from GetItem wrapped in a newly made item. The same mutex guards both directions. The other
 * libraries are null pointers rather than empty libraries, so a caller must test them before use.
 */
#pragma once
// The preset libraries as the fill and gradient-map commands read them: a gradient library that
// a test fills, and no other library.

#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "document/gradient/Core.Gradient.h"

#include <QString>
#include <QUuid>

#include <map>
#include <memory>
#include <mutex>

class TFakeGradientLibrary : public IPaintPresetLibrary<TGradientData> {
public:
  class TItem : public IPaintPresetItem<TGradientData> {
  public:
    TItem(QUuid id, TGradientData data) : FID(id), FData(std::move(data)) {}
    QUuid GetID() const override { return FID; }
    QString GetName() const override { return QStringLiteral("Gradient"); }
    TGradientData GetData() const override { return FData; }

  private:
    QUuid FID;
    TGradientData FData;
  };

  // No gradient is ever active: this stays the null identifier and the active data stays default,
  // because SetActiveItem ignores its argument.
  QUuid GetActiveItem() override { return {}; }
  std::shared_ptr<IPaintPresetItem<TGradientData>> GetItem(const QUuid& id) override {
    std::lock_guard lock(FLock);
    const auto found = FItems.find(id);
    // Each hit makes a new item, so two lookups of one identifier give different pointers; compare
    // GetID instead.
    return found != FItems.end() ? std::make_shared<TItem>(id, found->second) : nullptr;
  }
  TGradientData GetActiveItemData(bool) override { return {}; }
  QUuid AddItem(const QUuid& id, const QString&, const TGradientData& data) override {
    std::lock_guard lock(FLock);
    // Adding under an identifier already in the map replaces its gradient. The identifier is taken
    // as given, even a null one, and the name is dropped.
    FItems[id] = data;
    return id;
  }
  void SetActiveItem(const QUuid&) override {}

private:
  std::mutex FLock;
  std::map<QUuid, TGradientData> FItems;
};

class TFakeGradientPresets : public IPaintPresets {
public:
  std::shared_ptr<IBrushLibrary> Brushes() override { return nullptr; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Captured() override { return nullptr; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Paper() override { return nullptr; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> Imagestamp() override { return nullptr; }
  std::shared_ptr<IPaintPresetLibrary<TGradientData>> Gradient() override { return Gradients; }
  std::shared_ptr<IColorSetLibrary> ColorSet() override { return nullptr; }

  // Adds the gradient under a new identifier and answers it.
  QUuid Add(const TGradientData& data) { return Gradients->AddItem(QUuid::createUuid(), QString(), data); }

  std::shared_ptr<TFakeGradientLibrary> Gradients = std::make_shared<TFakeGradientLibrary>();
};
