/*
 * Holds the new-document presets as one ordered list and moves them between that list and XML
 * files. Loading turns an entry into a TSizePreset through TEntryReader, with defaults for
 * unreadable items; saving writes only the presets whose flags match those asked for. An index
 * refers to the list as it stands, so a deletion, or a load that replaces the built-in preset, can
 * change what it means. Loading has to come before saving, because a failed load is what makes a
 * later save to that file refuse. Resolve measures dynamic presets anew when they are read or
 * compared.
 */
#include "ui/dialogs/models/Velmira.DocumentSizePresets.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/dialogs/models/Velmira.DocumentSizePresets.XMLParser.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>

using TDocumentSizePresetsLog = TLog<TDocumentSizePresets>;

namespace {

constexpr TColorRGB8 PresetWhite{255, 255, 255};

// A name's position is the number of its enumerator, as NameOf and ValueOf cast between the two.
// Reordering a table or its enumeration changes what existing files mean.
const std::array<const char*, 5> FormatNames{"Pixel", "Inch", "Centimeter", "Millimeter", "Default"};
const std::array<const char*, 2> ContentNames{"Color", "Transparency"};
const std::array<const char*, 3> DynamicValueNames{"None", "Clipboard", "Desktop"};
const std::array<const char*, 2> ModeNames{"RGB8", "RGB16"};

template <class TEnum, std::size_t N>
QString NameOf(const std::array<const char*, N>& names, TEnum value) {
  // A value outside the table, a negative one included, becomes a large index and gives an empty
  // name.
  const auto index = std::size_t(value);
  return index < N ? QString::fromLatin1(names[index]) : QString();
}

template <class TEnum, std::size_t N>
std::optional<TEnum> ValueOf(const std::array<const char*, N>& names, const QString& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
      return TEnum(i);
  return std::nullopt;
}

// An entry's items by name, looked up in one pass over them: the first item of a name counts,
// names compare without regard to case as the store compares them.
class TEntryReader {
public:
  // The order must match the names array in the constructor, since an item's number indexes both
  // that array and FValues.
  enum TItem { WidthItem, HeightItem, DpiItem, FormatItem, ContentItem, ColorItem, DynamicItem, ModeItem, ItemCount };

  // Keeps the addresses of the entry's values instead of copies, so the reader must not outlive
  // the entry.
  explicit TEntryReader(const TXMLEntry& entry) {
    static const std::array<QLatin1String, ItemCount> names{
        QLatin1String("Width"),        QLatin1String("Height"),       QLatin1String("DPI"),
        QLatin1String("Format"),       QLatin1String("Content"),      QLatin1String("ContentValue"),
        QLatin1String("DynamicValue"), QLatin1String("Mode")};
    // A slot that is already filled is skipped, which lets the first of several equal names win.
    // The length test spares most of the text comparisons.
    for (const TXMLItem& item : entry.Items())
      for (std::size_t i = 0; i < names.size(); ++i)
        if (!FValues[i] && item.Name().size() == names[i].size() &&
            item.Name().compare(names[i], Qt::CaseInsensitive) == 0)
          FValues[i] = &item.Value();
  }

  // Only a missing or non-numeric item gives the fallback; a number out of range is clamped. With
  // a fallback of 300 and a low bound of 1, "abc" reads as 300 but "0" reads as 1.
  int32_t Integer(TItem item, int32_t fallback, int32_t low, int32_t high) const {
    const QString* text = FValues[item];
    return text ? DecimalInRange(*text, low, high).value_or(fallback) : fallback;
  }
  template <class TEnum, std::size_t N>
  TEnum Enum(TItem item, const std::array<const char*, N>& names, TEnum fallback) const {
    const QString* text = FValues[item];
    return text ? ValueOf<TEnum>(names, text->trimmed()).value_or(fallback) : fallback;
  }
  TColorRGB8 Color(TItem item, TColorRGB8 fallback) const {
    const QString* text = FValues[item];
    return text ? TCustomExtendedXMLParser::TextToColor(*text).value_or(fallback) : fallback;
  }

private:
  std::array<const QString*, ItemCount> FValues{};
};

// Never fails for bad items, as each one falls back by itself to EntryDefaultPreset. The flags
// come from the caller, not from the entry, so a file cannot choose which kind its presets belong
// to.
TSizePreset ReadEntry(const TXMLEntry& entry, TPresetFlags flags) {
  const TSizePreset d = EntryDefaultPreset();
  const TEntryReader read(entry);
  using R = TEntryReader;
  TSizePreset preset;
  preset.Caption = entry.Name();
  preset.Width = read.Integer(R::WidthItem, d.Width, 1, SizePresetMaxSide);
  preset.Height = read.Integer(R::HeightItem, d.Height, 1, SizePresetMaxSide);
  preset.Dpi = read.Integer(R::DpiItem, d.Dpi, 1, SizePresetMaxDpi);
  preset.Format = read.Enum(R::FormatItem, FormatNames, d.Format);
  preset.Content = read.Enum(R::ContentItem, ContentNames, d.Content);
  preset.ContentValue = read.Color(R::ColorItem, d.ContentValue);
  preset.DynamicValue = read.Enum(R::DynamicItem, DynamicValueNames, d.DynamicValue);
  preset.Mode = read.Enum(R::ModeItem, ModeNames, d.Mode);
  preset.Flags = flags;
  return preset;
}

// Caption, format, dynamic value and flags are left out: two presets that differ only in the unit
// they are shown in count as the same.
bool SameValues(const TSizePreset& a, const TSizePreset& b) {
  return a.Width == b.Width && a.Height == b.Height && a.Dpi == b.Dpi && a.Content == b.Content &&
         a.ContentValue == b.ContentValue && a.Mode == b.Mode;
}

} // namespace

