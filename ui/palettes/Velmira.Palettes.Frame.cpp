/*
 * Implements the behaviour common to the palette frames: translation, images, the pop-up menu,
 * control opacity and calls passed to the main thread. The optional services are looked up without
 * raising, so a missing one leads to untranslated text or an empty image list.
 */
#include "ui/palettes/Velmira.Palettes.Frame.h"

#include "core/Core.MainThread.h"
#include "core/Core.Translation.Hash.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>

TPaletteFrame::TPaletteFrame(TOVTDockFrameStyle style, const QString& ident, const QString& className,
                             TContainer& container, QWidget* parent)
    : TOVTDockFrame(style, ident, parent), FContainer(container), FBlockOverlay(this) {
  // _() hashes the object name as the translation context, so renaming the frame later would
  // change where its texts are looked up.
  setObjectName(className);
  FLocalization = Find<ILocalization>();
}

// Takes the overlay down while the widget it covers still exists.
TPaletteFrame::~TPaletteFrame() { FBlockOverlay.Hide(); }

QString TPaletteFrame::_(const QString& text) const {
  return FLocalization ? FLocalization->Translate(text, SuperFastHash(objectName())) : text;
}

TOVTImageList TPaletteFrame::Images(TPaletteImages list) {
  const std::shared_ptr<IPaletteImages> images = Find<IPaletteImages>();
  return images ? images->Get(list) : TOVTImageList();
}

TOVTPopupMenu* TPaletteFrame::CreatePopupMenu(std::function<void()> onPopup) {
  FPopupMenu = new TOVTPopupMenu(this);
  FPopupMenu->setObjectName(QStringLiteral("FramePopupMenu"));
  // The menu stays shut while the palette is blocked.
  FPopupMenu->SetOnCanPopup([this](TOVTPopupMenu*, bool& canPopup) { canPopup = !IsBlocked(); });
  connect(FPopupMenu, &QMenu::aboutToShow, this, std::move(onPopup));
  // The panel's tab menu button opens the same menu.
  SetMenu(FPopupMenu);
  return FPopupMenu;
}

// The weak pointer expires with the frame, and it is tested when proc is about to run, not when it
// is queued. A plain test is enough because widgets are destroyed on the main thread too.
void TPaletteFrame::Synchronize(std::function<void()> proc) {
  std::weak_ptr<char> alive = FAlive;
  TMainThread::Synchronize([alive = std::move(alive), proc = std::move(proc)] {
    if (!alive.expired())
      proc();
  });
}

void TPaletteFrame::SetButtonImage(QAbstractButton& button, const TOVTImageList& images, int index) {
  button.setProperty("imageIndex", index);
  button.setIcon(images.Icon(index));
}

TOVTTransparentSpeedButton* TPaletteFrame::AddImageButton(QLayout& layout, const char* name,
                                                          const TOVTImageList& images, int index) {
  auto* button = new TOVTTransparentSpeedButton(this);
  button->setObjectName(QString::fromLatin1(name));
  SetButtonImage(*button, images, index);
  layout.addWidget(button);
  return button;
}

double TPaletteFrame::ControlOpacity(const QWidget& control) {
  const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(control.graphicsEffect());
  return effect ? effect->opacity() : 1.0;
}

void TPaletteFrame::SetControlOpacity(QWidget& control, double opacity) {
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(control.graphicsEffect());
  // QWidget deletes the effect it gives up, so the pointer above must not be used after this.
  // Going from 0.5 to 1 and back to 0.5 creates a second effect.
  if (opacity >= 1.0) {
    // No effect at all draws fastest.
    control.setGraphicsEffect(nullptr);
    return;
  }
  // An effect of another type also gives null in the cast, and is replaced.
  if (effect == nullptr) {
    effect = new QGraphicsOpacityEffect(&control);
    control.setGraphicsEffect(effect);
  }
  effect->setOpacity(opacity);
}

// Does not test for blocking itself; the menu's own check from CreatePopupMenu refuses to open.
// The event is accepted either way, so it does not travel on to the parent.
void TPaletteFrame::contextMenuEvent(QContextMenuEvent* event) {
  if (FPopupMenu == nullptr) {
    TOVTDockFrame::contextMenuEvent(event);
    return;
  }
  FPopupMenu->Popup(event->globalPos());
  event->accept();
}
