#pragma once
// Where the main window was left: kept in the session's Windows section and applied when the
// window is made. The values are process-wide; "not stored" values leave Qt's own choice.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QString>

#include <cstdint>
#include <limits>

class QScreen;
class QWidget;

// A coordinate or size that was never stored.
inline constexpr int32_t MainFormNotStored = std::numeric_limits<int32_t>::max();
// A display that was never stored.
inline constexpr uint64_t MainFormNoDisplay = std::numeric_limits<uint64_t>::max();
// The smallest main window the placement restores.
inline constexpr int32_t MainFormMinWidth = 320;
inline constexpr int32_t MainFormMinHeight = 240;

struct TMainFormPlacement {
  bool Maximized = true;
  int32_t Top = MainFormNotStored;
  int32_t Left = MainFormNotStored;
  int32_t Width = MainFormNotStored;
  int32_t Height = MainFormNotStored;
  uint64_t Display = MainFormNoDisplay;
};

class TMainFormSession : public ISessionEntry {
public:
  // The placement of this run; the defaults until the session or the window sets it.
  static TMainFormPlacement& Placement();
  // Back to the defaults (tests, a new session).
  static void ResetPlacement();

  TSessionSection GetSection() const override;
  // A value that is not a number of the expected kind, or outside what a window can be, stops
  // the reading there: the values before it stay and the result is False.
  bool LoadValues(const TSessionValues& values) override;
  bool SaveValues(TSessionValues& values) override;

  // Places the form as stored. A window whose display is gone, or whose title bar would lie
  // off every screen, is centred on a screen; its size is kept between 320 x 240 and the work
  // area it lands on.
  static void ApplyTo(QWidget& form);
  // Takes the form's placement; a maximized form keeps the normal bounds stored last.
  static void UpdateFrom(const QWidget& form);

  // The stored name of a display: a hash of the screen's name, the same from run to run.
  static uint64_t DisplayID(const QScreen& screen);
};

// Registers the session entry under its class name, a new instance per request.
void RegisterMainFormSessionTypes();
