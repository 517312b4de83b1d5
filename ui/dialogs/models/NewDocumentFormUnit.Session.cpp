/*
 * Moves the remembered new-document values between one process-wide struct and the string map of a
 * session section. Loading works key by key on top of what is held, so a section with absent or
 * unreadable entries still leaves a usable mix. Saving writes all six keys in the text forms that
 * loading reads back, so both directions must change together.
 */
#include "ui/dialogs/models/NewDocumentFormUnit.Session.h"

#include "core/Core.TypesRegistry.h"
#include "ui/dialogs/models/Velmira.DocumentSizePresets.h"

#include <cctype>

namespace {

// Stored values are found again only under these exact strings; a renamed key reads as absent. The
// colour sits under NewDocument.Value.
const QString SessionWidthKey = QStringLiteral("NewDocument.Width");
const QString SessionHeightKey = QStringLiteral("NewDocument.Height");
const QString SessionDpiKey = QStringLiteral("NewDocument.Dpi");
const QString SessionContentKey = QStringLiteral("NewDocument.Content");
const QString SessionColorKey = QStringLiteral("NewDocument.Value");
const QString SessionModeKey = QStringLiteral("NewDocument.Mode");

// Null for an absent key; otherwise the pointer refers into the map and is good only while that
// entry lives.
const QString* Lookup(const TSessionValues& values, const QString& key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

// Out-of-range numbers are clamped; 0 and below make the values invalid.
void ReadInteger(const TSessionValues& values, const QString& key, int32_t high, int32_t& value) {
  // Text that gives no number keeps the former value through value_or.
  if (const QString* text = Lookup(values, key))
    value = DecimalInRange(*text, 0, high).value_or(value);
}

// The caller must make sure that two characters exist at the position, as LoadValues does by
// requiring six.
std::optional<uint8_t> HexPair(const QString& text, qsizetype at) {
  bool ok = false;
  const uint value = text.mid(at, 2).toUInt(&ok, 16);
  // toUInt takes a sign or blanks that are no hexadecimal digits.
  for (qsizetype i = at; i < at + 2; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text.at(i).toLatin1())))
      return std::nullopt;
  return ok ? std::optional<uint8_t>(uint8_t(value)) : std::nullopt;
}

} // namespace

TNewDocumentSessionValues& TNewDocumentFormSession::Values() {
  // Built on first use with zero sizes, so Valid() is false until a load or a confirmed dialog
  // fills it.
  static TNewDocumentSessionValues values;
  return values;
}

TSessionSection TNewDocumentFormSession::GetSection() const { return TSessionSection::Windows; }

bool TNewDocumentFormSession::LoadValues(const TSessionValues& values) {
  TNewDocumentSessionValues& held = Values();
  ReadInteger(values, SessionWidthKey, SizePresetMaxSide, held.Width);
  ReadInteger(values, SessionHeightKey, SizePresetMaxSide, held.Height);
  ReadInteger(values, SessionDpiKey, SizePresetMaxDpi, held.Dpi);
  if (const QString* text = Lookup(values, SessionContentKey))
    held.Content = PresetContentFromName(text->trimmed()).value_or(held.Content);
  if (const QString* text = Lookup(values, SessionModeKey))
    held.Mode = PresetModeFromName(text->trimmed()).value_or(held.Mode);
  if (const QString* text = Lookup(values, SessionColorKey); text && text->size() == 6) {
    // The text runs red, green, blue, while the initialiser below takes blue first: "FF8000" gives
    // R 255, G 128, B 0. One unreadable pair leaves the whole colour as it was.
    const auto r = HexPair(*text, 0), g = HexPair(*text, 2), b = HexPair(*text, 4);
    if (r && g && b)
      held.Color = TColorRGB8{*b, *g, *r};
  }
  // True even if no key was present or readable.
  return true;
}

bool TNewDocumentFormSession::SaveValues(TSessionValues& values) {
  const TNewDocumentSessionValues& held = Values();
  values[SessionWidthKey] = QString::number(held.Width);
  values[SessionHeightKey] = QString::number(held.Height);
  values[SessionDpiKey] = QString::number(held.Dpi);
  values[SessionContentKey] = PresetContentName(held.Content);
  values[SessionColorKey] = SessionColorText(held.Color);
  values[SessionModeKey] = PresetModeName(held.Mode);
  return true;
}

// Each channel is padded to two digits, since LoadValues accepts exactly six characters: 10, 0,
// 255 becomes "0A00FF".
QString SessionColorText(TColorRGB8 color) {
  return QStringLiteral("%1%2%3")
      .arg(color.R, 2, 16, QLatin1Char('0'))
      .arg(color.G, 2, 16, QLatin1Char('0'))
      .arg(color.B, 2, 16, QLatin1Char('0'))
      .toUpper();
}

void RegisterNewDocumentFormSessionTypes() {
  TTypesRegistry::Add<ISessionEntry, TNewDocumentFormSession>(QStringLiteral("TNewDocumentFormSession"));
}
