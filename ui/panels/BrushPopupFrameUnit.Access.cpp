/*
 * Shows a new brush panel in a reusable popup window and frees the panel again when that window
 * hides. The window lives as long as the access object, while FFrame is set only between Show and
 * the next hide. Every way of closing ends in FreeFrame.
 */
#include "ui/panels/BrushPopupFrameUnit.Access.h"

#include "core/Core.TypesRegistry.h"
#include "ui/controls/OVT.FMX.Popup.h"
#include "ui/panels/BrushPopupFrameUnit.h"

#include <QCursor>
#include <QEvent>

namespace {

// Frees the panel when its popup closes.
class TCloseWatcher : public QObject {
public:
  TCloseWatcher(QObject* parent, std::function<void()> closed) : QObject(parent), FClosed(std::move(closed)) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide)
      FClosed();
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()> FClosed;
};

} // namespace

TBrushPopupFrameAccess::TBrushPopupFrameAccess(TContainer& container)
    : FContainer(container), FPopup(std::make_unique<TOVTPopup>()) {
  FPopup->setObjectName(QStringLiteral("BrushPopup"));
  // The watcher is a child of the popup and dies with it. Its callback captures this object, so
  // the popup must not outlive it.
  FPopup->installEventFilter(new TCloseWatcher(FPopup.get(), [this] { FreeFrame(); }));
}

TBrushPopupFrameAccess::~TBrushPopupFrameAccess() {
  Hide();
  FPopup.reset();
}

void TBrushPopupFrameAccess::Show() {
  Hide();
  FFrame = new TBrushPopupFrame(FContainer, FPopup.get());
  FPopup->resize(FFrame->size());
  // Centred on the mouse.
  FPopup->Popup(QCursor::pos() - QPoint(FFrame->width() / 2, FFrame->height() / 2));
}

void TBrushPopupFrameAccess::Hide() {
  FPopup->hide();
  // Covers a popup that was already hidden and so sends no event; after the watcher has run, the
  // pointer is null and deleting it does nothing.
  FreeFrame();
}

void TBrushPopupFrameAccess::FreeFrame() {
  // Forgotten before it goes: its destructor may reach the services that ask for it.
  TBrushPopupFrame* frame = FFrame;
  FFrame = nullptr;
  delete frame;
}

void RegisterBrushPopupTypes() {
  TTypesRegistry::Add(typeid(IBrushPopup), typeid(TBrushPopupFrameAccess), QString(),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IBrushPopup> popup = std::make_shared<TBrushPopupFrameAccess>(container);
                        return popup;
                      })
      .AsSingleton();
}
