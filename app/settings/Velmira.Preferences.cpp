#include "app/settings/Velmira.Preferences.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/updates/Velmira.UpdatePublicKey.h"
#include "app/welcome/Velmira.WelcomeMessagesKey.h"
#include "core/Core.TypesRegistry.h"
#include "core/Core.Logging.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

namespace {
using G = TPreferencesGroup;
using E = TPreferencesEntry;

constexpr std::array<const char*, 9> GroupNames{"General",           "UserInterface", "Performance",
                                                "FileHandling",      "TransparencyUnits", "ProductUpdate",
                                                "Painting",          "GuidesGrid",    "Tools"};

struct TDefault {
  G Group;
  TVariantValue Value;
};

// In key order; the temporary folder's default is set by the constructor.
std::vector<TDefault> Defaults() {
  return {{G::Performance, QString()},        {G::Performance, 75},
          {G::UserInterface, "Light"},        {G::Performance, "Caching"},
          {G::General, false},                {G::UserInterface, true},
          {G::Performance, 40},               {G::FileHandling, true},
          {G::FileHandling, true},            {G::FileHandling, 20},
          {G::TransparencyUnits, "Pixel"},    {G::Tools, true},
          {G::ProductUpdate, true},           {G::ProductUpdate, "Release"},
          {G::ProductUpdate, false},          {G::TransparencyUnits, "Default"},
          {G::TransparencyUnits, "Light"},    {G::General, false},
          {G::Tools, true},                   {G::Tools, false},
          {G::Painting, "Precise"},           {G::Painting, true},
          {G::GuidesGrid, "90CC36"},          {G::UserInterface, true},
          {G::GuidesGrid, "4A84FF"},          {G::GuidesGrid, 12},
          {G::GuidesGrid, "4AFFFF"},          {G::Painting, "Default"},
          {G::UserInterface, "TopRight"},     {G::GuidesGrid, "8080FF"},
          {G::GuidesGrid, "8000FF"},          {G::Tools, true},
          {G::General, "Linear"},             {G::Painting, true},
          {G::Painting, true},                {G::FileHandling, false},
          {G::UserInterface, QString()},      {G::General, true},
          {G::Performance, true},             {G::FileHandling, QString()},
          {G::FileHandling, QString()},       {G::General, true},
          {G::General, true},                 {G::FileHandling, true},
          {G::FileHandling, "Every10Minutes"}, {G::General, true},
          {G::Performance, 30},               {G::General, true},
          {G::UserInterface, true},           {G::UserInterface, true},
          {G::UserInterface, true},           {G::Painting, false},
          {G::Painting, false},               {G::General, "NewDocument"},
          {G::General, true},                 {G::General, true},
          {G::General, true},                 {G::General, true},
          {G::General, true},                 {G::General, true},
          {G::General, true},                 {G::General, true},
          {G::General, true},                 {G::General, true},
          {G::Performance, 30},               {G::Performance, 30},
          {G::Tools, "Default"},              {G::Painting, "MouseAndTablet"},
          {G::Painting, 100},                 {G::Painting, 0},
          {G::Painting, 100},                 {G::Painting, "AutoDetect"},
          // The maker's services: the report service's base address (feedback and error
          // reports), the update and welcome services' and the web pages' address patterns
          // ("%s" the language code). Nobody who builds or runs this program controls the
          // maker's hosts, so none is built in: with an empty address nothing is sent or opened.
          {G::General, QString()},            {G::ProductUpdate, QString()},
          {G::General, QString()},            {G::General, QString()},
          {G::General, QString()},            {G::General, QString()},
          {G::General, QString()},            {G::General, QString()},
          // The update index's key is the one the build was configured with; the daily check
          // waits until the user agreed to it.
          {G::ProductUpdate, QStringLiteral(VELMIRA_UPDATE_PUBLIC_KEY)}, {G::ProductUpdate, false},
          // The welcome messages' key is the one the build was configured with, which the
          // shipped message files were enciphered with.
          {G::General, QStringLiteral(VELMIRA_WELCOME_MESSAGES_KEY)}};
}

struct TRange {
  E Entry;
  int32_t Min, Max;
};

// Settings that divide by or size something: outside these a hand-edited file would
// stop the program (a frame rate of 0, no history state, a minimum above the maximum).
constexpr std::array<TRange, 9> SaneRanges{{{E::MaxMemoryPercent, 10, 90},
                                            {E::HistoryCount, 1, 100},
                                            {E::BrushFps, 10, 120},
                                            {E::MoveFps, 10, 120},
                                            {E::TransformationFps, 10, 120},
                                            {E::GridSize, 1, 250},
                                            {E::PenPressurePower, 10, 500},
                                            {E::PenPressureMin, 0, 40},
                                            {E::PenPressureMax, 60, 100}}};

std::optional<QString> ItemText(const TCustomXMLParser& store, const QString& entryName, const QString& itemName) {
  const TXMLEntry* entry = store.GetEntry(entryName);
  if (!entry)
    return std::nullopt;
  const int32_t index = store.IndexOfItem(*entry, itemName);
  if (index < 0)
    return std::nullopt;
  return entry->Items()[static_cast<size_t>(index)].Value();
}

// A 64-bit decimal number keeps its low 32 bits, as the file's readers always did.
std::optional<int32_t> ParseInteger(const QString& text) {
  bool ok = false;
  const qlonglong number = text.toLongLong(&ok, 10);
  if (!ok)
    return std::nullopt;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<quint64>(number)));
}

