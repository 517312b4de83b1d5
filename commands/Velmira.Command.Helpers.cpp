/*
 * Shared steps of the document commands: lookups, guards for the progress display and the history
 * entry, byte estimates, and names and captions. Both guards act in the constructor and reverse or
 * close in the destructor, so a command keeps them as locals for as long as the display or entry
 * is needed. They hold references, so the progress service and the document's history must outlive
 * them.
 */
#include "commands/Velmira.Command.Helpers.h"

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "engine/ZTK.Bitmap.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

TDocumentData* DocumentDataOf(const std::shared_ptr<IDocument>& document) {
  return document ? document->Data() : nullptr;
}

std::shared_ptr<IDocument> FindDocumentOrActive(IDocuments& documents, int32_t id) {
  // An ID whose document has been closed gives the active document, not null, so a caller that
  // needs exactly that document has to compare it itself.
  std::shared_ptr<IDocument> document = id >= 0 ? documents.Get(id) : nullptr;
  return document ? document : documents.GetActive();
}

// The unsigned cast lets one comparison cover both ends: a stored -1 becomes 255 and fails.
bool IsSelectionAddMode(TZTKSelectionAddMode mode) { return uint8_t(mode) <= uint8_t(TZTKSelectionAddMode::Cut); }

TCommandProgress::TCommandProgress(IProgress& progress, const ILocalization& localization, int32_t steps,
                                   const QString& text)
    : TCommandProgress(progress, localization.TranslateText(text), steps) {}

TCommandProgress::TCommandProgress(IProgress& progress, const QString& shownText, int32_t steps)
    : FProgress(progress) {
  FProgress.Show(shownText, steps);
}

TCommandProgress::~TCommandProgress() { FProgress.Hide(); }

TCommandHistoryEntry::TCommandHistoryEntry(TDocumentData& document, const ILocalization& localization,
                                           const QString& caption)
    : TCommandHistoryEntry(document, localization.TranslateText(caption)) {}

// FHistory is declared before FItem and so is set first; BeginAdd is called through it and relies
// on that order.
TCommandHistoryEntry::TCommandHistoryEntry(TDocumentData& document, const QString& caption)
    : FHistory(document.History()), FItem(FHistory.BeginAdd(caption, THistoryEntryKind::Default)) {}

TCommandHistoryEntry::~TCommandHistoryEntry() {
  // Only an entry opened here is closed. After a refusal, EndAdd could close the entry another
  // caller has open.
  if (FItem) FHistory.EndAdd();
}

void PushSelectionCreation(THistoryItem& item, const TDocumentData& document) {
  item.SelectionCreation().Push(document);
  // The mask data is restored on redo only: undo removes the selection, so there is no earlier
  // mask to bring back.
  item.SelectionData().SetPopDirections(TRestoreDirections{TRestoreDirection::Forward});
  item.SelectionData().Push(document);
}

int64_t BitmapBytes(int64_t width, int64_t height, int64_t bytesPerPixel) {
  // The factors are already 64 bits wide when multiplied: 40000 x 30000 x 4 is 4,800,000,000, too
  // much for 32 bits.
  return width * height * bytesPerPixel;
}

int64_t BitmapBytes(const TZTKBitmap& bitmap) {
  return BitmapBytes(bitmap.Width(), bitmap.Height(), bitmap.Bpp());
}

int32_t GrayBytesPerPixel(const TDocumentData& document) {
  return BytesPerPixel(document.ToColorFormat(TZTKColorFormat::Gray8));
}

bool IsVirtualMemoryOk(ICheck& check, int64_t required) {
  return check.IsMemoryOk(TCheckMemory::Virtual, required);
}

QString FormatTranslated(const ILocalization& localization, const QString& format, const QString& value) {
  QString text = localization.TranslateText(format);
  const qsizetype s = text.indexOf(QStringLiteral("%s")), d = text.indexOf(QStringLiteral("%d"));
  // Takes the earlier placeholder: in "%d of %s", s is 6 and d is 0, so only "%d" is replaced. An
  // absent one is -1 and gives way to the other; with neither, the text stays unchanged.
  const qsizetype at = s < 0 ? d : (d < 0 ? s : std::min(s, d));
  if (at >= 0) text.replace(at, 2, value);
  return text;
}

QString UniqueDocumentName(IDocuments& documents, const ILocalization& localization, QString name) {
  // Enough for any real clash; a name still taken after that many copies is used as it is.
  constexpr int MaxRenames = 999;
  const std::vector<std::shared_ptr<IDocument>> open = documents.GetAll();
  auto taken = [&open](const QString& candidate) {
    for (const std::shared_ptr<IDocument>& document : open)
      if (const TDocumentData* data = document ? document->Data() : nullptr;
          data && QFileInfo(data->FileName()).fileName().compare(candidate, Qt::CaseInsensitive) == 0)
        return true;
    return false;
  };
  // Each round builds on the last name: with "Sky" and "Sky Copy" open and an English format,
  // "Sky" becomes "Sky Copy" and then "Sky Copy Copy".
  for (int renames = 0; renames < MaxRenames && taken(name); ++renames)
    name = FormatTranslated(localization, QStringLiteral("%s Copy"), QFileInfo(name).fileName());
  return name;
}

int32_t HistoryCountPreference(const IPreferences& preferences) {
  const TVariantValue value = preferences.GetValue(TPreferencesEntry::HistoryCount);
  return value.IsInteger() ? value.AsInteger() : TDocumentData::DefaultHistoryCount;
}

QString ApplicationNameWithVersion() {
  // Only the first two parts count, and toInt drops leading zeros: "3.05.12" gives "Velmira 3.5".
  // With fewer than two parts the name stands alone.
  const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
  if (parts.size() < 2) return QStringLiteral("Velmira");
  return QStringLiteral("Velmira %1.%2").arg(parts[0].toInt()).arg(parts[1].toInt());
}

TSize MaskSize(const TDocumentData& document) {
  // Presence is tested before the mask is read, so callers need not check for a selection first.
  if (!document.Selection().IsPresent()) return {0, 0};
  const TZTKBitmap& mask = document.Selection().Mask();
  return {mask.Width(), mask.Height()};
}
