/*
 * Runs a file through the migrator and the reader, then turns the reader's result into a message
 * box and a yes or no. The reader calls back for three things: consent to a recording of another
 * creator version, the check that a document is created early on, and progress. Dialogs, progress
 * and localization may each be null; the questions then count as declined, and messages are
 * dropped or left untranslated.
 */
#include "files/recording/Velmira.Events.Loader.h"

#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Reader.h"
#include "files/recording/Velmira.Events.Loader.Migrator.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {
constexpr int LoaderModalResultYes = 6;

// Puts the file's bare name in place of %s; a translated text keeps its own word order.
QString WithFileName(QString text, const QString& fileName) {
  return text.replace(QLatin1String("%s"), QFileInfo(fileName).fileName());
}
}  // namespace

TEventsLoader::TEventsLoader(std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IProgress> progress,
                             std::shared_ptr<ILocalization> localization)
    : FDialogs(std::move(dialogs)), FProgress(std::move(progress)), FLocalization(std::move(localization)) {}

QString TEventsLoader::Translate(const QString& text) const {
  return FLocalization ? FLocalization->TranslateText(text) : text;
}

bool TEventsLoader::StartsWithNewDocument(const TEvents& events) {
  const TEventsItemID newDocument = CommandEventsItemId(TCommandName::NewDocument);
  int32_t looked = 0;
  // Only items that are neither presets nor the command sought use up the window. With 3 presets
  // in front, the tenth other item, at index 12, is still looked at, and the one after it is not.
  for (int32_t i = 0; i < events.Count() && looked < NewDocumentWindow; ++i) {
    const TEventsItemID key = GetEventsItemKey(*events.GetItem(i));
    if (IsPresetEventsKey(key))
      continue;
    if (key == newDocument)
      return true;
    ++looked;
  }
  return false;
}

bool TEventsLoader::ConfirmCreator(uint8_t creator) {
  // The number only picks the wording: 7 is called older, 9 newer.
  const QString text =
      creator < 8 ? QStringLiteral("Those events were created with an older version of Velmira. Therefore they can "
                                   "differ from the original version. Continue?")
                  : QStringLiteral("Those events were created with a newer version of Velmira. Therefore they can "
                                   "differ from the original version. Continue?");
  // Without dialogs nobody can agree, so the answer is no.
  return FDialogs && FDialogs->MessageBox(Translate(text), TMsgDlgType::Warning, {TMsgDlgBtn::Yes, TMsgDlgBtn::No}) ==
                         LoaderModalResultYes;
}

void TEventsLoader::ShowError(const QString& text) {
  // The text is translated while it still holds %s, and the name goes in afterwards; a text with
  // the name already in it would differ for each file.
  if (FDialogs)
    FDialogs->MessageBox(WithFileName(Translate(text), FFileName), TMsgDlgType::Error, {TMsgDlgBtn::OK});
}

bool TEventsLoader::LoadFromFile(const QString& fileName, TEvents* events, int32_t& historyCount) {
  // Returns before historyCount is touched, unlike the later failures, which do set it.
  if (!events)
    return false;
  FFileName = fileName;
  FProgressShown = false;
  TEventsReaderResult result = TEventsReaderResult::Invalid;
  bool protectionDamaged = false;
  {
    // Declared before the reader so that it is destroyed after it: the converted copy is deleted
    // with the migrator and must exist while it is being read.
    TEventsMigrator migrator(fileName);
    TEventsReader reader(events);
    reader.OnConfirmCreator = [this](uint8_t creator) { return ConfirmCreator(creator); };
    reader.OnCheckEvents = [](TEvents& read) { return StartsWithNewDocument(read); };
    // Runs on exceptions too. As it is declared after the reader, it runs while the reader still
    // exists to give its history count.
    const auto finish = qScopeGuard([&] {
      historyCount = reader.HistoryCount();
      if (FProgressShown && FProgress)
        FProgress->Hide();
    });
    result = reader.ReadVME(migrator.GetFileName(), [this](int32_t total, int32_t current) {
      if (!FProgress)
        return;
      // Shown on the first report rather than in advance, so a file turned down before any
      // progress never opens the display.
      if (!FProgressShown) {
        FProgress->Show(Translate(QStringLiteral("Reading file")), total);
        FProgressShown = true;
      }
      FProgress->Update(current);
    });
    // Taken inside the block because the reader ends with it. The block also closes before any
    // result message, so the progress display is hidden by then.
    protectionDamaged = reader.ProtectionDamaged();
  }
  switch (result) {
  case TEventsReaderResult::Invalid:
    ShowError(QStringLiteral("Cannot read the file \"%s\"."));
    return false;
  case TEventsReaderResult::Unsupported:
    ShowError(QStringLiteral("The version of the file \"%s\" is not supported."));
    return false;
  // No message is shown for an abort.
  case TEventsReaderResult::Abort:
    return false;
  case TEventsReaderResult::Ok:
    break;
  }
  // A damaged protection record locks the result for good; say so once, rather than let
  // saving be refused later without a reason.
  if (protectionDamaged && FDialogs)
    FDialogs->MessageBox(WithFileName(Translate(QStringLiteral("The protection of the file \"%s\" is damaged. The "
                                                               "recording can be played, but its result cannot be saved.")),
                                      fileName),
                         TMsgDlgType::Warning, {TMsgDlgBtn::OK});
  return true;
}
