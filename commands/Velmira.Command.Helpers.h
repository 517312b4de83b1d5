#pragma once
// What the document commands share: finding the document's data and the parameter's class,
// the progress display and the history entry held for the length of a change, and the memory
// estimates.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.History.h"
#include "engine/ZTK.Selection.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"
#include "files/events/Core.Events.Factory.h"

#include <QString>

#include <cstdint>
#include <memory>

class IPreferences;
class TDocumentData;
class TZTKBitmap;

// The document's data; null without a document.
TDocumentData* DocumentDataOf(const std::shared_ptr<IDocument>& document);

// Registers the command under its name, a new instance for each execution.
template <class TCommand>
void RegisterCommand(TCommandName name) {
  TTypesRegistry::Add<ICommand, TCommand>(CommandNameToString(name));
}

// The same with its recorded parameter under the command's events key.
template <class TCommand, class TParameter>
void RegisterCommand(TCommandName name) {
  RegisterCommand<TCommand>(name);
  RegisterEventsItem<TParameter>(CommandEventsItemId(name));
}

// The open document with the ID when the ID is at least 0 and such a document is open, else
// the active document.
std::shared_ptr<IDocument> FindDocumentOrActive(IDocuments& documents, int32_t id);

// The selection modes a recording may hold: Normal, Add, Subtract and Cut.
bool IsSelectionAddMode(TZTKSelectionAddMode mode);

// The parameter as the command's own class; null for none or another class.
template <class T>
T* ParameterAs(const TCommandParameterPtr& parameter) {
  return dynamic_cast<T*>(parameter.get());
}

// The progress display with "Processing command", or the text given, while it lives; hidden
// again on every path.
class TCommandProgress {
public:
  TCommandProgress(IProgress& progress, const ILocalization& localization, int32_t steps,
                   const QString& text = QStringLiteral("Processing command"));
  // With a text shown as it is, untranslated.
  TCommandProgress(IProgress& progress, const QString& shownText, int32_t steps);
  ~TCommandProgress();
  TCommandProgress(const TCommandProgress&) = delete;
  TCommandProgress& operator=(const TCommandProgress&) = delete;

private:
  IProgress& FProgress;
};

// One history entry of kind Default with a translated caption, closed when it goes, also when
// a push raises. Item() is null when the history refused the entry (none started, one already
// open): the change then goes unrecorded rather than into another caller's entry.
class TCommandHistoryEntry {
public:
  TCommandHistoryEntry(TDocumentData& document, const ILocalization& localization, const QString& caption);
  // With a caption that is already translated, or is never translated.
  TCommandHistoryEntry(TDocumentData& document, const QString& caption);
  ~TCommandHistoryEntry();
  TCommandHistoryEntry(const TCommandHistoryEntry&) = delete;
  TCommandHistoryEntry& operator=(const TCommandHistoryEntry&) = delete;

  THistoryItem* Item() const { return FItem; }

private:
  THistory& FHistory;
  THistoryItem* FItem;
};

// Records in one open entry that the live selection was just created: undo removes it, redo
// brings its mask and place back.
void PushSelectionCreation(THistoryItem& item, const TDocumentData& document);

// Width x height x bytes per pixel in 64 bits.
int64_t BitmapBytes(int64_t width, int64_t height, int64_t bytesPerPixel);
int64_t BitmapBytes(const TZTKBitmap& bitmap);
// Bytes per pixel of the document's gray format: 1 for 8-bit documents, 2 for 16-bit ones.
int32_t GrayBytesPerPixel(const TDocumentData& document);
// ICheck::IsMemoryOk for virtual memory.
bool IsVirtualMemoryOk(ICheck& check, int64_t required);

// The translated format with its first "%s" or "%d" replaced by the value. Translations are
// outside data: nothing else in them is interpreted.
QString FormatTranslated(const ILocalization& localization, const QString& format, const QString& value);

// The creating application named in new documents: "Velmira" and the program's short version
// ("%d.%d"), as the application states it.
QString ApplicationNameWithVersion();

// The name, changed to the translated "%s Copy" of it while an open document's file name is
// the name, without regard to case; at most 999 times.
QString UniqueDocumentName(IDocuments& documents, const ILocalization& localization, QString name);

// The preference HistoryCount; the document's default when it holds no integer.
int32_t HistoryCountPreference(const IPreferences& preferences);

// The live mask's width and height; (0, 0) without a selection.
TSize MaskSize(const TDocumentData& document);
