#pragma once
// The overlay that a blocked window or palette shows: a child widget raised over its parent,
// following its size, that draws nothing (the parent stays visible through it), shows the
// hourglass and swallows the mouse, so nothing under it takes input. Main thread only.

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"

#include <QPointer>
#include <QWidget>

#include <chrono>

class TBlockOverlayControl : public QWidget {
  Q_OBJECT

public:
  explicit TBlockOverlayControl(QWidget* parent);

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class TBlockOverlay {
public:
  // How long a hidden overlay lives on before it is destroyed.
  static constexpr std::chrono::milliseconds DestroyDelay{500};

  explicit TBlockOverlay(QWidget* parent);
  // Destroys a shown overlay at once.
  ~TBlockOverlay();
  TBlockOverlay(const TBlockOverlay&) = delete;
  TBlockOverlay& operator=(const TBlockOverlay&) = delete;

  // Creates the overlay over the whole parent; nothing when one is shown.
  void Show();
  // Hides the overlay and forgets it (Visible turns false at once); it is destroyed later.
  void Hide();
  bool Visible() const { return !FOverlay.isNull(); }
  // The overlay's cursor; crDefault (0) means the hourglass. Nothing without an overlay.
  void SetCursor(TCursor cursor);

  QWidget* Parent() const { return FParent; }
  QWidget* Overlay() const { return FOverlay; }

private:
  QPointer<QWidget> FParent;
  QPointer<TBlockOverlayControl> FOverlay;
};
