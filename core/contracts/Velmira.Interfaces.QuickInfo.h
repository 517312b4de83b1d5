#pragma once
// The quick-info display: a small text shown over the canvas while a gesture runs.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <QString>

#include <cstdint>
#include <functional>

enum class TQuickInfoStyle : uint8_t { AutoHide, StayOnTop };

// Produces the text anew at every Update.
using TQuickInfoContent = std::function<QString()>;

class IQuickInfo {
public:
  virtual ~IQuickInfo() = default;
  virtual void Show(TQuickInfoStyle style, TQuickInfoContent content) = 0;
  // Asks the content for its text again and redraws.
  virtual void Update() = 0;
  virtual void Hide() = 0;
};
