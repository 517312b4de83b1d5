/*
 * Keeps one view style per preset manager list in a process-wide array and converts it to and from
 * named session values. The window reads and writes the array through the static methods, while
 * the session goes through LoadValues and SaveValues. Both sides use the same key and style names,
 * so what is saved can be read back.
 */
#include "ui/presetmanager/PresetManagerFormUnit.Session.h"

#include "core/Core.TypesRegistry.h"

namespace {

// Built on first use, so it is ready even when asked during the start-up of other static objects.
std::array<TOVTPresetViewStyle, PresetManagerSessionViewCount>& SessionStyles() {
  static std::array<TOVTPresetViewStyle, PresetManagerSessionViewCount> styles = [] {
    std::array<TOVTPresetViewStyle, PresetManagerSessionViewCount> initial{};
    initial.fill(TOVTPresetViewStyle::List);
    return initial;
  }();
  return styles;
}

// Indexed by TPresetManagerSessionView, so both orders must agree. Paper, at index 2, gives
// "PresetManager.PaperViewStyle".
constexpr const char* SessionViewNames[PresetManagerSessionViewCount] = {
    "Category", "Variant", "Paper", "Imagestamp", "Captured", "Gradient", "CustomShape"};

constexpr TOVTPresetViewStyle PresetViewStyles[] = {TOVTPresetViewStyle::Icons, TOVTPresetViewStyle::List,
                                                    TOVTPresetViewStyle::Detailed};

} // namespace

QString PresetManagerSessionKey(TPresetManagerSessionView view) {
  return QStringLiteral("PresetManager.%1ViewStyle").arg(QLatin1String(SessionViewNames[size_t(view)]));
}

QString PresetViewStyleName(TOVTPresetViewStyle style) {
  switch (style) {
  case TOVTPresetViewStyle::Icons:
    return QStringLiteral("Icons");
  case TOVTPresetViewStyle::List:
    return QStringLiteral("List");
  case TOVTPresetViewStyle::Detailed:
    return QStringLiteral("Detailed");
  }
  // Reached only by a value outside the three styles; List keeps the saved text readable.
  return QStringLiteral("List");
}

std::optional<TOVTPresetViewStyle> PresetViewStyleFromName(const QString& text) {
  for (TOVTPresetViewStyle style : PresetViewStyles)
    if (text.compare(PresetViewStyleName(style), Qt::CaseInsensitive) == 0)
      return style;
  return std::nullopt;
}

TOVTPresetViewStyle TPresetManagerSession::Style(TPresetManagerSessionView view) {
  return SessionStyles()[size_t(view)];
}

void TPresetManagerSession::SetStyle(TPresetManagerSessionView view, TOVTPresetViewStyle style) {
  SessionStyles()[size_t(view)] = style;
}

void TPresetManagerSession::Reset() { SessionStyles().fill(TOVTPresetViewStyle::List); }

TSessionSection TPresetManagerSession::GetSection() const { return TSessionSection::Windows; }

// Unknown style names are passed over like missing keys, and the result is true either way.
bool TPresetManagerSession::LoadValues(const TSessionValues& values) {
  for (int index = 0; index < PresetManagerSessionViewCount; ++index) {
    const auto view = TPresetManagerSessionView(index);
    const auto found = values.find(PresetManagerSessionKey(view));
    if (found == values.end())
      continue;
    if (const auto style = PresetViewStyleFromName(found->second))
      SetStyle(view, *style);
  }
  return true;
}

bool TPresetManagerSession::SaveValues(TSessionValues& values) {
  for (int index = 0; index < PresetManagerSessionViewCount; ++index) {
    const auto view = TPresetManagerSessionView(index);
    values[PresetManagerSessionKey(view)] = PresetViewStyleName(Style(view));
  }
  return true;
}

void RegisterPresetManagerSessionTypes() {
  TTypesRegistry::Add<ISessionEntry, TPresetManagerSession>(QStringLiteral("TPresetManagerSession"));
}
