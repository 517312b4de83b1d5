// Feeds arbitrary name/value sets to the session entries of the colours, the colour history
// the brush history, the stylus and the main window's placement. The input is UTF-8 text: lines alternate between a name and its value.
// What an entry saves after loading must load again to the same saved set; an empty set may
// load as the entry's defaults, which must then do the same.

#include "app/pen/Velmira.Stylus.Session.h"
#include "app/pen/Velmira.Stylus.h"
#include "app/services/Velmira.BrushHistory.Session.h"
#include "app/services/Velmira.BrushHistory.h"
#include "app/services/Velmira.Colors.Session.h"
#include "app/services/Velmira.Colors.h"
#include "app/services/Velmira.ColorsHistory.Session.h"
#include "app/services/Velmira.ColorsHistory.h"
#include "ui/mainwindow/MainformUnit.Session.h"
#include "tests/fuzz/SessionFuzzValues.h"


#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

class TSilentMessenger : public IMessenger {
public:
  int32_t SubscribeToMessage(TMessageClass, TMessageListener) override { return 1; }
  void Unsubscribe(TMessageClass, int32_t, bool) override {}
  void SendMessage(const void*, std::unique_ptr<TMessageBase>) override {}
  void SendMessage(const void*, const TMessageBase&) override {}
};

// Knows the variants whose first byte is even, so that some are dropped.
class THalfLibrary : public IBrushLibrary {
public:
  bool HasVariant(const QUuid& id) override { return (id.data1 & 1) == 0; }
};

void Check(ISessionEntry& entry, const TSessionValues& values) {
  entry.LoadValues(values);
  TSessionValues saved;
  entry.SaveValues(saved);
  entry.LoadValues(saved);
  TSessionValues again;
  entry.SaveValues(again);
  // An empty set loads as the entry's defaults (the brush history's default variant, after a
  // broken first value saved nothing): from there on, the defaults load to themselves.
  if (saved.empty() && !again.empty()) {
    saved = again;
    entry.LoadValues(saved);
    again.clear();
    entry.SaveValues(again);
  }
  if (saved != again)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TSessionValues values = FuzzSessionValues(data, size);
  auto messenger = std::make_shared<TSilentMessenger>();
  TColorsSession colors(std::make_shared<TColors>(messenger));
  TColorsHistorySession colorsHistory(std::make_shared<TColorsHistory>(messenger));
  TBrushHistorySession brushHistory(std::make_shared<TBrushHistory>(std::make_shared<THalfLibrary>()));
  Check(colors, values);
  Check(colorsHistory, values);
  Check(brushHistory, values);
  // Loading and saving never reach the tools.
  TStylusSession stylus(std::make_shared<TStylus>(std::make_shared<THalfLibrary>(), nullptr));
  Check(stylus, values);
  TMainFormSession::ResetPlacement();
  TMainFormSession placement;
  Check(placement, values);
  return 0;
}
