#pragma once
// What every palette frame shares: its services taken from the container when it is made, the
// registry's palette contract, the overlay that blocks it, its pop-up menu (which stays shut
// while the overlay is up), translation in the frame's context, and calls handed to the main
// thread that are dropped once the frame is gone.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "ui/controls/OVT.FMX.DockFrame.h"
#include "ui/controls/Velmira.UserInteraction.BlockOverlay.h"
#include "ui/palettes/Velmira.Palettes.Images.h"

#include <functional>
#include <memory>

class ILocalization;
class QAbstractButton;
class QLayout;
class TOVTPopupMenu;
class TOVTTransparentSpeedButton;

class TPaletteFrame : public TOVTDockFrame, public IPalette {
  Q_OBJECT

public:
  // objectName is the frame's class name, the context its texts are translated in.
  TPaletteFrame(TOVTDockFrameStyle style, const QString& ident, const QString& className, TContainer& container,
                QWidget* parent = nullptr);
  ~TPaletteFrame() override;

  QString ID() const override { return Ident(); }
  // The frame's Text.
  QString GetTitle() const override { return windowTitle(); }
  TPaletteKind GetKind() const override { return TPaletteKind::Default; }
  // Palettes without settings of their own keep nothing and never fail.
  bool LoadSession(const TSessionValues*) override { return true; }
  bool SaveSession(TSessionValues*) override { return true; }

  void BlockPalette() { FBlockOverlay.Show(); }
  void UnblockPalette() { FBlockOverlay.Hide(); }
  bool IsBlocked() const { return FBlockOverlay.Visible(); }

  TOVTPopupMenu* PopupMenu() const { return FPopupMenu; }
  // The text in the frame's context, then the global one; itself without a localisation.
  QString _(const QString& text) const;
  // The opacity a control is drawn at.
  static double ControlOpacity(const QWidget& control);
  // Draws the control and its children at the opacity (1 is opaque).
  static void SetControlOpacity(QWidget& control, double opacity);
  // The glyph of the image list for a button, kept as its "imageIndex" property too.
  static void SetButtonImage(QAbstractButton& button, const TOVTImageList& images, int index);
  // A button of the frame named name, with that image of the images, added to layout.
  TOVTTransparentSpeedButton* AddImageButton(QLayout& layout, const char* name, const TOVTImageList& images,
                                             int index);

protected:
  // A service the container must give; raises when it cannot, and the frame is not made.
  template <class I>
  std::shared_ptr<I> Inject() {
    return FContainer.Resolve<I>();
  }
  // A service the frame can do without: null when the program has none.
  template <class I>
  std::shared_ptr<I> Find() {
    return FContainer.HasService<I>() ? FContainer.Resolve<I>() : nullptr;
  }

  // The container the frame's services come from, for the parts it makes.
  TContainer& Container() { return FContainer; }
  // The frame's pop-up menu, opened by the context-menu gesture; onPopup runs before it opens.
  TOVTPopupMenu* CreatePopupMenu(std::function<void()> onPopup);
  // Runs proc on the main thread (at once when called there) unless the frame is gone by then.
  void Synchronize(std::function<void()> proc);
  // The shared image list; empty when the program has none.
  TOVTImageList Images(TPaletteImages list);


  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  TContainer& FContainer;
  std::shared_ptr<ILocalization> FLocalization;
  TBlockOverlay FBlockOverlay;
  TOVTPopupMenu* FPopupMenu = nullptr;
  // Calls handed to the main thread hold it weakly.
  std::shared_ptr<char> FAlive = std::make_shared<char>();
};

// Raises a frame's update count for the lifetime of the guard, whatever happens meanwhile.
class TUpdateGuard {
public:
  explicit TUpdateGuard(int32_t& count) : FCount(count) { ++FCount; }
  ~TUpdateGuard() { --FCount; }
  TUpdateGuard(const TUpdateGuard&) = delete;
  TUpdateGuard& operator=(const TUpdateGuard&) = delete;

private:
  int32_t& FCount;
};