// Two hexadecimal digits; no sign, blank or prefix.
std::optional<int> HexByte(const QString& text, qsizetype at) {
  int value = 0;
  for (qsizetype i = at; i < at + 2; ++i) {
    const char16_t c = text.at(i).unicode();
    const int digit = c >= u'0' && c <= u'9' ? c - u'0'
                      : c >= u'a' && c <= u'f' ? c - u'a' + 10
                      : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                               : -1;
    if (digit < 0)
      return std::nullopt;
    value = value * 16 + digit;
  }
  return value;
}

std::optional<TColorRGB8> ParseColor(const TVariantValue& value) {
  if (!value.IsText() || value.AsText().size() != 6)
    return std::nullopt;
  const QString& text = value.AsText();
  const auto red = HexByte(text, 0), green = HexByte(text, 2), blue = HexByte(text, 4);
  if (!red || !green || !blue)
    return std::nullopt;
  return TColorRGB8{uint8_t(*blue), uint8_t(*green), uint8_t(*red)};
}

QString DescribeValue(const TVariantValue& value) {
  switch (value.Kind()) {
    case TVariantValue::TKind::Text: return value.AsText();
    case TVariantValue::TKind::Boolean: return value.AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    case TVariantValue::TKind::Integer: return QString::number(value.AsInteger());
    case TVariantValue::TKind::Empty: break;
  }
  return QString();
}
}  // namespace

QString PreferencesGroupName(TPreferencesGroup group) {
  // Built once: settings are read and written name by name.
  static const auto names = [] {
    std::array<QString, GroupNames.size()> built;
    for (size_t i = 0; i < built.size(); ++i)
      built[i] = QString::fromLatin1(GroupNames[i]);
    return built;
  }();
  return names.at(static_cast<size_t>(group));
}

TVariantValue FromColorRGB8(TColorRGB8 color) {
  return QStringLiteral("%1%2%3")
      .arg(color.R, 2, 16, QLatin1Char('0'))
      .arg(color.G, 2, 16, QLatin1Char('0'))
      .arg(color.B, 2, 16, QLatin1Char('0'))
      .toUpper();
}

TColorRGB8 AsColorRGB8(const TVariantValue& value) {
  if (const auto color = ParseColor(value))
    return *color;
  throw EConvertError(QStringLiteral("'%1' is not a valid TColorRGB8 value").arg(DescribeValue(value)));
}

TColorRGB8 AsColorRGB8Def(const TVariantValue& value, TColorRGB8 defaultColor) {
  return ParseColor(value).value_or(defaultColor);
}

