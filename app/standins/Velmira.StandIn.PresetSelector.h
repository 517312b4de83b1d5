#pragma once
// Stand-in for the preset manager's selector helper until the preset manager lands: the
// drop-downs' look and size remembered per kind for this run, and a preset menu that lists the
// kind's library and makes the chosen item active, with the gradient editor and the captured
// generator on their kinds' menus, and the image-stamp capture of the selected area on the
// image-stamp kind's. Custom palettes do not exist yet, so there
// is nothing to offer a selection command to. Main thread only.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerSelector.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <array>
#include <memory>

class QMenu;

class TStandInPresetSelectorHelper : public IPresetManagerSelectorHelper {
public:
  static constexpr int32_t DefaultStyle = 1; // the preset view's list
  static constexpr QSizeF DefaultSize{220, 300};
  static constexpr QSize MinSize{120, 150};

  using Inject = TInject<ITools, IPaperLibrary, ICapturedLibrary, IImagestampLibrary, IGradientLibrary>;
  TStandInPresetSelectorHelper(std::shared_ptr<ITools> tools, std::shared_ptr<IPaperLibrary> paper,
                               std::shared_ptr<ICapturedLibrary> captured,
                               std::shared_ptr<IImagestampLibrary> imagestamp, std::shared_ptr<IGradientLibrary> gradient);

  void ShowPopupMenu(QWidget* control, TPresetManagerSelector selector) override;
  int32_t GetStyle(TPresetManagerSelector selector) override;
  void SetStyle(TPresetManagerSelector selector, int32_t style) override;
  QSizeF GetSize(TPresetManagerSelector selector) override;
  void SetSize(TPresetManagerSelector selector, const QSizeF& size) override;
  QSize GetMinSize(TPresetManagerSelector selector) override;
  void AsCommand(TPresetManagerSelector selector) override;

  // The kind's menu: one checkable entry per item, the active one checked, each making its
  // item active. Null for a kind without a library here.
  QMenu* CreatePresetMenu(TPresetManagerSelector selector, QWidget* parent);

private:
  static constexpr size_t KindCount = size_t(TPresetManagerSelector::Variant) + 1;

  IPresetItemsLibrary* Library(TPresetManagerSelector selector) const;
  // The gradient kind's "Edit Gradient..." on the active gradient, the captured kind's
  // "Generate Captured..." and the image-stamp kind's "Capture Imagestamp...", each enabled
  // while its window is registered (the capture also only while there is something to capture).
  void AddEditEntries(TPresetManagerSelector selector, QMenu& menu);
  bool ToolInUse() const;

  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IPaperLibrary> FPaper;
  std::shared_ptr<ICapturedLibrary> FCaptured;
  std::shared_ptr<IImagestampLibrary> FImagestamp;
  std::shared_ptr<IGradientLibrary> FGradient;
  std::array<int32_t, KindCount> FStyles;
  std::array<QSizeF, KindCount> FSizes;
};

void RegisterStandInPresetSelectorTypes();
