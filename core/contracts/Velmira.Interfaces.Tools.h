#pragma once
// The tool contracts: the tool names and their shared enumerations, the records of the
// pointer and keyboard events handed to tools, the small interfaces (facets) a tool offers,
// the tool registry and the tools' messages.
// Ordinals of the enumerations are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class TToolName : uint8_t {
  Unknown, Hand, Zoom, Brush, Playback, Dropper, RotateView, Move, Selection, MagicWand, Lasso, Crop,
  PaintBucket, PerspectiveGrid, Shape, Gradient, Text, LayerTransform, SelectionTransform, Eraser, Stamp
};

// The recorded tool operations; an operation's events key is 2000 plus its position.
enum class TToolEventsID : uint8_t {
  MoveLayer, MoveGuide, MoveSelection, SelectionCreate, SelectionMove, MagicWandCreate, LassoCreate, Crop,
  PaintBucket, Shape, Gradient, Text, LayerTransform, SelectionTransform, Brush, Eraser, Stamp
};

// What the main window's pointer handling may do while a tool is active.
enum class TToolOption : uint8_t {
  SupportsDrag, SupportsDragWhileInUse, SupportsZoom, SupportsZoomWhileInUse, SupportsRotateView,
  SupportsRotateViewWhileInUse, SupportsDropColor, SupportsMove
};
using TToolOptions = TZTKEnumSet<TToolOption>;

// The outcome of a tool's work, and the errors of it the user is told about.
enum class TToolResult : uint8_t { Ok, Invalid, NotEnoughMemory, SizeUnsupported };
enum class TToolError : uint8_t { None, NotEnoughMemory, SizeUnsupported };

// The ToolCursor preference, stored by its value name.
enum class TToolCursor : uint8_t { Default, Pixel };

enum class TToolMouseEventSource : uint8_t { Mouse, Tablet };

enum class TMouseButton : uint8_t { Left, Right, Middle };

// Modifier keys and buttons of an input event.
enum class TShiftStateFlag : uint8_t { Shift, Alt, Ctrl, Left, Right, Middle, Double, Touch, Pen, Command, Horizontal };
using TShiftState = TZTKEnumSet<TShiftStateFlag>;

// The key held down: a virtual key code (0 for none), its character and the modifiers.
struct TToolKeyboardEventData {
  uint16_t Key = 0;
  char16_t KeyChar = 0;
  TShiftState Shift;

  static TToolKeyboardEventData Create(uint16_t key, char16_t keyChar, TShiftState shift) {
    return {key, keyChar, shift};
  }
  // No key held.
  void Clear() { *this = {}; }
  friend bool operator==(const TToolKeyboardEventData&, const TToolKeyboardEventData&) = default;
};

// One pointer event as a tool sees it.
struct TToolMouseEventData {
  TPoint ViewportPos;  // viewer pixels
  TPoint DocumentPos;  // document pixels, zoom, scroll and view rotation applied
  TMouseButton Button = TMouseButton::Left;
  uint16_t Key = 0;  // the key held at the time, 0 for none
  char16_t KeyChar = 0;
  TShiftState Shift;
  TToolMouseEventSource Source = TToolMouseEventSource::Mouse;

  // viewer: the canvas view the event happened on; anything with ControlToBitmap.
  template <class TViewer>
  static TToolMouseEventData Create(TViewer& viewer, TToolMouseEventSource source, TMouseButton button,
                                    TShiftState shift, int32_t x, int32_t y) {
    TToolMouseEventData data;
    data.ViewportPos = {x, y};
    data.DocumentPos = viewer.ControlToBitmap(TPoint{x, y}, TRectRounding::Inside);
    data.Button = button;
    data.Shift = shift;
    data.Source = source;
    return data;
  }
  template <class TViewer>
  static TToolMouseEventData CreateForMove(TViewer& viewer, TToolMouseEventSource source, TShiftState shift,
                                           int32_t x, int32_t y) {
    return Create(viewer, source, TMouseButton::Left, shift, x, y);
  }
  // A copy with the key of keyboard; Shift stays that of the pointer event.
  static TToolMouseEventData WithKeyboardData(const TToolMouseEventData& data,
                                              const TToolKeyboardEventData& keyboard) {
    TToolMouseEventData result = data;
    result.Key = keyboard.Key;
    result.KeyChar = keyboard.KeyChar;
    return result;
  }
  friend bool operator==(const TToolMouseEventData&, const TToolMouseEventData&) = default;
};

