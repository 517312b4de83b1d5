/*
 * Converts dock and property bar layouts between flat key and text entries and structured records.
 * A dock is read by TDockReader, which parses the numbered groups, then checks that IDs are unique
 * and that the layouts form proper trees; only after that are its windows fitted to the desktop.
 * Bars get a lighter check, of their panel IDs alone. Writing runs the other way without checks
 * and numbers the groups by their place in the vectors, and RenumberLayouts brings the layout IDs
 * in line with that numbering. A refused read returns no value and leaves the reason in the error
 * argument.
 */
#include "ui/docking/Velmira.Palettes.LayoutValues.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <cmath>
#include <limits>

namespace PaletteLayoutValues {

namespace {

const QString CentralID = QString::fromUtf16(CentralPanelID);

// The order must match the enumerators of TPaletteLayoutKind, because the index is cast to the
// kind and back: index 2 is "AutoHide" in both directions.
constexpr std::array<const char*, 5> KindNames{"Split", "Tabbed", "AutoHide", "Document", "DocumentTabbed"};

std::optional<TPaletteLayoutKind> KindFromName(const QString& name) {
  for (size_t i = 0; i < KindNames.size(); ++i) {
    // Exact: the kit knows its class names only in their own letter case.
    if (name == QLatin1String(KindNames[i]))
      return static_cast<TPaletteLayoutKind>(i);
  }
  return std::nullopt;
}

// Used by reader and writer alike, so a DocumentTabbed layout neither takes nor gives Children
// entries.
bool HasChildren(TPaletteLayoutKind kind) { return kind != TPaletteLayoutKind::DocumentTabbed; }
// These kinds carry a Horizontal entry and may be the root of a floating window; the main root
// must be a Split.
bool IsSplitLike(TPaletteLayoutKind kind) {
  return kind == TPaletteLayoutKind::Split || kind == TPaletteLayoutKind::Document;
}

// Group "Panel0" and name "Width" give "Panel0.Width".
QString Key(const QString& group, const char* name) { return group + QLatin1Char('.') + QLatin1String(name); }

// Null tells a missing entry from an empty one. The pointer leads into the map and holds only as
// long as that entry does.
const QString* Find(const TSessionValues& values, const QString& key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

// A missing size stays unset, while an unreadable one becomes 0; WriteDock leaves out the first
// and writes the second.
std::optional<float> ReadSize(const TSessionValues& values, const QString& key) {
  if (const QString* text = Find(values, key))
    return TextToSize(*text);
  return std::nullopt;
}

// For optional entries, where missing and empty mean the same.
QString Text(const TSessionValues& values, const QString& key) {
  const QString* text = Find(values, key);
  return text ? *text : QString();
}

// ============================================================================
// Reading the dock area
// ============================================================================

// The reader's state: the set, the model being read and the first reason for refusing it.
class TDockReader {
public:
  // Only a reference is kept, so the values must outlive the reader.
  TDockReader(const TSessionValues& values) : FValues(values) {}

  // The order matters: the checks need all groups read, and CheckIDs fills the ID set and layout
  // index that CheckTree looks things up in. The first step to fail ends the chain. Success moves
  // the model out, so a reader serves for one call.
  std::optional<TPaletteDockValues> Read(QString& error) {
    if (ReadCentral() && ReadPanels() && ReadLayouts() && ReadWindows() && CheckIDs() && CheckTree())
      return std::move(FDock);
    error = FError;
    return std::nullopt;
  }

private:
  const TSessionValues& FValues;
  TPaletteDockValues FDock;
  QString FError;
  // Every defined ID: control panels, layouts and the central panel.
  QSet<QString> FPanelIDs;
  // Points into FDock.Layouts, so it is filled only once that vector has stopped growing; a later
  // push_back could move the elements and leave the pointers dangling.
  QHash<QString, const TPaletteLayoutLayout*> FLayouts;

  // The result is false in every case, so a check can record its reason and leave in one return
  // statement.
  bool Fail(const QString& error) {
    FError = error;
    return false;
  }

  // Demands only that the entry exists; an empty text passes and is left to the later checks.
  bool Required(const QString& key, QString& value) {
    const QString* text = Find(FValues, key);
    if (!text)
      return Fail(QStringLiteral("Required entry %1 is missing").arg(key));
    value = *text;
    return true;
  }

  bool ReadCentral() {
    QString central;
    if (!Required(QStringLiteral("CentralPanel.ID"), central))
      return false;
    if (central != CentralID)
      return Fail(QStringLiteral("Central panel %1 not found").arg(central));
    FDock.CentralParent = Text(FValues, QStringLiteral("CentralPanel.Parent"));
    // Whether this names a split layout can't be known before the layouts are read; CheckRoots
    // decides it.
    return Required(QStringLiteral("RootPanel"), FDock.RootPanel);
  }

  bool ReadPanels() {
    // Every number up to the limit is tried and gaps are skipped, so Panel0 and Panel3 alone give
    // two panels. Without an ID the group's other entries are ignored. The number itself is not
    // kept, so writing closes the gaps.
    for (int n = 0; n < MaxElements; ++n) {
      const QString group = QStringLiteral("Panel%1").arg(n);
      const QString* id = Find(FValues, Key(group, "ID"));
      if (!id)
        continue;
      TPaletteLayoutPanel panel;
      panel.ID = *id;
      panel.Width = ReadSize(FValues, Key(group, "Width"));
      panel.Height = ReadSize(FValues, Key(group, "Height"));
      panel.Parent = Text(FValues, Key(group, "Parent"));
      panel.Owner = Text(FValues, Key(group, "Owner"));
      panel.Floating = Text(FValues, Key(group, "Floating"));
      panel.Last = Text(FValues, Key(group, "Last"));
      panel.Active = TextToBool(Text(FValues, Key(group, "Active")));
      FDock.Panels.push_back(std::move(panel));
    }
    return true;
  }

  bool ReadLayout(const QString& group, TPaletteLayoutLayout& layout) {
    QString type;
    if (!Required(Key(group, "Type"), type))
      return false;
    const std::optional<TPaletteLayoutKind> kind = KindFromName(type);
    if (!kind)
      return Fail(QStringLiteral("Unknown layout %1").arg(type));
    layout.Kind = *kind;
    layout.Width = ReadSize(FValues, Key(group, "Width"));
    layout.Height = ReadSize(FValues, Key(group, "Height"));
    layout.Parent = Text(FValues, Key(group, "Parent"));
    QString text;
    if (IsSplitLike(layout.Kind)) {
      if (!Required(Key(group, "Horizontal"), text))
        return false;
      layout.Horizontal = TextToBool(text);
    }
    if (layout.Kind == TPaletteLayoutKind::AutoHide) {
      if (!Required(Key(group, "DockArea"), text))
        return false;
      // The fallback of -1 sends unreadable text into the same refusal as a side out of range: "3"
      // passes, "4" and "x" do not.
      layout.DockArea = TextToInteger(text, -1);
      if (layout.DockArea < 0 || layout.DockArea > 3)
        return Fail(QStringLiteral("Failed to load hide layout %1").arg(layout.ID));
    }
    if (HasChildren(layout.Kind)) {
      // Gaps close up but the order stays: Children0 and Children2 become the first and second
      // child. Whether the children exist and fit is checked later, since they may be defined in a
      // higher-numbered group.
      for (int i = 0; i < MaxElements; ++i) {
        if (const QString* child = Find(FValues, group + QStringLiteral(".Children%1").arg(i)))
          layout.Children.append(*child);
      }
    }
    return true;
  }

  bool ReadLayouts() {
    for (int n = 0; n < MaxElements; ++n) {
      const QString group = QStringLiteral("Layout%1").arg(n);
      const QString* id = Find(FValues, Key(group, "ID"));
      if (!id)
        continue;
      TPaletteLayoutLayout layout;
      // Set before ReadLayout, whose error text names the layout by its ID.
      layout.ID = *id;
      if (!ReadLayout(group, layout))
        return false;
      FDock.Layouts.push_back(std::move(layout));
    }
    return true;
  }

  bool ReadWindow(const QString& group, TPaletteLayoutWindow& window) {
    QString text;
    if (!Required(Key(group, "Type"), text))
      return false;
    if (text != QLatin1String("Window"))
      return Fail(QStringLiteral("Unknown window %1").arg(text));
    window.Width = ReadSize(FValues, Key(group, "Width"));
    window.Height = ReadSize(FValues, Key(group, "Height"));
    if (!Find(FValues, Key(group, "RootPanel")))
      return Fail(QStringLiteral("RootPanel entry %1 not found").arg(Key(group, "RootPanel")));
    window.RootPanel = Text(FValues, Key(group, "RootPanel"));
    // All four edges must be present, yet an edge that is no integer counts as 0 and doesn't
    // refuse the window.
    const std::array<std::pair<const char*, int32_t*>, 4> sides{
        {{"Left", &window.Left}, {"Top", &window.Top}, {"Right", &window.Right}, {"Bottom", &window.Bottom}}};
    for (const auto& [name, side] : sides) {
      if (!Required(Key(group, name), text))
        return false;
      *side = TextToInteger(text, 0);
    }
    if (!Required(Key(group, "Visible"), text))
      return false;
    window.Visible = TextToBool(text);
    return true;
  }

  bool ReadWindows() {
    for (int n = 0; n < MaxElements; ++n) {
      const QString group = QStringLiteral("Window%1").arg(n);
      // Windows have no ID of their own, so the Type entry decides whether the group exists.
      if (!Find(FValues, Key(group, "Type")))
        continue;
      TPaletteLayoutWindow window;
      if (!ReadWindow(group, window))
        return false;
      FDock.Windows.push_back(std::move(window));
    }
    return true;
  }

  bool Define(const QString& id) {
    if (id.isEmpty())
      return Fail(QStringLiteral("A panel has an empty ID"));
    if (FPanelIDs.contains(id))
      return Fail(QStringLiteral("The ID %1 is used twice").arg(id));
    FPanelIDs.insert(id);
    return true;
  }

  bool CheckIDs() {
    // The central panel goes first, so a panel or layout that reuses its ID is the one refused.
    if (!Define(CentralID))
      return false;
    for (const TPaletteLayoutPanel& panel : FDock.Panels) {
      if (!Define(panel.ID))
        return false;
    }
    for (const TPaletteLayoutLayout& layout : FDock.Layouts) {
      if (!Define(layout.ID))
        return false;
      FLayouts.insert(layout.ID, &layout);
    }
    return true;
  }

  const TPaletteLayoutLayout* Layout(const QString& id) const { return FLayouts.value(id, nullptr); }

  // A control panel is what remains of the defined IDs without the central panel and the layouts,
  // so the answer is valid only after CheckIDs.
  bool IsControlPanel(const QString& id) const { return FPanelIDs.contains(id) && id != CentralID && !Layout(id); }

  // Whether a layout of that kind may hold the child.
  bool Fits(TPaletteLayoutKind kind, const QString& child) const {
    const TPaletteLayoutLayout* layout = Layout(child);
    // Tabbed layouts hold control panels, hidden sides hold tabbed layouts, and the rest hold
    // layouts or the central panel. The default would let a Split hold an AutoHide layout, but
    // CheckRoots refuses that because a hidden side may have no parent.
    switch (kind) {
    case TPaletteLayoutKind::Tabbed:
      return IsControlPanel(child);
    case TPaletteLayoutKind::AutoHide:
      return layout && layout->Kind == TPaletteLayoutKind::Tabbed;
    default:
      return layout || child == CentralID;
    }
  }

  // Fills the child-to-parent map from the Children lists, not from the Parent entries. One parent
  // per child is what lets CheckCycles follow a single path upwards.
  bool CheckChildren(QHash<QString, QString>& parents) {
    for (const TPaletteLayoutLayout& layout : FDock.Layouts) {
      for (const QString& child : layout.Children) {
        if (!FPanelIDs.contains(child))
          return Fail(QStringLiteral("Layout %1 names an unknown child %2").arg(layout.ID, child));
        if (!Fits(layout.Kind, child))
          return Fail(QStringLiteral("Layout %1 cannot hold %2").arg(layout.ID, child));
        // Also catches a child listed twice in the same layout.
        if (parents.contains(child))
          return Fail(QStringLiteral("%1 is a child of two layouts").arg(child));
        parents.insert(child, layout.ID);
      }
    }
    return true;
  }

  // The roots of trees of their own: the main split, each window's and each hidden side's.
  bool CheckRoots(const QHash<QString, QString>& parents) {
    const TPaletteLayoutLayout* root = Layout(FDock.RootPanel);
    if (!root || root->Kind != TPaletteLayoutKind::Split)
      return Fail(QStringLiteral("RootPanel %1 is no split layout").arg(FDock.RootPanel));
    // The main root is entered first, so a window that names it as its own root is refused below.
    QSet<QString> roots{FDock.RootPanel};
    QSet<int32_t> sides;
    for (const TPaletteLayoutLayout& layout : FDock.Layouts) {
      if (layout.Kind != TPaletteLayoutKind::AutoHide)
        continue;
      // Each side of the dock area can have one hidden layout at most.
      if (sides.contains(layout.DockArea))
        return Fail(QStringLiteral("Failed to load hide layout %1").arg(layout.ID));
      sides.insert(layout.DockArea);
      roots.insert(layout.ID);
    }
    for (const TPaletteLayoutWindow& window : FDock.Windows) {
      const TPaletteLayoutLayout* layout = Layout(window.RootPanel);
      if (!layout || !IsSplitLike(layout->Kind))
        return Fail(QStringLiteral("Layout %1 is not supported").arg(window.RootPanel));
      if (roots.contains(window.RootPanel))
        return Fail(QStringLiteral("Layout %1 is the root of two trees").arg(window.RootPanel));
      roots.insert(window.RootPanel);
    }
    // Runs last, when the set holds the main root, the hidden sides and the window roots.
    for (const QString& id : roots) {
      if (parents.contains(id))
        return Fail(QStringLiteral("The root layout %1 has a parent").arg(id));
    }
    return true;
  }

  // Finds rings that CheckRoots can't see, as a ring need not contain any root. From each child it
  // climbs to the parents: if A holds B and B holds A, the path from A goes to B and back to A,
  // which is already on it.
  bool CheckCycles(const QHash<QString, QString>& parents) {
    QSet<QString> acyclic;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
      QSet<QString> path;
      for (QString id = it.key(); parents.contains(id) && !acyclic.contains(id); id = parents.value(id)) {
        if (path.contains(id))
          return Fail(QStringLiteral("Layout %1 contains itself").arg(id));
        path.insert(id);
      }
      // The walk ended at a root or at an ID cleared before, so its whole path is free of rings
      // and later walks can stop there.
      acyclic.unite(path);
    }
    return true;
  }

  bool CheckTree() {
    QHash<QString, QString> parents;
    // CheckChildren must come first, since it fills the map the other two read.
    return CheckChildren(parents) && CheckRoots(parents) && CheckCycles(parents);
  }
};

// ============================================================================
// Desktop
// ============================================================================

using TScreen = IPaletteDesktop::TScreen;

// Length shared by two spans: 0 to 100 and 60 to 200 share 40. Spans that don't meet would give a
// negative number, which becomes 0 so that two negatives can't multiply into an area.
int64_t Overlap(int64_t a0, int64_t a1, int64_t b0, int64_t b1) { return std::max<int64_t>(0, std::min(a1, b1) - std::max(a0, b0)); }

// Distance from the point to the screen, squared; 0 inside.
int64_t Distance(const TScreen& screen, int64_t x, int64_t y) {
  // Right and Bottom lie just outside the screen, hence the + 1: for a screen from 0 to 1920, x =
  // 1919 gives 0, x = 1920 gives 1 and x = -5 gives 5.
  const int64_t dx = x < screen.Left ? screen.Left - x : (x >= screen.Right ? x - screen.Right + 1 : 0);
  const int64_t dy = y < screen.Top ? screen.Top - y : (y >= screen.Bottom ? y - screen.Bottom + 1 : 0);
  return dx * dx + dy * dy;
}

// The list must not be empty, as the end iterator would be dereferenced; callers return before
// that. On a tie the earlier screen wins. The result refers into the list passed in.
const TScreen& Nearest(const std::vector<TScreen>& screens, int64_t x, int64_t y) {
  return *std::min_element(screens.begin(), screens.end(), [&](const TScreen& a, const TScreen& b) {
    return Distance(a, x, y) < Distance(b, x, y);
  });
}

// Places the span [start, start + length) inside [low, high); the length shrinks to fit.
void FitSpan(int64_t& start, int64_t& length, int64_t low, int64_t high) {
  // The length is cut first, so high - length can't fall below low and the second clamp has a
  // valid range. In 0 to 1920, a start of 1800 with length 400 moves to 1520; a length of 2500
  // becomes 1920 and starts at 0.
  length = std::clamp<int64_t>(length, 0, std::max<int64_t>(0, high - low));
  start = std::clamp<int64_t>(start, low, high - length);
}

// The screens that have an area at all.
std::vector<TScreen> Usable(const std::vector<TScreen>& screens) {
  std::vector<TScreen> usable;
  std::copy_if(screens.begin(), screens.end(), std::back_inserter(usable),
               [](const TScreen& s) { return s.Right > s.Left && s.Bottom > s.Top; });
  return usable;
}

// ============================================================================
// Reading the bars
// ============================================================================

std::optional<TPaletteBarDock> ReadBarDock(const TSessionValues& values, const QString& group,
                                           const IPaletteDesktop* desktop, QSet<QString>& ids, QString& error) {
  TPaletteBarDock dock;
  // Any text other than "Floating", in whatever letter case, means Top.
  dock.Zone = Text(values, Key(group, "Zone")).compare(QLatin1String("Floating"), Qt::CaseInsensitive) == 0
                  ? TPaletteBarZone::Floating
                  : TPaletteBarZone::Top;
  dock.Location = QPoint(TextToInteger(Text(values, Key(group, "Left")), 0), TextToInteger(Text(values, Key(group, "Top")), 0));
  if (desktop && dock.Zone == TPaletteBarZone::Floating)
    dock.Location = NormaliseToDesktop(dock.Location, desktop->Screens());
  // Each dock goes through all panel groups and takes those whose Owner names it, in number order.
  // A panel whose owner is no dock that gets read is left out without an error.
  for (int m = 0; m < MaxBarElements; ++m) {
    const QString panelGroup = QStringLiteral("BarPanel%1").arg(m);
    const QString* owner = Find(values, Key(panelGroup, "Owner"));
    if (!owner || *owner != group)
      continue;
    const QString* id = Find(values, Key(panelGroup, "ID"));
    // The set is shared by all docks, so an ID repeated in another dock also refuses the whole
    // bar.
    if (!id || id->isEmpty() || ids.contains(*id)) {
      error = QStringLiteral("%1 has no ID or one used twice").arg(panelGroup);
      return std::nullopt;
    }
    ids.insert(*id);
    dock.Panels.push_back({*id, TextToBool(Text(values, Key(panelGroup, "Visible")))});
  }
  return dock;
}

} // namespace

// ============================================================================
// Value forms
// ============================================================================

QString SizeToText(float value) {
  // An infinity or NaN would otherwise be written as a word instead of a number.
  if (!std::isfinite(value))
    value = 0;
  // Fixed notation: sizes are at most MaxSize, and an exponent would not read everywhere.
  std::array<char, 64> buffer{};
  // With no precision given, to_chars writes the shortest digits that read back as the same float,
  // so 0.1f gives "0.1".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

float TextToSize(const QString& text) {
  QString normal = text.trimmed();
  // Accepts a decimal comma: "12,5" reads as 12.5. Group separators don't work: "1,234.5" turns
  // into "1.234.5", fails to parse and gives 0.
  normal.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double value = normal.toDouble(&ok);
  if (!ok || !std::isfinite(value))
    return 0;
  // Negative sizes become 0 and large ones MaxSize. The clamp comes before the narrowing, so the
  // float can't overflow.
  return static_cast<float>(std::clamp<double>(value, 0, MaxSize));
}

// Everything but "true" is false, including "1" and a missing entry. Ignoring case matters,
// because BoolToText writes "True".
bool TextToBool(const QString& text) { return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0; }

QString BoolToText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// The fallback also covers numbers beyond the int range, such as "3000000000", and fractions such
// as "12.5".
int32_t TextToInteger(const QString& text, int32_t fallback) {
  bool ok = false;
  const int32_t value = text.toInt(&ok);
  return ok ? value : fallback;
}

// ============================================================================
// Desktop
// ============================================================================

void NormaliseToDesktop(TPaletteLayoutWindow& window, const std::vector<TScreen>& allScreens) {
  // With no screen of any area left, the window keeps its stored place.
  const std::vector<TScreen> screens = Usable(allScreens);
  if (screens.empty())
    return;
  int64_t left = window.Left, top = window.Top;
  // Widened to 64 bits before subtracting, since edges far apart would overflow an int. A right
  // edge left of the left one counts as width 0.
  int64_t width = std::max<int64_t>(0, int64_t(window.Right) - window.Left);
  int64_t height = std::max<int64_t>(0, int64_t(window.Bottom) - window.Top);
  const TScreen* best = nullptr;
  int64_t bestArea = 0;
  for (const TScreen& screen : screens) {
    // The screen showing most of the window wins, the first one on a tie. A window with no width
    // or height overlaps nothing and goes by its centre.
    const int64_t area = Overlap(left, left + width, screen.Left, screen.Right) * Overlap(top, top + height, screen.Top, screen.Bottom);
    if (area > bestArea) {
      best = &screen;
      bestArea = area;
    }
  }
  // For a window from 3000 to 3400 and a single screen from 0 to 1920, the centre 3200 picks that
  // screen, and FitSpan then places the window from 1520 to 1920.
  if (!best)
    best = &Nearest(screens, left + width / 2, top + height / 2);
  FitSpan(left, width, best->Left, best->Right);
  FitSpan(top, height, best->Top, best->Bottom);
  window.Left = int32_t(left);
  window.Top = int32_t(top);
  window.Right = int32_t(left + width);
  window.Bottom = int32_t(top + height);
}

QPoint NormaliseToDesktop(QPoint location, const std::vector<TScreen>& allScreens) {
  const std::vector<TScreen> screens = Usable(allScreens);
  if (screens.empty())
    return location;
  const TScreen& screen = Nearest(screens, location.x(), location.y());
  // The last point inside is one before Right and Bottom: on a screen from 0 to 1920, x = 5000
  // becomes 1919.
  return QPoint(std::clamp(location.x(), screen.Left, std::max(screen.Left, screen.Right - 1)),
                std::clamp(location.y(), screen.Top, std::max(screen.Top, screen.Bottom - 1)));
}

// ============================================================================
// Reading and writing
// ============================================================================

std::optional<TPaletteDockValues> ReadDock(const TSessionValues& values, const IPaletteDesktop* desktop,
                                           QString& error) {
  std::optional<TPaletteDockValues> dock = TDockReader(values).Read(error);
  // Without a desktop the windows keep their coordinates as stored.
  if (dock && desktop) {
    const std::vector<TScreen> screens = desktop->Screens();
    for (TPaletteLayoutWindow& window : dock->Windows)
      NormaliseToDesktop(window, screens);
  }
  return dock;
}

// Values without any bar dock give an empty bar, not a refusal.
std::optional<TPaletteBarValues> ReadBar(const TSessionValues& values, const IPaletteDesktop* desktop,
                                         QString& error) {
  TPaletteBarValues bar;
  QSet<QString> ids;
  for (int n = 0; n < MaxBarElements; ++n) {
    const QString group = QStringLiteral("BarDock%1").arg(n);
    if (!Find(values, Key(group, "Zone")))
      continue;
    std::optional<TPaletteBarDock> dock = ReadBarDock(values, group, desktop, ids, error);
    if (!dock)
      return std::nullopt;
    bar.Docks.push_back(std::move(*dock));
  }
  return bar;
}

// Sets entries and removes none. If values already hold three panels and two are written, the
// Panel2 entries stay and would be read back, so pass values free of former groups to replace a
// layout.
void WriteDock(const TPaletteDockValues& dock, TSessionValues& values) {
  const auto put = [&values](const QString& key, const QString& value) { values[key] = value; };
  const auto putSize = [&put](const QString& key, const std::optional<float>& size) {
    if (size)
      put(key, SizeToText(*size));
  };
  // Empty links are left out; the reader's Text turns the missing entry back into an empty one.
  const auto putIf = [&put](const QString& key, const QString& value) {
    if (!value.isEmpty())
      put(key, value);
  };
  put(QStringLiteral("RootPanel"), dock.RootPanel);
  put(QStringLiteral("CentralPanel.ID"), CentralID);
  putIf(QStringLiteral("CentralPanel.Parent"), dock.CentralParent);
  for (size_t n = 0; n < dock.Panels.size(); ++n) {
    const TPaletteLayoutPanel& panel = dock.Panels[n];
    const QString group = QStringLiteral("Panel%1").arg(n);
    put(Key(group, "ID"), panel.ID);
    putSize(Key(group, "Width"), panel.Width);
    putSize(Key(group, "Height"), panel.Height);
    putIf(Key(group, "Parent"), panel.Parent);
    putIf(Key(group, "Owner"), panel.Owner);
    putIf(Key(group, "Floating"), panel.Floating);
    putIf(Key(group, "Last"), panel.Last);
    put(Key(group, "Active"), BoolToText(panel.Active));
  }
  for (size_t n = 0; n < dock.Layouts.size(); ++n) {
    const TPaletteLayoutLayout& layout = dock.Layouts[n];
    const QString group = QStringLiteral("Layout%1").arg(n);
    put(Key(group, "ID"), layout.ID);
    putSize(Key(group, "Width"), layout.Width);
    putSize(Key(group, "Height"), layout.Height);
    putIf(Key(group, "Parent"), layout.Parent);
    put(Key(group, "Type"), PaletteLayoutKindName(layout.Kind));
    // The conditions here mirror ReadLayout, which refuses a layout whose kind lacks its
    // Horizontal or DockArea entry.
    if (IsSplitLike(layout.Kind))
      put(Key(group, "Horizontal"), BoolToText(layout.Horizontal));
    if (layout.Kind == TPaletteLayoutKind::AutoHide)
      put(Key(group, "DockArea"), QString::number(layout.DockArea));
    if (HasChildren(layout.Kind)) {
      for (qsizetype i = 0; i < layout.Children.size(); ++i)
        put(group + QStringLiteral(".Children%1").arg(i), layout.Children[i]);
    }
  }
  for (size_t n = 0; n < dock.Windows.size(); ++n) {
    const TPaletteLayoutWindow& window = dock.Windows[n];
    const QString group = QStringLiteral("Window%1").arg(n);
    put(Key(group, "Type"), QStringLiteral("Window"));
    putSize(Key(group, "Width"), window.Width);
    putSize(Key(group, "Height"), window.Height);
    put(Key(group, "Visible"), BoolToText(window.Visible));
    put(Key(group, "RootPanel"), window.RootPanel);
    put(Key(group, "Left"), QString::number(window.Left));
    put(Key(group, "Top"), QString::number(window.Top));
    put(Key(group, "Right"), QString::number(window.Right));
    put(Key(group, "Bottom"), QString::number(window.Bottom));
  }
}

void WriteBar(const TPaletteBarValues& bar, TSessionValues& values) {
  // Counts on across the docks: with two panels in the first and one in the second, the third is
  // BarPanel2 with owner BarDock1. Starting again at each dock would overwrite the earlier panels.
  int panelIndex = 0;
  for (size_t n = 0; n < bar.Docks.size(); ++n) {
    const TPaletteBarDock& dock = bar.Docks[n];
    const QString group = QStringLiteral("BarDock%1").arg(n);
    values[Key(group, "Zone")] = dock.Zone == TPaletteBarZone::Floating ? QStringLiteral("Floating") : QStringLiteral("Top");
    values[Key(group, "Top")] = QString::number(dock.Location.y());
    values[Key(group, "Left")] = QString::number(dock.Location.x());
    for (const TPaletteBarPanel& panel : dock.Panels) {
      const QString panelGroup = QStringLiteral("BarPanel%1").arg(panelIndex++);
      values[Key(panelGroup, "Owner")] = group;
      values[Key(panelGroup, "ID")] = panel.ID;
      values[Key(panelGroup, "Visible")] = BoolToText(panel.Visible);
    }
  }
}

void RenumberLayouts(TPaletteDockValues& dock) {
  // The map is complete before any renaming, since a link may point to a layout further down the
  // list.
  QHash<QString, QString> names;
  for (size_t n = 0; n < dock.Layouts.size(); ++n)
    names.insert(dock.Layouts[n].ID, QStringLiteral("Layout%1").arg(n));
  // Each text is looked up once in the old names, so swapped names don't run into each other:
  // layouts called Layout1 and Layout0, in that order, become Layout0 and Layout1. IDs that are no
  // layout's, such as those of control panels, stay as they are.
  const auto rename = [&names](QString& id) { id = names.value(id, id); };
  rename(dock.RootPanel);
  rename(dock.CentralParent);
  for (TPaletteLayoutPanel& panel : dock.Panels) {
    for (QString* id : {&panel.Parent, &panel.Owner, &panel.Floating, &panel.Last})
      rename(*id);
  }
  for (TPaletteLayoutLayout& layout : dock.Layouts) {
    rename(layout.ID);
    rename(layout.Parent);
    for (QString& child : layout.Children)
      rename(child);
  }
  for (TPaletteLayoutWindow& window : dock.Windows)
    rename(window.RootPanel);
}

} // namespace PaletteLayoutValues

// The kind is used as an index without a check, so it must be one of the named enumerators.
QString PaletteLayoutKindName(TPaletteLayoutKind kind) {
  return QLatin1String(PaletteLayoutValues::KindNames[static_cast<size_t>(kind)]);
}
