#pragma once
// A palette layout as plain values: the dock area's tree of control panels, layouts and
// floating windows, and the property bars' docks, read from and written to the flat text
// dictionary that sessions and layout files keep. Reading checks the whole set before anyone
// applies it, so that a damaged set never leaves the palettes half arranged.
// QtCore only: the layout library and the fuzz targets use it without a display.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// Kinds of layout panel, in the order of their names as the "Type" key holds them.
enum class TPaletteLayoutKind : uint8_t { Split, Tabbed, AutoHide, Document, DocumentTabbed };

// The kind's name as stored ("Split", "Tabbed", ...).
QString PaletteLayoutKindName(TPaletteLayoutKind kind);

// A palette's or tool bar's control panel.
struct TPaletteLayoutPanel {
  QString ID;
  std::optional<float> Width;
  std::optional<float> Height;
  // The parent's ID; empty when the panel is detached.
  QString Parent;
  // The layouts that held the panel while docked, while floating and last; empty for none.
  QString Owner;
  QString Floating;
  QString Last;
  // The shown tab of its group.
  bool Active = false;

  friend bool operator==(const TPaletteLayoutPanel&, const TPaletteLayoutPanel&) = default;
};

struct TPaletteLayoutLayout {
  QString ID;
  TPaletteLayoutKind Kind = TPaletteLayoutKind::Split;
  std::optional<float> Width;
  std::optional<float> Height;
  QString Parent;
  // Split and document layouts: children side by side.
  bool Horizontal = false;
  // Auto-hide layouts: the window side, 0 left, 1 right, 2 top, 3 bottom.
  int32_t DockArea = -1;
  // In the layout's child order.
  QStringList Children;

  friend bool operator==(const TPaletteLayoutLayout&, const TPaletteLayoutLayout&) = default;
};

// A floating window; its rectangle in desktop pixels, Right and Bottom exclusive.
struct TPaletteLayoutWindow {
  std::optional<float> Width;
  std::optional<float> Height;
  bool Visible = false;
  QString RootPanel;
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  friend bool operator==(const TPaletteLayoutWindow&, const TPaletteLayoutWindow&) = default;
};

// The dock area's part of a layout. The central panel's ID is always "CentralPanel".
struct TPaletteDockValues {
  QString RootPanel;
  // The central panel's parent; empty when it is detached.
  QString CentralParent;
  std::vector<TPaletteLayoutPanel> Panels;
  std::vector<TPaletteLayoutLayout> Layouts;
  std::vector<TPaletteLayoutWindow> Windows;

  friend bool operator==(const TPaletteDockValues&, const TPaletteDockValues&) = default;
};

// The property-bar zones, with the ordinals of the bar area's own.
enum class TPaletteBarZone : uint8_t { Top, Floating };

struct TPaletteBarPanel {
  QString ID;
  bool Visible = false;

  friend bool operator==(const TPaletteBarPanel&, const TPaletteBarPanel&) = default;
};

struct TPaletteBarDock {
  TPaletteBarZone Zone = TPaletteBarZone::Top;
  QPoint Location;
  std::vector<TPaletteBarPanel> Panels;

  friend bool operator==(const TPaletteBarDock&, const TPaletteBarDock&) = default;
};

struct TPaletteBarValues {
  std::vector<TPaletteBarDock> Docks;

  friend bool operator==(const TPaletteBarValues&, const TPaletteBarValues&) = default;
};

// The screens on which stored windows and bars must land.
class IPaletteDesktop {
public:
  virtual ~IPaletteDesktop() = default;
  // Each screen's available area in desktop pixels: left, top, right, bottom (exclusive).
  // Empty when nothing is known, and then nothing is moved.
  struct TScreen {
    int32_t Left, Top, Right, Bottom;
  };
  virtual std::vector<TScreen> Screens() const = 0;
};

namespace PaletteLayoutValues {

// The central panel's fixed ID.
inline constexpr char16_t CentralPanelID[] = u"CentralPanel";
// The loaders probe this many numbers of each element (Panel0 to Panel49 and so on).
inline constexpr int MaxElements = 50;
inline constexpr int MaxBarElements = 10;
// Stored sizes are clamped to this.
inline constexpr float MaxSize = 100000;

// Sizes: the shortest text that reads back the same float, with a decimal point.
QString SizeToText(float value);
// "." and "," both separate decimals, whatever the locale; a text that is no number or no
// finite number reads 0, and sizes clamp to 0 .. MaxSize.
float TextToSize(const QString& text);
// True only for "true" in any letter case.
bool TextToBool(const QString& text);
QString BoolToText(bool value);
// Decimal, with a leading "-"; fallback when the text is no 32-bit number.
int32_t TextToInteger(const QString& text, int32_t fallback);

// Window rectangles and bar locations brought onto a screen: onto the one they overlap most,
// else the nearest, shrunk to its size and moved inside it.
void NormaliseToDesktop(TPaletteLayoutWindow& window, const std::vector<IPaletteDesktop::TScreen>& screens);
QPoint NormaliseToDesktop(QPoint location, const std::vector<IPaletteDesktop::TScreen>& screens);

// Reads and checks the dock area's keys: every required key present, IDs defined once, each
// child in one layout only, no cycles, tabbed layouts holding control panels, split layouts
// holding layouts or the central panel, auto-hide layouts holding tabbed layouts, each window
// root used once and outside the main tree, and a split layout as root. Nothing when the set
// fails, with the reason in error. desktop may be null.
std::optional<TPaletteDockValues> ReadDock(const TSessionValues& values, const IPaletteDesktop* desktop,
                                           QString& error);
// Reads the property bars' keys; a bar panel needs an ID, and no ID stands twice.
std::optional<TPaletteBarValues> ReadBar(const TSessionValues& values, const IPaletteDesktop* desktop,
                                         QString& error);

// Adds the keys of the set to values, replacing those of the same name.
void WriteDock(const TPaletteDockValues& dock, TSessionValues& values);
void WriteBar(const TPaletteBarValues& bar, TSessionValues& values);

// Names the layouts "Layout%u" by their list position, and every reference with them.
void RenumberLayouts(TPaletteDockValues& dock);

} // namespace PaletteLayoutValues
