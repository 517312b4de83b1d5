#pragma once
// A brush variant in memory: its id, name, input options, captured-brush reference and brush
// settings, and the XML file it lives in. Changes stay in memory until UpdateXml writes them;
// installation variants are never written, renamed, moved or deleted. Every change is announced
// with a TBrushVariantChangedMessage.
//
// Lock protocol: FLock guards every field; the stroke thread copies the settings under it while
// the main thread changes them. It is never held during file work or while a message is sent.

#include "core/Core.Stream.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <QString>
#include <QUuid>

#include <atomic>
#include <memory>
#include <mutex>

// What the library, its categories and its cache do with a variant's file and record.
class IBrushVariantAccess {
public:
  virtual ~IBrushVariantAccess() = default;
  // Empty after Delete.
  virtual QString GetFileName() const = 0;
  // Writes the binary record at the stream's position; false, writing nothing, when a name is
  // longer than a record's 16-bit count can hold (such a variant is kept only in its XML).
  virtual bool SaveToStream(TStream& stream) const = 0;
  // Restores the defaults and removes the file.
  virtual void Delete() = 0;
  // Writes the XML file.
  virtual void UpdateXml() = 0;
  // Reads the XML file again, keeping the id; read-only variants too.
  virtual void ReloadFromXml() = 0;
  // Moves the XML file into folder, created when missing.
  virtual void MoveTo(const QString& folder) = 0;
};

// The services a variant works with.
struct TBrushVariantServices {
  std::shared_ptr<IMessenger> Messenger;
  // Where the XML file is read from: the resource container first, then the disk.
  std::shared_ptr<IStandardResources> Resources;
  // The program's "major.minor", for the header of the files it writes.
  QString ShortVersion;
};

class TBrushVariant : public IBrushVariant, public IBrushVariantAccess {
public:
  // The length of a binary record: 138 bytes and the two names' UTF-16 code units.
  static int64_t RecordSize(qsizetype nameLength, qsizetype capturedNameLength);

  // Defaults, no name, and the id formed from the file's base name. readOnly follows the
  // installation rule, decided by the creator.
  TBrushVariant(const QString& fileName, bool readOnly, TBrushVariantServices services);
  // Named after the file, then read from it; a missing or unreadable file leaves the defaults
  // (an unreadable one after a warning).
  static std::shared_ptr<TBrushVariant> CreateFromResource(const QString& fileName, bool readOnly,
                                                           TBrushVariantServices services);
  // Read from one binary record at the stream's position; raises EStreamReadError for a record
  // that ends early.
  static std::shared_ptr<TBrushVariant> CreateFromStream(const QString& fileName, bool readOnly, TStream& stream,
                                                         TBrushVariantServices services);

  QUuid GetID() const override;
  QString GetName() const override;
  // Writes the name into the file, then gives the file the name's file name in its folder
  // (made unique); raises the file system's error.
  void SetName(const QString& value) override;
  bool IsReadOnly() const override { return FReadOnly; }
  TBrushVariantInput GetInput() const override;
  void SetInput(const TBrushVariantInput& value) override;
  TBrushVariantPresets GetPresets() const override;
  void SetPresets(const TBrushVariantPresets& value) override;
  TPaintCoreBrushSettings GetSettings() const override;
  void SetSettings(const TPaintCoreBrushSettings& value) override;

  QString GetFileName() const override;
  bool SaveToStream(TStream& stream) const override;
  void Delete() override;
  void UpdateXml() override;
  void ReloadFromXml() override;
  void MoveTo(const QString& folder) override;
  // Points the variant at its file's name in folder, after the folder it lay in was moved there.
  void Relocate(const QString& folder);
  // Counts the changes of any variant's name after it was made, so that a category knows when
  // its name index is stale.
  static uint64_t NameChanges() { return FNameChanges.load(std::memory_order_acquire); }

private:
  QString FFileName;
  QUuid FId;
  QString FName;
  const bool FReadOnly;
  TBrushVariantInput FInput = BrushLibraryDefaultInput;
  TBrushVariantPresets FPresets = BrushVariantDefaultPresets();
  TPaintCoreBrushSettings FSettings = TPaintCoreBrushSettings::Default();
  const TBrushVariantServices FServices;
  mutable std::mutex FLock;
  static inline std::atomic<uint64_t> FNameChanges{0};

  // Takes id, name, input, presets and settings from the file; false when it is missing, has
  // no name or cannot be read.
  bool LoadFromXml();
  void Notify(TBrushVariantChangedContent content);
  template <class TRecord>
  void Store(TRecord& field, const TRecord& value, TBrushVariantChangedContent content);
};
