#pragma once
// The preset pickers' shared service: for each kind of picker the view style and size of its
// drop-down (kept in the session), its smallest allowed drop-down, its popup menu and its
// custom-palette command. One instance for the whole run. Main thread only.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerSelector.h"
#include "ui/controls/OVT.FMX.PresetView.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class TPresetManagerBasePopupMenu;
struct TPresetMenuServices;

class TPresetManagerSelectorHelper : public IPresetManagerSelectorHelper {
public:
  static constexpr size_t SelectorCount = size_t(TPresetManagerSelector::Variant) + 1;
  // No drop-down side is read back from the session larger than this.
  static constexpr int32_t MaxSessionSide = 4096;

  // The menus' services are asked for when a menu or a command first needs them, so that the
  // pickers may ask for the helper while those services are still being built.
  using TServicesSource = std::function<TPresetMenuServices()>;
  explicit TPresetManagerSelectorHelper(TServicesSource services);
  ~TPresetManagerSelectorHelper() override;

  bool LoadSession(const TSessionValues* values) override;
  bool SaveSession(TSessionValues* values) override;
  void ShowPopupMenu(QWidget* control, TPresetManagerSelector selector) override;
  // The stored style, Detailed answered as List for every selector but Variant.
  int32_t GetStyle(TPresetManagerSelector selector) override;
  void SetStyle(TPresetManagerSelector selector, int32_t style) override;
  // The stored size, each side at least the selector's minimum.
  QSizeF GetSize(TPresetManagerSelector selector) override;
  void SetSize(TPresetManagerSelector selector, const QSizeF& size) override;
  QSize GetMinSize(TPresetManagerSelector selector) override;
  void AsCommand(TPresetManagerSelector selector) override;

  // The selector's menu, made on first use; null for Category, which has none.
  TPresetManagerBasePopupMenu* PopupMenu(TPresetManagerSelector selector);

  // The name of the selector's value ("Paper"), and the custom-palette action of its kind.
  static QString SelectorName(TPresetManagerSelector selector);
  static TCustomPaletteAction CustomPaletteAction(TPresetManagerSelector selector);
  // The style whose name is text, ignoring case.
  static std::optional<TOVTPresetViewStyle> StyleOfName(const QString& text);
  static QString StyleName(TOVTPresetViewStyle style);

private:
  const TPresetMenuServices& Services();
  bool ToolInUse();

  TServicesSource FServicesSource;
  std::unique_ptr<TPresetMenuServices> FServices;
  std::array<int32_t, SelectorCount> FStyle;
  std::array<QSizeF, SelectorCount> FSize;
  std::array<std::unique_ptr<TPresetManagerBasePopupMenu>, SelectorCount> FPopupMenu;
};

void RegisterPresetManagerSelectorHelperTypes();
