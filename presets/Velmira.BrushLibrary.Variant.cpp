/*
 * Keeps one brush variant in memory, filled from its XML file or from a binary stream record, and
 * carries changes back to disk. Setting the input, presets or settings touches memory only, and
 * UpdateXml must be called to save them; SetName, MoveTo and Delete work on the file themselves
 * and do nothing on a read-only variant. FLock guards the fields, is held for short copies and is
 * released before file changes and messages, since Notify takes it again through GetID.
 */
#include "presets/Velmira.BrushLibrary.Variant.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLUpdater.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "presets/Velmira.PresetIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

QString UniqueFileName(const QString& fileName) {
  const std::optional<QString> unique = GetUniqueFileName(fileName, false);
  if (!unique)
    throw EVelmiraError(QStringLiteral("No free file name for the brush variant file %1").arg(fileName));
  return *unique;
}

// A rename that crosses file systems fails; the file is then copied and the source removed.
void MoveFile(const QString& source, const QString& target) {
  // Neither QFile::rename nor QFile::copy overwrites an existing target, so callers pass a name
  // that UniqueFileName has found free.
  if (QFile::rename(source, target))
    return;
  if (!QFile::copy(source, target))
    throw EVelmiraError(QStringLiteral("Cannot move the brush variant file %1 to %2").arg(source, target));
  // If the source cannot be removed, the copy is taken back, so that the variant does not end up
  // in two files.
  if (!QFile::remove(source)) {
    QFile::remove(target);
    throw EVelmiraError(QStringLiteral("Cannot move the brush variant file %1 to %2").arg(source, target));
  }
}

// The file name a variant named name receives: invalid characters replaced, and the text after
// a last point dropped, as it would be taken for an extension.
QString FileNameFor(const QString& folder, const QString& name) {
  // "Soft v1.2" gives the base "Soft v1" and the file "Soft v1.xml". A name such as ".soft" has
  // nothing before its point and falls back to "_.xml".
  QString base = QFileInfo(ValidFileName(name)).completeBaseName();
  if (base.isEmpty())
    base = QStringLiteral("_");
  return QDir(folder).filePath(base + QStringLiteral(".xml"));
}

} // namespace

int64_t TBrushVariant::RecordSize(qsizetype nameLength, qsizetype capturedNameLength) {
  // Both names count two bytes per character on top of the fixed part: lengths 10 and 4 give 138 +
  // 20 + 8 = 166.
  return 138 + 2 * int64_t(nameLength) + 2 * int64_t(capturedNameLength);
}

// The id made from the file's base name is a starting value: LoadFromXml passes it to the reader
// as the default for a file that stores none.
TBrushVariant::TBrushVariant(const QString& fileName, bool readOnly, TBrushVariantServices services)
    : FFileName(fileName),
      FId(PresetIdFromName(QFileInfo(fileName).completeBaseName())),
      FReadOnly(readOnly),
      FServices(std::move(services)) {}

std::shared_ptr<TBrushVariant> TBrushVariant::CreateFromResource(const QString& fileName, bool readOnly,
                                                                 TBrushVariantServices services) {
  auto variant = std::make_shared<TBrushVariant>(fileName, readOnly, std::move(services));
  // Set before loading, whose result is ignored: a missing or unreadable file still gives a
  // variant, named after its file and holding defaults.
  variant->FName = QFileInfo(fileName).completeBaseName();
  variant->LoadFromXml();
  return variant;
}

std::shared_ptr<TBrushVariant> TBrushVariant::CreateFromStream(const QString& fileName, bool readOnly, TStream& stream,
                                                               TBrushVariantServices services) {
  auto variant = std::make_shared<TBrushVariant>(fileName, readOnly, std::move(services));
  TStreamHelper helper(stream);
  // The fields must be read in exactly the order SaveToStream writes them. The record carries no
  // field marks, so a change to one side needs the same change to the other.
  variant->FId = helper.ReadGUID();
  variant->FName = helper.ReadUnicodeString();
  variant->FInput.Continous = helper.ReadByte() != 0;
  variant->FInput.ContinousRate = helper.ReadByte();
  variant->FInput.ContinousDrift = helper.ReadByte() != 0;
  variant->FInput.Smoothing = helper.ReadByte();
  variant->FPresets.CapturedId = helper.ReadGUID();
  variant->FPresets.CapturedName = helper.ReadUnicodeString();
  std::array<uint8_t, TPaintCoreBrushSettings::StoredSize> bytes;
  stream.ReadBuffer(bytes.data(), int64_t(bytes.size()));
  variant->FSettings = TPaintCoreBrushSettings::FromBytes(bytes);
  return variant;
}

