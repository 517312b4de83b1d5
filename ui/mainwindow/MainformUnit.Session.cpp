/*
 * Keeps the main window's bounds, maximized state and display in one process-wide placement, and
 * moves it between the session values and the form. LoadValues fills the placement from text and
 * ApplyTo puts it on the form, correcting size and position against the screens attached now. On
 * the way out UpdateFrom reads the form back and SaveValues writes the text. UpdateFrom therefore
 * has to run before SaveValues, or the bounds of the previous run are stored again.
 */
#include "ui/mainwindow/MainformUnit.Session.h"

#include "core/Core.Translation.Hash.h"
#include "core/Core.TypesRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// Larger than any desktop, small enough that sums of two stay far from overflow.
constexpr int32_t PlacementLimit = 1 << 20;
// The strip along the top of the window that must stay on a screen for the user to drag it.
constexpr int32_t TitleBarHeight = 24;
// Pixels of the strip's width that must show on one screen; a narrower window must show its whole
// width.
constexpr int32_t TitleBarGrip = 100;

const QString MaximizedKey = QStringLiteral("Main.Maximized");
const QString TopKey = QStringLiteral("Main.Top");
const QString LeftKey = QStringLiteral("Main.Left");
const QString WidthKey = QStringLiteral("Main.Width");
const QString HeightKey = QStringLiteral("Main.Height");
const QString DisplayKey = QStringLiteral("Main.Display");

// Accepts a number, where anything but 0 is true, or the words True and False in any case. The
// "-1" that SaveValues writes therefore reads back as true; other text gives no value.
std::optional<bool> ParseBoolean(const QString& text) {
  bool ok = false;
  const qlonglong number = text.toLongLong(&ok);
  if (ok)
    return number != 0;
  if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
    return true;
  if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
    return false;
  return std::nullopt;
}

// Parses in 64 bits and checks the range before narrowing, so a number too large for 32 bits is
// refused instead of wrapping.
std::optional<int32_t> ParseInteger(const QString& text, int32_t lowest, int32_t highest) {
  bool ok = false;
  const qlonglong number = text.toLongLong(&ok);
  if (!ok || number < lowest || number > highest)
    return std::nullopt;
  return int32_t(number);
}

std::optional<uint64_t> ParseUnsigned(const QString& text) {
  bool ok = false;
  // toULongLong takes a sign; a stored display never has one.
  if (text.startsWith(u'-') || text.startsWith(u'+'))
    return std::nullopt;
  const qulonglong number = text.toULongLong(&ok);
  if (!ok)
    return std::nullopt;
  return uint64_t(number);
}

// Empty without a GUI application; the screen searches below then find nothing and ApplyTo leaves
// the bounds uncorrected.
QList<QScreen*> Screens() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return {};
  return QGuiApplication::screens();
}

QScreen* ScreenWithID(uint64_t id) {
  for (QScreen* screen : Screens())
    if (TMainFormSession::DisplayID(*screen) == id)
      return screen;
  return nullptr;
}

QScreen* ScreenAt(const QPoint& point) {
  for (QScreen* screen : Screens())
    if (screen->geometry().contains(point))
      return screen;
  return nullptr;
}

// An 800 x 600 window in a 1920 x 1040 area at 0, 0 lands at 560, 220.
QRect Centred(const QRect& window, const QRect& area) {
  return QRect(area.left() + (area.width() - window.width()) / 2, area.top() + (area.height() - window.height()) / 2,
               window.width(), window.height());
}

// One screen alone must show the strip's full height and enough of its width. On a single 1920
// wide screen, an 800 wide window at left 1850 shows 70 pixels, less than 100, and fails.
bool TitleBarOnAScreen(const QRect& window) {
  const QRect strip(window.left(), window.top(), window.width(), TitleBarHeight);
  for (QScreen* screen : Screens()) {
    const QRect on = strip.intersected(screen->availableGeometry());
    if (on.height() == strip.height() && on.width() >= std::min(window.width(), TitleBarGrip))
      return true;
  }
  return false;
}

// The upper bound is raised to the minimum because std::clamp needs its bounds in order: an area
// 300 wide gives a window 320 wide.
QSize Clamped(const QSize& size, const QRect& area) {
  const int32_t maxWidth = std::max(MainFormMinWidth, area.width());
  const int32_t maxHeight = std::max(MainFormMinHeight, area.height());
  return QSize(std::clamp(size.width(), MainFormMinWidth, maxWidth),
               std::clamp(size.height(), MainFormMinHeight, maxHeight));
}

} // namespace

TMainFormPlacement& TMainFormSession::Placement() {
  static TMainFormPlacement placement;
  return placement;
}

void TMainFormSession::ResetPlacement() { Placement() = TMainFormPlacement{}; }

TSessionSection TMainFormSession::GetSection() const { return TSessionSection::Windows; }

