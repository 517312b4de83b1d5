#pragma once
// The quick-info display: a small text shown over the canvas, as a short notice that hides by
// itself or as a value a tool reports while the user drags.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <QString>

#include <cstdint>
#include <functional>

// AutoHide: the box hides by itself after 750 ms. StayOnTop: the box stays until hidden and
// follows its content through Update.
enum class TQuickInfoStyle : uint8_t { AutoHide, StayOnTop };

// The box's text, produced anew at every Update. A content that formats a tool's value keeps
// only a weak hold of the tool where the tool may go first.
using TQuickInfoContent = std::function<QString()>;

// A content whose text never changes.
inline TQuickInfoContent QuickInfoStaticContent(const QString& text) {
  return [text] { return text; };
}

class IQuickInfo {
public:
  virtual ~IQuickInfo() = default;
  // Hides a shown box first; false, nothing shown, while the user has switched the quick info off.
  virtual bool Show(TQuickInfoStyle style, TQuickInfoContent content) = 0;
  // Asks the content of a StayOnTop box for its text again; false for none or an AutoHide box.
  virtual bool Update() = 0;
  // Whether a box was shown.
  virtual bool Hide() = 0;
  virtual bool IsShown() const = 0;
};
