#pragma once
// Shows the quick info's box in a window of its own over the canvas, which takes no input and
// no focus: in a corner of the active document's view, or beside the pointer, following it
// every 15 ms.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.QuickInfoFrame.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class IDocuments;
class QTimer;
class QWidget;
class TQuickInfoFrame;

// The box's place on the screen for a box of size: 6 units inside the chosen corner of the
// active document's view, or 15 units from the pointer on the chosen side; (0, 0, 0, 0) for a
// document position without an active document.
QRect QuickInfoBoxRect(TQuickInfoPosition position, QSize size, IDocuments* documents, QPoint mouse);

class TQuickInfoFrameAccess : public IQuickInfoFrame {
public:
  static constexpr int PositionInterval = 15;
  using Inject = TInject<IDocuments>;

  explicit TQuickInfoFrameAccess(std::shared_ptr<IDocuments> documents);
  ~TQuickInfoFrameAccess() override;

  void Show(TQuickInfoPosition position, const QString& value) override;
  void Update(const QString& value) override;
  void Hide() override;

  // The window, its box and the timer that moves it; tests look at them and fire the timer.
  QWidget& Popup() const { return *FPopup; }
  TQuickInfoFrame* Frame() const { return FFrame; }
  QTimer& PositionTimer() const { return *FUpdatePositionTimer; }

private:
  void Place();

  std::unique_ptr<QWidget> FPopup;
  std::unique_ptr<QTimer> FUpdatePositionTimer;
  TQuickInfoPosition FPosition = TQuickInfoPosition::DocumentTopLeft;
  TQuickInfoFrame* FFrame = nullptr;
  std::shared_ptr<IDocuments> FDocuments;
};