QString PresetFormatName(TPresetFormat format) { return NameOf(FormatNames, format); }
QString PresetContentName(TPresetContent content) { return NameOf(ContentNames, content); }
QString PresetDynamicValueName(TPresetDynamicValue value) { return NameOf(DynamicValueNames, value); }
QString PresetModeName(TPresetMode mode) { return NameOf(ModeNames, mode); }
std::optional<TPresetFormat> PresetFormatFromName(const QString& name) {
  return ValueOf<TPresetFormat>(FormatNames, name);
}
std::optional<TPresetContent> PresetContentFromName(const QString& name) {
  return ValueOf<TPresetContent>(ContentNames, name);
}
std::optional<TPresetDynamicValue> PresetDynamicValueFromName(const QString& name) {
  return ValueOf<TPresetDynamicValue>(DynamicValueNames, name);
}
std::optional<TPresetMode> PresetModeFromName(const QString& name) { return ValueOf<TPresetMode>(ModeNames, name); }

std::optional<int32_t> DecimalInRange(const QString& text, int32_t low, int32_t high) {
  const QString digits = text.trimmed();
  const qsizetype start = !digits.isEmpty() && (digits.front() == u'-' || digits.front() == u'+') ? 1 : 0;
  // True for empty text and for a sign alone, neither of which has a digit to convert.
  if (digits.size() == start)
    return std::nullopt;
  for (qsizetype i = start; i < digits.size(); ++i)
    if (digits.at(i) < u'0' || digits.at(i) > u'9')
      return std::nullopt;
  // Beyond 18 digits the number is far out of range either way.
  const bool negative = digits.front() == u'-';
  if (digits.size() - start > 18)
    return negative ? low : high;
  // At most 18 digits are left, which fit in 64 bits, so the conversion cannot overflow.
  const qlonglong value = digits.toLongLong();
  // Clamped before narrowing: 4294967297 would wrap to 1 as a 32-bit number, but here it becomes
  // high.
  return int32_t(std::clamp<qlonglong>(value, low, high));
}

// These are also the values an incomplete entry gets, so changing one changes how such entries in
// existing files read. An entry without a mode is RGB16, while Resolve starts dynamic presets at
// RGB8.
TSizePreset EntryDefaultPreset() {
  TSizePreset preset;
  preset.Width = 300;
  preset.Height = 300;
  preset.Dpi = 72;
  preset.Format = TPresetFormat::Default;
  preset.Content = TPresetContent::Color;
  preset.ContentValue = PresetWhite;
  preset.DynamicValue = TPresetDynamicValue::None;
  preset.Flags = TPresetFlags::Default;
  preset.Mode = TPresetMode::RGB16;
  return preset;
}

// Carries the Default flags it takes from EntryDefaultPreset, so a save for another kind of preset
// leaves it out.
TSizePreset BuiltInDefaultPreset() {
  TSizePreset preset = EntryDefaultPreset();
  preset.Caption = QStringLiteral("Default");
  preset.Format = TPresetFormat::Pixel;
  return preset;
}

// The list starts with the built-in preset, which leaves something to offer when no file loads.
// LoadFromStream relies on this single element to recognise a list that is not filled yet.
TDocumentSizePresets::TDocumentSizePresets(std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<IStandardResources> resources,
                                           std::shared_ptr<IClipboard> clipboard, std::shared_ptr<IScreen> screen,
                                           QString shortVersion)
    : FLocalization(std::move(localization)), FResources(std::move(resources)), FClipboard(std::move(clipboard)),
      FScreen(std::move(screen)), FShortVersion(std::move(shortVersion)), FPresets{BuiltInDefaultPreset()} {}

