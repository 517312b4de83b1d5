// Feeds arbitrary session sections to the preset manager's remembered view styles. The input is
// UTF-8 text whose lines alternate between a name and its value. Whatever was read, every style
// is one of the three, the saved set holds the seven keys and nothing else, and loading what was
// saved gives the same styles back.

#include "ui/presetmanager/PresetManagerFormUnit.Session.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace PresetManagerSessionFuzz {

std::array<TOVTPresetViewStyle, PresetManagerSessionViewCount> Styles() {
  std::array<TOVTPresetViewStyle, PresetManagerSessionViewCount> styles{};
  for (int index = 0; index < PresetManagerSessionViewCount; ++index)
    styles[size_t(index)] = TPresetManagerSession::Style(TPresetManagerSessionView(index));
  return styles;
}

} // namespace PresetManagerSessionFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace PresetManagerSessionFuzz;
  const QStringList lines =
      QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
  TSessionValues values;
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
    values[lines[i]] = lines[i + 1];
  TPresetManagerSession::Reset();
  TPresetManagerSession session;
  if (!session.LoadValues(values))
    std::abort();
  const auto loaded = Styles();
  for (TOVTPresetViewStyle style : loaded)
    if (uint8_t(style) > uint8_t(TOVTPresetViewStyle::Detailed))
      std::abort();
  TSessionValues saved;
  if (!session.SaveValues(saved) || saved.size() != size_t(PresetManagerSessionViewCount))
    std::abort();
  TPresetManagerSession::Reset();
  session.LoadValues(saved);
  if (Styles() != loaded)
    std::abort();
  TPresetManagerSession::Reset();
  return 0;
}
