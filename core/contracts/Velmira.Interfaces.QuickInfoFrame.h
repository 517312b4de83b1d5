#pragma once
// The box of the quick info over the canvas, and where it stands.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <QString>

#include <cstdint>

// In a corner of the active document's view, or beside the mouse pointer, following it.
enum class TQuickInfoPosition : uint8_t {
  DocumentTopLeft, DocumentTopRight, DocumentBottomLeft, DocumentBottomRight, MouseTopLeft, MouseTopRight,
  MouseBottomLeft, MouseBottomRight
};

class IQuickInfoFrame {
public:
  virtual ~IQuickInfoFrame() = default;
  // Hides a shown box first.
  virtual void Show(TQuickInfoPosition position, const QString& value) = 0;
  // A shown box takes the text and the size it needs.
  virtual void Update(const QString& value) = 0;
  virtual void Hide() = 0;
};