// A file that does not exist is skipped silently and stays writable. One that raises while being
// read is recorded by its absolute path, the form SaveToFile looks up.
void TDocumentSizePresets::LoadFromFile(const QString& fileName, TPresetFlags flags) {
  if (!FResources || !FResources->Exists(fileName))
    return;
  try {
    const std::unique_ptr<TStream> stream = FResources->Load(fileName);
    if (stream)
      LoadFromStream(*stream, flags);
  } catch (const std::exception& e) {
    // A damaged file costs its presets for this run only: it is never written over.
    FUnreadableFiles.push_back(QFileInfo(fileName).absoluteFilePath());
    TDocumentSizePresetsLog::Warning(e, "The document size presets file does not read");
  }
}

void TDocumentSizePresets::LoadFromStream(TStream& stream, TPresetFlags flags) {
  const TPresetFileXMLParser store(stream);
  // A shipped file replaces the built-in preset once it gave at least one preset.
  const bool replacesBuiltIn = flags == TPresetFlags::Default && FPresets.size() == 1;
  // Captions that differ only in letter case name one preset: the first one read wins.
  QSet<QString> known;
  known.reserve(qsizetype(FPresets.size()) + store.EntryCount());
  // The built-in caption is left out of the known ones when it is about to be replaced; otherwise
  // a shipped entry named "Default" would be dropped as a duplicate.
  if (!replacesBuiltIn)
    for (const TSizePreset& preset : FPresets)
      known.insert(preset.Caption.toCaseFolded());
  // Collected apart from FPresets, so an exception while entries are read leaves the list as it
  // was, and the built-in preset goes only after it is known that something replaces it.
  std::vector<TSizePreset> loaded;
  loaded.reserve(std::size_t(store.EntryCount()));
  for (int32_t i = 0; i < store.EntryCount(); ++i) {
    const TXMLEntry& entry = store.EntryAt(i);
    const QString caption = entry.Name().trimmed();
    // Blank captions, and captions the dialog would trim, could not be told apart when saved.
    if (caption.isEmpty() || entry.Name() != caption)
      continue;
    const QString folded = caption.toCaseFolded();
    if (known.contains(folded))
      continue;
    // Recorded at once so that duplicates within the same file are caught too: after "A4", an
    // entry "a4" is skipped.
    known.insert(folded);
    loaded.push_back(ReadEntry(entry, flags));
  }
  if (replacesBuiltIn && !loaded.empty())
    FPresets.clear();
  // Appended behind the presets already there, in file order, so the first file loaded also comes
  // first in the list.
  FPresets.insert(FPresets.end(), std::make_move_iterator(loaded.begin()), std::make_move_iterator(loaded.end()));
}

void TDocumentSizePresets::SaveToFile(const QString& fileName, TPresetFlags flags) {
  if (FPresets.empty())
    return;
  // Both sides use the absolute path, so a relative spelling of the same file is recognised as
  // well.
  if (std::find(FUnreadableFiles.begin(), FUnreadableFiles.end(), QFileInfo(fileName).absoluteFilePath()) !=
      FUnreadableFiles.end()) {
    TDocumentSizePresetsLog::Warning("The document size presets file did not read and is kept as it is");
    return;
  }
  // The store starts empty and is filled from the list alone, so a deleted preset disappears from
  // the file by not being written.
  TPresetFileXMLParser store(FShortVersion, fileName);
  for (const TSizePreset& preset : FPresets) {
    if (preset.Flags != flags)
      continue;
    // The stored caption names the entry, not the translated one from GetPreset; a translated name
    // would tie the file to one language.
    const QString& entry = preset.Caption;
    store.WriteInteger(entry, QStringLiteral("Width"), preset.Width);
    store.WriteInteger(entry, QStringLiteral("Height"), preset.Height);
    store.WriteInteger(entry, QStringLiteral("DPI"), preset.Dpi);
    store.WriteString(entry, QStringLiteral("Format"), PresetFormatName(preset.Format));
    store.WriteString(entry, QStringLiteral("Content"), PresetContentName(preset.Content));
    store.WriteColor(entry, QStringLiteral("ContentValue"), preset.ContentValue);
    store.WriteString(entry, QStringLiteral("DynamicValue"), PresetDynamicValueName(preset.DynamicValue));
    store.WriteString(entry, QStringLiteral("Mode"), PresetModeName(preset.Mode));
  }
  // A file whose presets were all deleted is written without entries, so that they stay deleted.
  if (store.EntryCount() > 0 || QFileInfo(fileName).isFile())
    store.UpdateFile();
}