// ============================================================================
// TBrushVariant - Properties
// ============================================================================

QUuid TBrushVariant::GetID() const {
  std::lock_guard lock(FLock);
  return FId;
}

QString TBrushVariant::GetName() const {
  std::lock_guard lock(FLock);
  return FName;
}

TBrushVariantInput TBrushVariant::GetInput() const {
  std::lock_guard lock(FLock);
  return FInput;
}

TBrushVariantPresets TBrushVariant::GetPresets() const {
  std::lock_guard lock(FLock);
  return FPresets;
}

TPaintCoreBrushSettings TBrushVariant::GetSettings() const {
  std::lock_guard lock(FLock);
  return FSettings;
}

QString TBrushVariant::GetFileName() const {
  std::lock_guard lock(FLock);
  return FFileName;
}

// Changes in memory are allowed on read-only variants too, and always announced.
void TBrushVariant::SetInput(const TBrushVariantInput& value) { Store(FInput, value, TBrushVariantChangedContent::Input); }

void TBrushVariant::SetPresets(const TBrushVariantPresets& value) {
  Store(FPresets, value, TBrushVariantChangedContent::Presets);
}

void TBrushVariant::SetSettings(const TPaintCoreBrushSettings& value) {
  Store(FSettings, value, TBrushVariantChangedContent::Settings);
}

// The inner block ends the lock before Notify runs, because Notify calls GetID, which locks FLock
// itself.
template <class TRecord>
void TBrushVariant::Store(TRecord& field, const TRecord& value, TBrushVariantChangedContent content) {
  {
    std::lock_guard lock(FLock);
    field = value;
  }
  Notify(content);
}

void TBrushVariant::Notify(TBrushVariantChangedContent content) {
  // Without a messenger the change simply goes unannounced.
  if (FServices.Messenger)
    FServices.Messenger->SendMessage(static_cast<const IBrushVariant*>(this),
                                     TBrushVariantChangedMessage(GetID(), int32_t(content)));
}

// ============================================================================
// TBrushVariant - Files
// ============================================================================

void TBrushVariant::SetName(const QString& value) {
  const QString fileName = GetFileName();
  if (FReadOnly || value == GetName())
    return;
  // The new name goes into the file first, then the file is moved, and the members change last, so
  // an error on the way leaves FName and FFileName as they were. WriteFile is called here because
  // the destructor would only log a failure.
  TBrushVariantXMLUpdater updater(fileName, FServices.ShortVersion);
  updater.SetName(value);
  updater.WriteFile();
  QString target = FileNameFor(QFileInfo(fileName).path(), value);
  // Compared before a free name is sought, as the variant's own file would otherwise stand in the
  // way. Renaming "Soft v1.2" to "Soft v1.3" gives "Soft v1.xml" both times, so the file stays
  // where it is.
  if (target != fileName) {
    target = UniqueFileName(target);
    MoveFile(fileName, target);
  }
  {
    std::lock_guard lock(FLock);
    FName = value;
    FFileName = target;
  }
  // Counted after the name is stored, so a thread that sees the new count through an acquiring
  // load also finds the new name.
  FNameChanges.fetch_add(1, std::memory_order_release);
  Notify(TBrushVariantChangedContent::Name);
}

bool TBrushVariant::SaveToStream(TStream& stream) const {
  std::lock_guard lock(FLock);
  // Both lengths are checked before the first byte is written, so a false result leaves the stream
  // untouched and without half a record.
  if (FName.size() > MaxCountedStringLength || FPresets.CapturedName.size() > MaxCountedStringLength)
    return false;
  TStreamHelper helper(stream);
  helper.WriteGUID(FId);
  helper.WriteUnicodeString(FName);
  helper.WriteByte(FInput.Continous ? 1 : 0);
  helper.WriteByte(FInput.ContinousRate);
  helper.WriteByte(FInput.ContinousDrift ? 1 : 0);
  helper.WriteByte(FInput.Smoothing);
  helper.WriteGUID(FPresets.CapturedId);
  helper.WriteUnicodeString(FPresets.CapturedName);
  const TPaintCoreBrushSettings::TBytes bytes = FSettings.ToBytes();
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  return true;
}