bool TMainFormSession::LoadValues(const TSessionValues& values) {
  TMainFormPlacement& placement = Placement();
  // A missing key counts as success and leaves the target as it was; only text that is present and
  // does not parse fails.
  const auto read = [&values](const QString& key, auto parse, auto& target) {
    const auto found = values.find(key);
    if (found == values.end())
      return true;
    const auto value = parse(found->second);
    if (!value)
      return false;
    target = *value;
    return true;
  };
  const auto coordinate = [](const QString& text) { return ParseInteger(text, -PlacementLimit, PlacementLimit); };
  const auto size = [](const QString& text) { return ParseInteger(text, 1, PlacementLimit); };
  // The && chain stops at the first failure. With a Width of "abc", Maximized, Top and Left are
  // already taken, while Height and Display are not read.
  return read(MaximizedKey, ParseBoolean, placement.Maximized) && read(TopKey, coordinate, placement.Top) &&
         read(LeftKey, coordinate, placement.Left) && read(WidthKey, size, placement.Width) &&
         read(HeightKey, size, placement.Height) && read(DisplayKey, ParseUnsigned, placement.Display);
}

bool TMainFormSession::SaveValues(TSessionValues& values) {
  const TMainFormPlacement& placement = Placement();
  values[MaximizedKey] = placement.Maximized ? QStringLiteral("-1") : QStringLiteral("0");
  // Values that were never set are left out, so the marker number does not end up in the session
  // as a coordinate.
  const auto store = [&values](const QString& key, int32_t value) {
    if (value != MainFormNotStored)
      values[key] = QString::number(value);
  };
  store(TopKey, placement.Top);
  store(LeftKey, placement.Left);
  store(WidthKey, placement.Width);
  store(HeightKey, placement.Height);
  if (placement.Display != MainFormNoDisplay)
    values[DisplayKey] = QString::number(placement.Display);
  return true;
}

void TMainFormSession::ApplyTo(QWidget& form) {
  const TMainFormPlacement& placement = Placement();
  const bool updates = form.updatesEnabled();
  form.setUpdatesEnabled(false);
  // Starts from the form's present bounds, so each value that was not stored keeps what the form
  // has.
  QRect window(form.pos(), form.size());
  if (placement.Left != MainFormNotStored)
    window.moveLeft(placement.Left);
  if (placement.Top != MainFormNotStored)
    window.moveTop(placement.Top);
  if (placement.Width != MainFormNotStored)
    window.setWidth(placement.Width);
  if (placement.Height != MainFormNotStored)
    window.setHeight(placement.Height);
  const bool placed = placement.Top != MainFormNotStored || placement.Left != MainFormNotStored;
  QScreen* display = placement.Display != MainFormNoDisplay ? ScreenWithID(placement.Display) : nullptr;
  // A stored display that is not attached only makes the primary screen the fallback; by itself it
  // does not move the window.
  QScreen* fallback = display ? display : (Screens().isEmpty() ? nullptr : QGuiApplication::primaryScreen());
  if (fallback) {
    // The size is first limited by the screen under the window's centre, which may differ from the
    // stored display.
    QScreen* landing = placed ? ScreenAt(window.center()) : nullptr;
    const QRect area = (landing ? landing : fallback)->availableGeometry();
    window.setSize(Clamped(window.size(), area));
    // Display is updated even for a maximized window while its normal bounds are not, so the
    // stored corner can lie off the stored display; the window is then centred there.
    if (!placed || (display && !display->availableGeometry().contains(window.topLeft())) ||
        !TitleBarOnAScreen(window)) {
      // The fallback can be smaller than the screen the size was limited to above, so the size is
      // limited again.
      const QRect home = fallback->availableGeometry();
      window.setSize(Clamped(window.size(), home));
      window = Centred(window, home);
    }
  }
  // The normal bounds are set before the state, so that a maximized window has them to return to.
  form.resize(window.size());
  form.move(window.topLeft());
  form.setWindowState(placement.Maximized ? Qt::WindowMaximized : Qt::WindowNoState);
  form.setUpdatesEnabled(updates);
}

void TMainFormSession::UpdateFrom(const QWidget& form) {
  TMainFormPlacement& placement = Placement();
  placement.Maximized = form.isMaximized();
  const QPoint centre(form.x() + form.width() / 2, form.y() + form.height() / 2);
  // The centre decides which display owns a window that spans two; with the centre off every
  // screen, Qt's own answer is used.
  QScreen* screen = ScreenAt(centre);
  if (!screen && !Screens().isEmpty())
    screen = form.screen();
  if (screen)
    placement.Display = DisplayID(*screen);
  if (!placement.Maximized) {
    placement.Top = form.y();
    placement.Left = form.x();
    placement.Width = form.width();
    placement.Height = form.height();
  }
}

uint64_t TMainFormSession::DisplayID(const QScreen& screen) { return SuperFastHash(screen.name()); }

void RegisterMainFormSessionTypes() {
  TTypesRegistry::Add<ISessionEntry, TMainFormSession>(QStringLiteral("TMainFormSession"));
}