// Compares with stored captions, so a caption translated by GetPreset may not be found. The first
// match counts, and -1 means none.
int32_t TDocumentSizePresets::IndexOf(const QString& caption) {
  const QString wanted = caption.toCaseFolded();
  for (std::size_t i = 0; i < FPresets.size(); ++i)
    if (FPresets[i].Caption.size() == caption.size() && FPresets[i].Caption.toCaseFolded() == wanted)
      return int32_t(i);
  return -1;
}

int32_t TDocumentSizePresets::IndexOf(const TSizePreset& preset) {
  // Works on the stored presets themselves, unlike GetPreset, which resolves a copy. Dynamic
  // entries therefore keep the sizes measured here, and a later save writes them.
  for (TSizePreset& stored : FPresets)
    Resolve(stored);
  const auto found =
      std::find_if(FPresets.begin(), FPresets.end(), [&](const TSizePreset& p) { return SameValues(p, preset); });
  return found == FPresets.end() ? -1 : int32_t(found - FPresets.begin());
}

// Neither the values nor the caption are checked. A caller that wants unique captions asks IndexOf
// first.
int32_t TDocumentSizePresets::AddPreset(const TSizePreset& preset) {
  FPresets.push_back(preset);
  return int32_t(FPresets.size()) - 1;
}

bool TDocumentSizePresets::DeletePreset(int32_t index) {
  if (index < 0 || index >= int32_t(FPresets.size()))
    return false;
  // Later presets move down by one, so when several are deleted by index, the highest has to go
  // first.
  FPresets.erase(FPresets.begin() + index);
  return true;
}

// Returns a copy with a translated caption and current dynamic values; the stored preset keeps
// both as they were. A bad index raises here, where DeletePreset only returns false.
TSizePreset TDocumentSizePresets::GetPreset(int32_t index) {
  if (index < 0 || index >= int32_t(FPresets.size()))
    throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
  TSizePreset preset = FPresets[std::size_t(index)];
  if (FLocalization)
    preset.Caption = FLocalization->TranslatePreset(preset.Caption);
  Resolve(preset);
  return preset;
}

int32_t TDocumentSizePresets::PresetCount() { return int32_t(FPresets.size()); }

void TDocumentSizePresets::Resolve(TSizePreset& preset) {
  // Sets everything that a dynamic preset derives, so nothing remains from an earlier measurement.
  const auto reset = [&preset](int32_t width, int32_t height, int32_t dpi) {
    preset.Width = width;
    preset.Height = height;
    preset.Dpi = dpi;
    preset.Format = TPresetFormat::Default;
    preset.Content = TPresetContent::Color;
    preset.ContentValue = PresetWhite;
    preset.Mode = TPresetMode::RGB8;
  };
  switch (preset.DynamicValue) {
  case TPresetDynamicValue::None:
    return;
  case TPresetDynamicValue::Clipboard: {
    // The defaults go in first, so each early return below leaves a complete preset of 300 x 300
    // at 72 dpi.
    reset(300, 300, 72);
    if (!FClipboard || FClipboard->GetContent() != TClipboardContent::Bitmap)
      return;
    // The cast gives null when the data is of another type, even though the content was reported
    // as a bitmap.
    const auto data = std::dynamic_pointer_cast<TClipboardBitmapData>(FClipboard->GetData());
    if (!data || !data->Pixel || data->Pixel->Empty())
      return;
    preset.Width = std::clamp(data->Pixel->Width(), 1, SizePresetMaxSide);
    preset.Height = std::clamp(data->Pixel->Height(), 1, SizePresetMaxSide);
    // An image in any other colour mode keeps the RGB8 set by the reset.
    if (data->Pixel->ColorMode() == TZTKColorMode::RGB16)
      preset.Mode = TPresetMode::RGB16;
    return;
  }
  case TPresetDynamicValue::Desktop: {
    // Scale and size are asked for separately, and either may fail alone. A scale of 1.5 gives 144
    // dpi and no scale gives 96, while a missing size gives 300 x 300.
    double scale = 1.0;
    const bool scaled = FScreen && FScreen->GetScale(scale);
    int32_t width = 0, height = 0;
    if (!FScreen || !FScreen->GetDesktopSize(width, height))
      width = height = 300;
    reset(std::clamp(width, 1, SizePresetMaxSide), std::clamp(height, 1, SizePresetMaxSide),
          scaled ? std::clamp(RoundToInt32(scale * 96.0), 1, SizePresetMaxDpi) : 96);
    return;
  }
  }
  // Reached only by a value without a case above, such as a new enumerator that is not handled
  // yet.
  throw ENotImplementedError(QStringLiteral("Unknown dynamic preset %1").arg(int(preset.DynamicValue)));
}
