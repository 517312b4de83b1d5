#pragma once
// The text tool as the option bar and the text palette drive it: the open edit (start, apply,
// cancel) and the settings of new text layers. A setter that changes a value also puts it into
// the text layer being edited, or, with no edit open, into the active text layer as one
// undoable change. Size, tracking and leading take MergeUndo: true folds the change into the
// previous "Text tool" history entry.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>

#include <cstdint>

// The text layers' own (Core.Layer.h).
class TTextLayer;
enum class TLayerFontStyle : uint8_t;
enum class TLayerTextAlignment : uint8_t;

class ITextTool {
public:
  virtual ~ITextTool() = default;
  // Opens an edit of the active document's active text layer; refused (logged) during an
  // edit, without an active document or with another kind of layer active.
  virtual void Start() = 0;
  // Refused (logged) without an open edit.
  virtual void Apply() = 0;
  virtual void Cancel() = 0;
  // The settings into the layer; nothing for null. The layer is not rendered.
  virtual void Update(TTextLayer* layer) = 0;
  // The defaults (all but the colour), with a style the font offers.
  virtual void ResetFont() = 0;
  virtual QString GetFont() const = 0;
  // A style the new face does not offer becomes the first one it does.
  virtual void SetFont(const QString& value) = 0;
  virtual uint16_t GetFontSize() const = 0;
  virtual void SetFontSize(uint16_t value, bool mergeUndo) = 0;
  virtual TLayerFontStyle GetFontStyle() const = 0;
  virtual void SetFontStyle(TLayerFontStyle value) = 0;
  virtual bool GetFontAntiAlias() const = 0;
  virtual void SetFontAntiAlias(bool value) = 0;
  virtual TColorRGB8 GetFontColor() const = 0;
  virtual void SetFontColor(TColorRGB8 value) = 0;
  virtual bool GetFontStrikeout() const = 0;
  virtual void SetFontStrikeout(bool value) = 0;
  virtual bool GetFontUnderline() const = 0;
  virtual void SetFontUnderline(bool value) = 0;
  virtual bool GetFontKerning() const = 0;
  virtual void SetFontKerning(bool value) = 0;
  virtual bool GetFontAllCaps() const = 0;
  virtual void SetFontAllCaps(bool value) = 0;
  virtual int16_t GetFontTracking() const = 0;
  virtual void SetFontTracking(int16_t value, bool mergeUndo) = 0;
  virtual uint16_t GetFontLeading() const = 0;
  virtual void SetFontLeading(uint16_t value, bool mergeUndo) = 0;
  virtual TLayerTextAlignment GetTextAlignment() const = 0;
  virtual void SetTextAlignment(TLayerTextAlignment value) = 0;
};

// The text tool's settings changed.
class TTextToolSettingsChangedMessage : public TNotifyMessage {};

// A text edit opened (true) or ended (false).
class TTextToolStateChangedMessage : public TNotifyMessageOf<bool> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
  bool Editing() const { return Value(); }
};
