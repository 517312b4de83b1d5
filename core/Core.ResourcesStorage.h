#pragma once
// The resource container: one file of named entries (paths relative to the Standard
// folder) with enciphered directory blocks and contents, and a read-only stream over
// one entry. The program reads containers; AddFile is the writing half for the packer.

#include "core/Core.FileStream.h"
#include "core/Core.ResourcesStorage.Encryption.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

enum class TResourcesStorageFileAttribute : uint8_t { InfoEncrypted = 0, ContentEncrypted = 1 };

// A set of attributes, stored as a 16-bit value of which bits 0 and 1 count.
class TResourcesStorageFileAttributes {
public:
  constexpr TResourcesStorageFileAttributes() = default;
  constexpr TResourcesStorageFileAttributes(std::initializer_list<TResourcesStorageFileAttribute> values) {
    for (TResourcesStorageFileAttribute value : values)
      FBits = uint16_t(FBits | Bit(value));
  }
  static constexpr TResourcesStorageFileAttributes FromBits(uint16_t bits) {
    TResourcesStorageFileAttributes result;
    result.FBits = uint16_t(bits & 3);
    return result;
  }
  constexpr uint16_t Bits() const { return FBits; }
  constexpr bool Contains(TResourcesStorageFileAttribute value) const { return (FBits & Bit(value)) != 0; }
  friend constexpr bool operator==(TResourcesStorageFileAttributes, TResourcesStorageFileAttributes) = default;

private:
  static constexpr uint16_t Bit(TResourcesStorageFileAttribute value) { return uint16_t(1u << unsigned(value)); }
  uint16_t FBits = 0;
};

// The 22-byte container identifier.
using TResourcesStorageId = std::array<char, 22>;
// "VelmiraResources" followed by zero bytes.
TResourcesStorageId ProgramResourcesStorageId();

class TResourcesStorage;
class TResourcesStorageFile;

// One entry of an open container.
struct TResourcesStorageItem {
  const TResourcesStorage* FStorage = nullptr;
  int64_t FPosition = 0;  // file offset of the first content byte
  uint32_t FSize = 0;
  TResourcesStorageFileAttributes FAttributes;

  TResourcesStorageFileAttributes Attributes() const { return FAttributes; }
};

class TResourcesStorage {
public:
  explicit TResourcesStorage(const TResourcesStorageCipherSettings& settings = {});
  TResourcesStorage(const TResourcesStorageId& id, const TResourcesStorageCipherSettings& settings);
  ~TResourcesStorage();
  TResourcesStorage(const TResourcesStorage&) = delete;
  TResourcesStorage& operator=(const TResourcesStorage&) = delete;

  // Whether the file starts with this container's header; any error answers false.
  bool IsResourcesStorage(const QString& fileName) const;
  // Opens a container: Create empties the file and writes the header; the other modes
  // check the header and read the directory, leaving out damaged records. False when a
  // container is open already, the header is wrong or the file cannot be opened.
  bool Open(const QString& fileName, TFileMode mode);
  bool Close();

  // Entry names use '/' between folders and compare exactly.
  bool FileExists(const QString& fileName) const;
  // A new stream over the entry, or nullptr.
  std::unique_ptr<TResourcesStorageFile> GetFile(const QString& fileName) const;
  // Appends input (from its start) as a new entry. False when nothing is open, the name
  // exists already or is not a safe relative path, or the content is too large for the
  // format. A write failure removes the partial record and raises.
  bool AddFile(const QString& fileName, TStream& input, TResourcesStorageFileAttributes attributes);
  QStringList Files() const;

  bool Opened() const;
  const QString& FileName() const;

private:
  TResourcesStorageId FId;
  QString FFileName;
  std::unique_ptr<TFileStream> FStore;
  QHash<QString, TResourcesStorageItem> FItems;
  std::shared_ptr<const TResourcesStorageEncryption> FInfoEncryption;
  std::shared_ptr<const TResourcesStorageEncryption> FContentEncryption;

  bool HasValidHeader(TStream& stream) const;
  void ReadDirectory();
  bool ReadRecord(int64_t start, int64_t fileSize, int64_t& next);
  void WriteRecord(const QString& fileName, TStream& input, TResourcesStorageFileAttributes attributes);

  friend class TResourcesStorageFile;
};

// A read-only stream over one entry, with its own handle on the container file, so that
// it keeps reading after the container is closed and may be read on any thread.
class TResourcesStorageFile : public TStream {
public:
  explicit TResourcesStorageFile(const TResourcesStorageItem& item);

  // The entry's bytes from the current position, deciphered; at most what is left.
  int64_t Read(void* buffer, int64_t count) override;
  // Writes nothing.
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override;
  // Raises ENotSupportedError "SetSize not supported".
  void SetSize(int64_t size) override;

  TResourcesStorageFileAttributes Attributes() const;

private:
  std::unique_ptr<TFileStream> FStream;
  int64_t FStartPos = 0;
  int64_t FCurrentPos = 0;
  int64_t FSize = 0;
  TResourcesStorageFileAttributes FAttributes;
  std::shared_ptr<const TResourcesStorageEncryption> FContentEncryption;
};

// A container entry name is a relative path: not empty, not starting at a root or a
// drive, without empty, "." or ".." components. Both separators are accepted.
bool IsSafeResourceName(const QString& name);
