#pragma once
// The quick info: shows a content's text in the box over the canvas where the preference
// QuickInfo puts it, hides a short notice by itself after 750 ms and lets a running value
// follow its content. UI thread only, as the tools call it from their event handlers.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.QuickInfoFrame.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class IPreferences;
class QTimer;

// Where the user wants the box; None switches the quick info off.
enum class TQuickInfoLocation : uint8_t { None, TopLeft, TopRight, BottomLeft, BottomRight };

void RegisterQuickInfoTypes();

// The location a preference text names (any case); None for a text that names none.
TQuickInfoLocation QuickInfoLocationOf(const QString& text);
// A short notice stands in a corner of the document's view, a running value beside the pointer.
std::optional<TQuickInfoPosition> QuickInfoPositionOf(TQuickInfoLocation location, TQuickInfoStyle style);

class TQuickInfo : public IQuickInfo {
public:
  static constexpr int AutoHideInterval = 750;
  using Inject = TInject<IQuickInfoFrame, IPreferences>;

  TQuickInfo(std::shared_ptr<IQuickInfoFrame> quickInfoFrame, std::shared_ptr<IPreferences> preferences);
  ~TQuickInfo() override;

  bool Show(TQuickInfoStyle style, TQuickInfoContent content) override;
  bool Update() override;
  bool Hide() override;
  bool IsShown() const override { return FVisible; }

  // The timer that hides an AutoHide box; tests fire it instead of waiting.
  QTimer& AutoHideTimer() const { return *FAutoHideTimer; }

private:
  bool FVisible = false;
  std::unique_ptr<QTimer> FAutoHideTimer;
  TQuickInfoStyle FStyle = TQuickInfoStyle::AutoHide;
  TQuickInfoContent FContent;
  std::shared_ptr<IQuickInfoFrame> FQuickInfoFrame;
  std::shared_ptr<IPreferences> FPreferences;
};
