#pragma once
// Moving and resizing a kit window with the pointer. The window system's own loop is asked
// first; where it declines (no window manager, offscreen) the kit runs its own: the window
// grabs the pointer and follows it until the button is released, Escape is pressed (which puts
// the window back), the window is deactivated or the grab is lost. The loop is driven by events
// and never blocks.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>

class QWidget;

class TFireFormLoop : public QObject {
  Q_OBJECT

public:
  // Zone 9 (or 0) moves the window; zones 1 to 8 resize it by the edges of the hit-test zone.
  // pressed is the pointer's screen position. Answers true when the window system took it.
  static bool Start(QWidget* form, int zone, QPointF pressed);
  // The kit's loop running on form, or none.
  static TFireFormLoop* Running(const QWidget* form);

  // Ends the loop; the window keeps its place unless restore is set.
  void Finish(bool restore);

signals:
  // The loop ended, the window at its last place.
  void Finished();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TFireFormLoop(QWidget* form, int zone, QPointF pressed);
  void Follow(QPointF global);

  QPointer<QWidget> FForm;
  int FZone;
  QPointF FPressed;
  QRect FStart;
  bool FFinished = false;
};
