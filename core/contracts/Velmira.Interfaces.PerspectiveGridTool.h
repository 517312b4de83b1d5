#pragma once
// The perspective grid tool as its option panel drives it: the grid's visibility on the active
// document and the line settings the tool gives a grid that has none of its own.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class IPerspectiveGridTool {
public:
  virtual ~IPerspectiveGridTool() = default;
  // Puts the active document's grid back to its default place and colours, as one undo step.
  virtual void Reset() = 0;
  virtual bool GetVisible() = 0;
  virtual void SetVisible(bool value) = 0;
  virtual bool GetHorzVisible() const = 0;
  virtual TColorRGB8 GetHorzColor() const = 0;
  virtual bool GetVertVisible() const = 0;
  virtual TColorRGB8 GetVertColor() const = 0;
  virtual uint16_t GetSpacing() const = 0;
  // Each setter applies a changed value to the active document's visible grid as one undo step.
  virtual void SetHorzVisible(bool value) = 0;
  virtual void SetHorzColor(TColorRGB8 value) = 0;
  virtual void SetVertVisible(bool value) = 0;
  virtual void SetVertColor(TColorRGB8 value) = 0;
  // mergeUndo: a slider's later moves join the step of its first.
  virtual void SetSpacing(uint16_t value, bool mergeUndo) = 0;
};

// The tool's settings changed from a document; the option panel reads them again.
class TPerspectiveGridToolChangedMessage : public TNotifyMessage {};
