#pragma once
// The keyboard shortcuts: what a shortcut record binds, the message a pressed shortcut sends,
// and the active set of records. Kinds and values are stored in shortcut-set files: keep the
// order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Identifies a shortcut's target: the hash of its name (see Velmira.KeyboardShortcuts.IdHelper).
using TKeyboardShortcutId = uint32_t;

enum class TKeyboardShortcutKind : uint8_t { Menu, Tool, Custom };

// A key combination: bits 0 to 11 the virtual key code, then the modifiers below; 0 is none.
using TShortCut = uint16_t;
inline constexpr TShortCut ShortCutKeyMask = 0x0FFF;
inline constexpr TShortCut ShortCutCommand = 0x1000;
inline constexpr TShortCut ShortCutShift = 0x2000;
inline constexpr TShortCut ShortCutCtrl = 0x4000;
inline constexpr TShortCut ShortCutAlt = 0x8000;

struct TKeyboardShortcut {
  TKeyboardShortcutId Id = 0;
  TKeyboardShortcutKind Kind = TKeyboardShortcutKind::Menu;
  TShortCut Value = 0;
  friend bool operator==(const TKeyboardShortcut&, const TKeyboardShortcut&) = default;
};

// The fixed actions a custom shortcut runs, in ordinal order.
enum class TKeyboardShortcutsCustom : uint8_t {
  SwapColors, SelectLayerContent, ClearSelectionContent, IncBrushSize, DecBrushSize, IncBrushOpacity,
  DecBrushOpacity, CenterView, IncBrushGrain, DecBrushGrain, ToggleBrushLineMode, ResetViewRotation,
  ShowForegroundColorSelector, ShowBackgroundColorSelector, PrevDocumentTab, NextDocumentTab, ViewZoomIn,
  ViewZoomOut, ViewRotateCW, ViewRotateCCW, ViewRotate90Deg, ViewRotate180Deg, ViewRotate270Deg,
  ToggleBrushMirrorPainting
};
inline constexpr int32_t KeyboardShortcutsCustomCount = 24;

// A tool or custom shortcut was pressed: its kind and id.
class TKeyboardShortcutPressed : public TNotifyMessageOf<TKeyboardShortcutKind, TKeyboardShortcutId> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// The one active set: loaded at start-up, written back at shut-down. Records may share a value
// or an id; lookups answer the first.
class IKeyboardShortcuts {
public:
  virtual ~IKeyboardShortcuts() = default;
  // Loads the user's set, or the shipped default set when the user's cannot be read.
  virtual void Initialize() = 0;
  // Writes the active set to the user's file; raises when it cannot.
  virtual void Release() = 0;
  // The first record with the value, or -1.
  virtual int32_t FindShortcut(TShortCut shortcut) const = 0;
  // The first record with the id, or -1.
  virtual int32_t FindShortcutById(TKeyboardShortcutId id) const = 0;
  // Raises EArgumentOutOfRange outside 0 .. count - 1.
  virtual TKeyboardShortcut GetShortcut(int32_t index) const = 0;
  virtual std::vector<TKeyboardShortcut> GetShortcuts() const = 0;
  virtual void SetShortcuts(const std::vector<TKeyboardShortcut>& shortcuts) = 0;
};

// The named sets: the shipped ones, then the user's own. A set's display name is its file name
// without folder and extension.
class IKeyboardShortcutsSets {
public:
  virtual ~IKeyboardShortcutsSets() = default;
  virtual QStringList GetSets() const = 0;
  // False when a set of that name exists, whatever the letter case.
  virtual bool CanAddSet(const QString& name) const = 0;
  // Writes the set to the user's folder and answers its index; raises when it cannot.
  virtual int32_t AddSet(const QString& name, const std::vector<TKeyboardShortcut>& shortcuts) = 0;
  // Only the user's own sets can be deleted.
  virtual bool CanDeleteSet(int32_t index) const = 0;
  virtual void DeleteSet(int32_t index) = 0;
  // Empty when the set cannot be read.
  virtual std::vector<TKeyboardShortcut> LoadSet(int32_t index) const = 0;
  virtual int32_t Count() const = 0;
};

// Where the sets live: the user's active set, the shipped default, the two folders of named
// sets and the user data folder (below which sets may be deleted).
struct TKeyboardShortcutsPaths {
  QString UserFileName;
  QString DefaultFileName;
  QString StandardPath;
  QString UserPath;
  QString UserDataPath;
};

class IKeyboardShortcutsFolders {
public:
  virtual ~IKeyboardShortcutsFolders() = default;
  virtual TKeyboardShortcutsPaths Paths() const = 0;
};
