#pragma once
// The preset manager's remembered view styles: held once per process, so that they survive
// from one opening of the window to the next, and kept in the session's Windows section.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "ui/controls/OVT.FMX.PresetView.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The lists whose styles are kept, in the order of their keys.
enum class TPresetManagerSessionView : uint8_t { Category, Variant, Paper, Imagestamp, Captured, Gradient, CustomShape };

inline constexpr int PresetManagerSessionViewCount = 7;

// "PresetManager.CategoryViewStyle" and its siblings.
QString PresetManagerSessionKey(TPresetManagerSessionView view);

// "Icons", "List" or "Detailed".
QString PresetViewStyleName(TOVTPresetViewStyle style);
// The style whose name the text is, without regard to letter case; none for any other text.
std::optional<TOVTPresetViewStyle> PresetViewStyleFromName(const QString& text);

class TPresetManagerSession : public ISessionEntry {
public:
  // The process's styles, List until the session or the user changes them. Main thread.
  static TOVTPresetViewStyle Style(TPresetManagerSessionView view);
  static void SetStyle(TPresetManagerSessionView view, TOVTPresetViewStyle style);
  // Back to List everywhere, for tests.
  static void Reset();

  TSessionSection GetSection() const override;
  // Each key present and naming a style replaces its style; the others stay.
  bool LoadValues(const TSessionValues& values) override;
  // Adds or replaces all seven keys.
  bool SaveValues(TSessionValues& values) override;
};

void RegisterPresetManagerSessionTypes();
