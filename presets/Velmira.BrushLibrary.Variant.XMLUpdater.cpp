/*
 * Each setter changes the loaded store at once and raises a flag, but the disk sees nothing until
 * WriteFile. The destructor saves whatever is still flagged, so an updater that goes out of scope
 * commits its changes instead of dropping them.
 */
#include "presets/Velmira.BrushLibrary.Variant.XMLUpdater.h"

#include "core/Core.Logging.h"

namespace {
const QString UpdaterVariantEntry = QStringLiteral("variant-parameters");
const QString UpdaterGeneralEntry = QStringLiteral("general-parameters");
} // namespace

TBrushVariantXMLUpdater::TBrushVariantXMLUpdater(const QString& fileName, const QString& shortVersion)
    : FParser(fileName, shortVersion) {}

TBrushVariantXMLUpdater::~TBrushVariantXMLUpdater() {
  if (!FModified)
    return;
  try {
    WriteFile();
  } catch (const EVelmiraError& e) {
    TLog<TBrushVariantXMLUpdater>::Error(e, QStringLiteral("Cannot write the brush variant file ") + FParser.FileName());
  }
}

void TBrushVariantXMLUpdater::SetName(const QString& newName) {
  FParser.WriteString(UpdaterVariantEntry, QStringLiteral("variant-name"), newName);
  FModified = true;
}

void TBrushVariantXMLUpdater::SetId(const QUuid& newId) {
  FParser.WriteGUID(UpdaterVariantEntry, QStringLiteral("variant-uid"), newId);
  FModified = true;
}

void TBrushVariantXMLUpdater::SetCapturedId(const QUuid& newId) {
  FParser.WriteGUID(UpdaterGeneralEntry, QStringLiteral("general-captureduid"), newId);
  FModified = true;
}

void TBrushVariantXMLUpdater::SetCaptured(const QString& newName) {
  FParser.WriteString(UpdaterGeneralEntry, QStringLiteral("general-captured"), newName);
  FModified = true;
}

void TBrushVariantXMLUpdater::WriteFile() {
  FParser.UpdateFile();
  // Cleared only after UpdateFile has returned: when the save raises, the flag stays set and the
  // destructor tries once more, logging a second failure.
  FModified = false;
}