void TBrushVariant::Delete() {
  if (FReadOnly)
    return;
  QString fileName;
  {
    std::lock_guard lock(FLock);
    // The id and the name are not reset; the message at the end still has to carry the id.
    FInput = BrushLibraryDefaultInput;
    FPresets = BrushVariantDefaultPresets();
    FSettings = TPaintCoreBrushSettings::Default();
    fileName = FFileName;
  }
  // A file that is already gone counts as removed.
  if (!QFile::remove(fileName) && QFileInfo::exists(fileName))
    throw EVelmiraError(QStringLiteral("Cannot delete the brush variant file %1").arg(fileName));
  {
    // The path is cleared only once the file is gone, so after an error Delete can be called
    // again.
    std::lock_guard lock(FLock);
    FFileName.clear();
  }
  Notify(TBrushVariantChangedContent::Delete);
}

void TBrushVariant::UpdateXml() {
  if (FReadOnly)
    return;
  QString fileName, name;
  QUuid id;
  TBrushVariantInput input;
  TBrushVariantPresets presets;
  TPaintCoreBrushSettings settings;
  {
    // One lock covers all six copies, so the file receives values that belong together, and the
    // slow writing then runs without blocking the getters.
    std::lock_guard lock(FLock);
    fileName = FFileName;
    id = FId;
    name = FName;
    input = FInput;
    presets = FPresets;
    settings = FSettings;
  }
  TBrushVariantXMLWriter(fileName, FServices.ShortVersion).WriteFile(id, name, input, presets, settings);
}

void TBrushVariant::ReloadFromXml() {
  // The variant keeps its id even when the file now holds another one. The name may change, and
  // only then is the counter raised; a failed load leaves the name alone and so ends in the early
  // return. No message is sent from here.
  const QUuid id = GetID();
  const QString name = GetName();
  LoadFromXml();
  {
    std::lock_guard lock(FLock);
    FId = id;
    if (FName == name)
      return;
  }
  FNameChanges.fetch_add(1, std::memory_order_release);
}

void TBrushVariant::MoveTo(const QString& folder) {
  if (FReadOnly)
    return;
  const QString fileName = GetFileName();
  if (!QDir().mkpath(folder))
    throw EVelmiraError(QStringLiteral("Cannot create the brush category folder %1").arg(folder));
  // The file keeps its name unless the new folder already has one like it, in which case a free
  // name is used.
  const QString target = UniqueFileName(QDir(folder).filePath(QFileInfo(fileName).fileName()));
  MoveFile(fileName, target);
  {
    std::lock_guard lock(FLock);
    FFileName = target;
  }
  Notify(TBrushVariantChangedContent::Move);
}

void TBrushVariant::Relocate(const QString& folder) {
  std::lock_guard lock(FLock);
  // Only the remembered path changes; no file is moved and no message sent. A deleted variant has
  // an empty path and must keep it, since joining an empty name to the folder would give the
  // folder itself.
  if (!FFileName.isEmpty())
    FFileName = QDir(folder).filePath(QFileInfo(FFileName).fileName());
}

bool TBrushVariant::LoadFromXml() {
  const QString fileName = GetFileName();
  if (!FServices.Resources || !FServices.Resources->Exists(fileName))
    return false;
  try {
    const std::unique_ptr<TStream> stream = FServices.Resources->Load(fileName);
    if (!stream)
      return false;
    // Parsing runs without the lock, and GetID takes it briefly for the default id. A false
    // result, whatever its cause, leaves the members unchanged.
    TBrushVariantXMLReader reader(*stream, GetID());
    if (!reader.ReadFile())
      return false;
    // Taken only once the whole file has been read, so other threads never meet a half-loaded
    // variant.
    std::lock_guard lock(FLock);
    FId = reader.Id();
    FName = reader.Name();
    FInput = reader.Input();
    FPresets = reader.Presets();
    FSettings = reader.Settings();
    return true;
  } catch (const EVelmiraError& e) {
    TLog<TBrushVariant>::Warning(e, QStringLiteral("Skipped the brush variant file ") + fileName);
    return false;
  }
}