// Every tool.
class ITool {
public:
  virtual ~ITool() = default;
  virtual TToolName Name() const = 0;
  // Called once at start-up, after every tool exists.
  virtual void Initialize() = 0;
  // Whether the tool is in the middle of an operation.
  virtual bool GetInUse() const = 0;
  virtual TToolOptions GetOptions() const = 0;
};

// Keeps the tool's settings in the session's Tools section, under keys "<Tool>.<Setting>".
class IToolSession {
public:
  virtual ~IToolSession() = default;
  virtual bool LoadSession(const TSessionValues& values) = 0;
  virtual bool SaveSession(TSessionValues& values) = 0;
};

// The tool became active or stopped being active.
class IToolEvents {
public:
  virtual ~IToolEvents() = default;
  virtual void Activated() = 0;
  virtual void Deactivated() = 0;
};

class IToolMouseEvents {
public:
  virtual ~IToolMouseEvents() = default;
  virtual void MouseEnter(int32_t documentID) = 0;
  virtual void MouseLeave(int32_t documentID) = 0;
  virtual void MouseDown(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseMove(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseUp(int32_t documentID, const TToolMouseEventData& data) = 0;
  // cursor comes in as No (not allowed); the tool sets the shape to show where it can act.
  virtual void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) = 0;
};

class IToolKeyboardEvents {
public:
  virtual ~IToolKeyboardEvents() = default;
  virtual void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) = 0;
};

class IToolViewerEvents {
public:
  virtual ~IToolViewerEvents() = default;
  virtual void ViewerResized(int32_t documentID) = 0;
  virtual void ViewerScrolled(int32_t documentID) = 0;
  virtual void ViewerScaled(int32_t documentID) = 0;
  virtual void ViewerRotated(int32_t documentID) = 0;
};

class IToolDocumentEvents {
public:
  virtual ~IToolDocumentEvents() = default;
  // The tool may refuse to let the document close by clearing canClose.
  virtual void DocumentClose(int32_t documentID, bool& canClose) = 0;
  virtual void DocumentChanged(int32_t prevDocumentID, int32_t newDocumentID) = 0;
  virtual void DocumentUpdated(int32_t documentID) = 0;
};

class IToolLayerEvents {
public:
  virtual ~IToolLayerEvents() = default;
  virtual void LayerChanged(int32_t documentID, int32_t oldIndex, int32_t newIndex) = 0;
};

// Returns the tool's settings to their defaults.
class IToolReset {
public:
  virtual ~IToolReset() = default;
  virtual void Reset() = 0;
};

// The facet of a tool, or null when the tool is null or does not offer it.
template <class TFacet>
std::shared_ptr<TFacet> ToolFacet(const std::shared_ptr<ITool>& tool) {
  return std::dynamic_pointer_cast<TFacet>(tool);
}

// The registry: the one instance of every tool and the active tool.
class ITools {
public:
  virtual ~ITools() = default;
  // Initialises every tool, then makes the brush active.
  virtual void Initialize() = 0;
  // Restores the active tool from the session's Tools section; false for a missing section
  // or a failure. Never raises.
  virtual bool LoadFrom(const TSessionValues* values) = 0;
  virtual bool SaveTo(TSessionValues* values) = 0;
  virtual void SetActive(TToolName name) = 0;
  // Null when no tool is active, or none is registered under the name.
  virtual std::shared_ptr<ITool> GetActive() const = 0;
  virtual std::shared_ptr<ITool> GetTool(TToolName name) const = 0;
  virtual std::vector<std::shared_ptr<ITool>> GetTools() const = 0;
};

// The active tool changed: previous, new.
class TToolsActiveChangedMessage : public TNotifyMessageOf<TToolName, TToolName> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// A tool asks for its context menu.
class TToolsShowPopupMessage : public TNotifyMessageOf<TToolName> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// A tool reports an error to the user.
class TToolsShowErrorMessage : public TNotifyMessageOf<TToolName, TToolError> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// A tool has been reset to its default settings.
class TToolsResetMessage : public TNotifyMessageOf<TToolName> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