TPreferencesXMLParser::TPreferencesXMLParser(const QString& fileName, bool parseFile)
    : TCustomXMLParser(TXMLDefinition{QStringLiteral("<!-- Velmira %1.%2 Preferences -->")
                                          .arg(GetVersionMajor())
                                          .arg(GetVersionMinor()),
                                      QStringLiteral("Velmira-Preferences")},
                       fileName, parseFile) {}

TPreferencesValue::TPreferencesValue(TPreferencesGroup group, const TVariantValue& value)
    : FGroup(group), FDefault(value), FValue(value) {}

TPreferences::TPreferences() {
  FEntries.reserve(PreferencesEntryCount);
  for (const TDefault& item : Defaults())
    FEntries.emplace_back(item.Group, item.Value);
  const TVariantValue tempDir(GetTempPath());
  FEntries[size_t(E::TempDir)] = TPreferencesValue(G::Performance, tempDir);
}

const TPreferencesValue& TPreferences::Entry(TPreferencesEntry entry) const {
  return FEntries.at(static_cast<size_t>(entry));
}

bool TPreferences::LoadFrom(const QString& fileName) {
  if (!QFileInfo::exists(fileName)) {
    TLog<TPreferences>::Warning("Preferences file %s does not exist", fileName);
    return false;
  }
  try {
    TLog<TPreferences>::Verbose("Loading preferences from %s", fileName);
    ReadEntries(TPreferencesXMLParser(fileName, true));
    return true;
  } catch (const std::exception& e) {
    TLog<TPreferences>::Error(e, Format("Unknown error loading preferences from %s", fileName));
    return false;
  }
}

void TPreferences::ReadEntries(const TPreferencesXMLParser& store) {
  for (int32_t key = 0; key < PreferencesEntryCount; ++key) {
    TPreferencesValue& entry = FEntries[size_t(key)];
    const auto text = ItemText(store, PreferencesGroupName(entry.FGroup), PreferencesEntryName(E(key)));
    if (!text)
      continue;
    if (entry.FValue.IsBoolean())
      entry.FValue = *text != QLatin1String("0");
    else if (entry.FValue.IsInteger())
      entry.FValue = ParseInteger(*text).value_or(entry.FValue.AsInteger());
    else
      entry.FValue = *text;
  }
}

bool TPreferences::SaveTo(const QString& fileName) {
  try {
    TPreferencesXMLParser store(fileName, false);
    for (int32_t key = 0; key < PreferencesEntryCount; ++key) {
      const TPreferencesValue& entry = FEntries[size_t(key)];
      if (!entry.Modified())
        continue;
      const QString group = PreferencesGroupName(entry.FGroup), name = PreferencesEntryName(E(key));
      if (entry.FValue.IsBoolean())
        store.WriteBool(group, name, entry.FValue.AsBoolean());
      else if (entry.FValue.IsInteger())
        store.WriteInteger(group, name, entry.FValue.AsInteger());
      else
        store.WriteString(group, name, DescribeValue(entry.FValue));
    }
    TLog<TPreferences>::Verbose("Saving preferences to %s", fileName);
    store.UpdateFile();
    return true;
  } catch (const std::exception& e) {
    TLog<TPreferences>::Error(e, Format("Unknown error saving preferences to %s", fileName));
    return false;
  }
}

TVariantValue TPreferences::GetValue(TPreferencesEntry entry) const {
  const TVariantValue& value = Entry(entry).FValue;
  if (value.IsInteger())
    for (const TRange& range : SaneRanges)
      if (range.Entry == entry)
        return std::clamp(value.AsInteger(), range.Min, range.Max);
  return value;
}

void TPreferences::SetValue(TPreferencesEntry entry, const TVariantValue& value) {
  if (value.IsEmpty())
    throw EUnsupportedValueError("Unsupported value type");
  FEntries.at(static_cast<size_t>(entry)).FValue = value;
}

void RegisterPreferencesTypes() { TTypesRegistry::Add<IPreferences, TPreferences>().AsSingleton(); }
