#pragma once
// The frame a palette, tool bar or property bar shows its content in. The docking system's
// frames derive from it; the property bar reads Style, Ident and MinSize. Frames belong to the
// palette registry: containers parent them but never free them.

#include "ui/controls/OVT.FMX.PopupMenu.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

enum class TOVTDockFrameStyle : uint8_t { Palette = 0, ToolBar = 1, PropertyBar = 2 };

class TOVTDockFrame : public QWidget {
  Q_OBJECT

public:
  explicit TOVTDockFrame(TOVTDockFrameStyle style, const QString& ident, QWidget* parent = nullptr)
      : QWidget(parent), FStyle(style), FIdent(ident) {}

  TOVTDockFrameStyle Style() const { return FStyle; }
  QString Ident() const { return FIdent; }
  // The title on the frame's panel and tab: the frame's window title.
  QString Text() const { return windowTitle(); }
  void SetText(const QString& value) { setWindowTitle(value); }
  // The frame's menu, which its dock panel's tab menu button opens; not owned.
  TOVTPopupMenu* Menu() const { return FMenu; }
  void SetMenu(TOVTPopupMenu* value) { FMenu = value; }
  // X is the frame's minimum width, which a property-bar panel gives it.
  QPointF MinSize() const { return FMinSize; }
  void SetMinSize(QPointF value) { FMinSize = value; }
  // The largest width (X) and height (Y) when docked; 0 or less leaves that dimension free.
  QPointF MaxSize() const { return FMaxSize; }
  void SetMaxSize(QPointF value) { FMaxSize = value; }

private:
  TOVTDockFrameStyle FStyle;
  QString FIdent;
  QPointF FMinSize;
  QPointF FMaxSize;
  QPointer<TOVTPopupMenu> FMenu;
};
