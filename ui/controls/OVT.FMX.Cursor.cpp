/*
 * Turns cursor numbers into Qt cursors. Positive numbers index the single service's list, shifted
 * by one; the rest go through a fixed table of Qt shapes, and a number found in neither becomes
 * the arrow. File cursors are made when they are added, resource cursors at their first lookup,
 * and the result is kept in the entry. Entries are only appended, so a number keeps its meaning
 * until Unregister frees the service.
 */
#include "ui/controls/OVT.FMX.Cursor.h"

#include "ui/controls/OVT.FMX.CursorArt.h"

#include "core/base/Core.Exception.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

// Handed out by reference, so that Register and Unregister can replace the pointer itself.
std::unique_ptr<TOVTCursorService>& Current() {
  static std::unique_ptr<TOVTCursorService> service;
  return service;
}

QString ResourcePath(const QString& name) { return QString::fromLatin1(TOVTCursorService::ResourceRoot) + name; }

QImage ReadResource(const QString& name) {
  QFile file(ResourcePath(name));
  if (!file.open(QIODevice::ReadOnly)) {
    throw EVelmiraError(QStringLiteral("Missing cursor resource: %1").arg(name));
  }
  return ReadCursorArt(file.readAll());
}

QImage ReadFile(const QString& fileName) {
  QImage image(fileName);
  if (image.isNull()) {
    throw EVelmiraError(QStringLiteral("Unreadable cursor file: %1").arg(fileName));
  }
  return image;
}

QCursor MakeCursor(const QImage& image, QPoint hotspot) {
  return QCursor(QPixmap::fromImage(image), hotspot.x(), hotspot.y());
}

constexpr QPoint Centre(-1, -1); // Qt's own choice: the middle of the image

} // namespace

std::optional<Qt::CursorShape> StandardCursorShape(TCursor cursor) {
  switch (cursor) {
  case crDefault:
  case crArrow: return Qt::ArrowCursor;
  case crNone: return Qt::BlankCursor;
  case crCross: return Qt::CrossCursor;
  case crIBeam: return Qt::IBeamCursor;
  case crSizeNESW: return Qt::SizeBDiagCursor;
  case crSizeNS: return Qt::SizeVerCursor;
  case crSizeNWSE: return Qt::SizeFDiagCursor;
  case crSizeWE: return Qt::SizeHorCursor;
  case crUpArrow: return Qt::UpArrowCursor;
  case crHourGlass:
  case crSQLWait: return Qt::WaitCursor;
  case crDrag:
  case crMultiDrag: return Qt::DragCopyCursor;
  case crNoDrop:
  case crNo: return Qt::ForbiddenCursor;
  case crHSplit: return Qt::SplitHCursor;
  case crVSplit: return Qt::SplitVCursor;
  case crAppStart: return Qt::BusyCursor;
  case crHelp: return Qt::WhatsThisCursor;
  case crHandPoint: return Qt::PointingHandCursor;
  case crSizeAll: return Qt::SizeAllCursor;
  // Numbers without a case, such as -5 or any positive one, end here.
  default: return std::nullopt;
  }
}

void TOVTCursorService::Register() {
  if (!Current()) {
    Current() = std::make_unique<TOVTCursorService>();
  }
}

void TOVTCursorService::Unregister() { Current().reset(); }

TOVTCursorService* TOVTCursorService::Instance() { return Current().get(); }

TCursor TOVTCursorService::Add(const std::function<QCursor()>& make) {
  TOVTCursorService* service = Instance();
  if (service == nullptr) {
    return 0;
  }
  try {
    // make() runs before the list grows, so an image that cannot be read leaves no entry and uses
    // up no number.
    service->FCursor.push_back(TEntry{make(), {}});
  } catch (const std::exception&) {
    return crNo;
  }
  // The count after the append is the new number: the first cursor gets 1 and sits at index 0.
  return service->Count();
}

TCursor TOVTCursorService::AddResource(const QString& name, QPoint hotspot) {
  TOVTCursorService* service = Instance();
  if (service == nullptr) {
    return 0;
  }
  // Only the resource's presence is tested here; its content is first read in Cursor.
  if (!QFile::exists(ResourcePath(name))) {
    return crNo;
  }
  // Name and hot spot are captured by value because the function runs long after this call has
  // returned. The file variants capture by reference, since Add calls theirs at once.
  service->FCursor.push_back(TEntry{std::nullopt, [name, hotspot] { return MakeCursor(ReadResource(name), hotspot); }});
  return service->Count();
}

bool TOVTCursorService::Made(TCursor cursor) const {
  return cursor >= 1 && cursor <= Count() && FCursor[static_cast<size_t>(cursor - 1)].Made.has_value();
}

TCursor TOVTCursorService::AddCursorFromResource(const QString& name) { return AddResource(name, Centre); }

TCursor TOVTCursorService::AddCursorFromFile(const QString& fileName) {
  return Add([&] { return MakeCursor(ReadFile(fileName), Centre); });
}

TCursor TOVTCursorService::AddIconAsCursorFromResource(const QString& name, QPoint hotspot) {
  return AddResource(name, hotspot);
}

TCursor TOVTCursorService::AddIconAsCursorFromFile(const QString& fileName, QPoint hotspot) {
  return Add([&] { return MakeCursor(ReadFile(fileName), hotspot); });
}

QCursor TOVTCursorService::Cursor(TCursor cursor) {
  TOVTCursorService* service = Instance();
  if (service != nullptr && cursor >= 1 && cursor <= service->Count()) {
    TEntry& entry = service->FCursor[static_cast<size_t>(cursor - 1)];
    if (!entry.Made) {
      try {
        entry.Made = entry.Make();
      } catch (const std::exception&) {
        // The substitute is stored like a real cursor, so a broken resource is read once and not
        // at every lookup.
        entry.Made = QCursor(*StandardCursorShape(crNo));
      }
      entry.Make = nullptr;
    }
    return *entry.Made;
  }
  return QCursor(StandardCursorShape(cursor).value_or(Qt::ArrowCursor));
}

void TOVTCursorService::SetCursor(QWidget* widget, TCursor cursor) {
  // crDefault and crArrow share a Qt shape but differ here: crArrow sets an arrow on the widget
  // itself, whatever its parent shows.
  if (cursor == crDefault) {
    widget->unsetCursor();
  } else {
    widget->setCursor(Cursor(cursor));
  }
}
