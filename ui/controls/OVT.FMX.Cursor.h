#pragma once
// Cursor numbers for the whole program. Numbers 0 and below are the standard cursors (the
// same numbers as crDefault, crArrow ... crSizeAll of the framework we follow); the cursor
// service adds the program's own as 1, 2, 3 and so on, so a control shows any of them by its
// number. Main thread only.

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"

#include <QCursor>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;


constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

// The Qt shape of a standard cursor; nothing for a number that names none.
std::optional<Qt::CursorShape> StandardCursorShape(TCursor cursor);

class TOVTCursorService {
public:
  // Where the cursor images live among the program's resources.
  static constexpr const char* ResourceRoot = ":/velmira/cursors/";

  // Creates the one service (again after Unregister); a second call keeps the first.
  static void Register();
  // Frees the service and every cursor it made.
  static void Unregister();
  static TOVTCursorService* Instance();

  // Each adds a cursor and answers its number: 0 without a service, crNo when the image
  // cannot be read (nothing is added then). Resources are cursor images as text
  // (OVT.FMX.CursorArt.h); files are any image Qt reads. Without a hot spot it is the centre.
  // A resource's cursor is made when it is first asked for (the start-up adds them all);
  // a resource that is there but cannot be read then shows as crNo would.
  static TCursor AddCursorFromResource(const QString& name);
  static TCursor AddCursorFromFile(const QString& fileName);
  static TCursor AddIconAsCursorFromResource(const QString& name, QPoint hotspot);
  static TCursor AddIconAsCursorFromFile(const QString& fileName, QPoint hotspot);

  // The cursor of a number: an added one, a standard shape, or the arrow.
  static QCursor Cursor(TCursor cursor);
  // Shows the cursor over the widget; crDefault gives the widget back its parent's cursor.
  static void SetCursor(QWidget* widget, TCursor cursor);

  int Count() const { return static_cast<int>(FCursor.size()); }
  // Whether the added cursor of the number has been made yet.
  bool Made(TCursor cursor) const;

private:
  struct TEntry {
    std::optional<QCursor> Made;
    std::function<QCursor()> Make; // for a cursor not made yet
  };

  static TCursor Add(const std::function<QCursor()>& make);
  static TCursor AddResource(const QString& name, QPoint hotspot);

  std::vector<TEntry> FCursor;
};
