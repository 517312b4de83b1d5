#include "core/Core.ResourcesStorage.h"

#include "core/Core.StreamHelper.h"
#include "core/Core.Logging.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {
constexpr int64_t HeaderSize = 26;
constexpr uint16_t FormatVersion = 2;
constexpr int64_t RecordHeadSize = 6;
constexpr int32_t InfoBlockSize = 1032;
constexpr int NameUnits = 512;
constexpr int64_t ContentSizeOffset = 4 + NameUnits * 2;  // within the information block
constexpr int64_t MinRecordLength = InfoBlockSize + 4;     // information block and plain size
constexpr int64_t ContentOffset = RecordHeadSize + MinRecordLength;
constexpr int64_t MaxContentSize = std::numeric_limits<int32_t>::max() - MinRecordLength;
constexpr int64_t ResourceCopyChunkSize = 61440;

// Dictionary keys use '/' between folders; the file stores backslashes.
QString KeyOf(QString name) { return name.replace(QLatin1Char('\\'), QLatin1Char('/')); }
QString StoredNameOf(QString name) { return name.replace(QLatin1Char('/'), QLatin1Char('\\')); }

void ReportDamage(const QString& fileName, int64_t offset, const QString& what) {
  TLog<TResourcesStorage>::Warning("Resource container \"%s\", record at %s: %s", fileName, QString::number(offset), what);
}

QByteArray BuildInfoBlock(const QString& storedName, uint32_t contentSize) {
  QByteArray info(InfoBlockSize, '\0');
  auto* bytes = reinterpret_cast<uint8_t*>(info.data());
  qToLittleEndian<uint32_t>(InfoBlockSize, bytes);
  for (qsizetype i = 0; i < storedName.size(); ++i)
    qToLittleEndian<uint16_t>(storedName.at(i).unicode(), bytes + 4 + 2 * i);
  qToLittleEndian<uint32_t>(contentSize, bytes + ContentSizeOffset);
  return info;
}

struct TInfoBlock {
  uint32_t BlockSize;
  QString Name;
  uint32_t ContentSize;
};

TInfoBlock ParseInfoBlock(const QByteArray& info) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(info.constData());
  QString name;
  for (int i = 0; i < NameUnits; ++i) {
    const uint16_t unit = qFromLittleEndian<uint16_t>(bytes + 4 + 2 * i);
    if (unit == 0)
      break;
    name.append(QChar(unit));
  }
  return {qFromLittleEndian<uint32_t>(bytes), name, qFromLittleEndian<uint32_t>(bytes + ContentSizeOffset)};
}
}  // namespace

TResourcesStorageId ProgramResourcesStorageId() {
  TResourcesStorageId id{};
  const char text[] = "VelmiraResources";
  std::memcpy(id.data(), text, sizeof(text) - 1);
  return id;
}

bool IsSafeResourceName(const QString& name) {
  const QString key = KeyOf(name);
  if (key.isEmpty() || key.startsWith(QLatin1Char('/')) || (key.size() >= 2 && key.at(1) == QLatin1Char(':')))
    return false;
  // An empty or "." segment would name an entry that no cleaned path reaches, and that the
  // listings would take for a file named like its folder.
  for (const QString& segment : key.split(QLatin1Char('/')))
    if (segment.isEmpty() || segment == u"." || segment == u"..")
      return false;
  return true;
}

// ============================================================================
// TResourcesStorage - Opening and closing
// ============================================================================

TResourcesStorage::TResourcesStorage(const TResourcesStorageCipherSettings& settings)
    : TResourcesStorage(ProgramResourcesStorageId(), settings) {}

TResourcesStorage::TResourcesStorage(const TResourcesStorageId& id, const TResourcesStorageCipherSettings& settings)
    : FId(id),
      FInfoEncryption(std::make_shared<TResourcesStorageRC4Encryption>(settings)),
      FContentEncryption(std::make_shared<TResourcesStorageXorEncryption>(settings)) {}

TResourcesStorage::~TResourcesStorage() { Close(); }

bool TResourcesStorage::HasValidHeader(TStream& stream) const {
  if (stream.Size() < HeaderSize)
    return false;
  TResourcesStorageId id;
  stream.SetPosition(0);
  stream.ReadBuffer(id.data(), int64_t(id.size()));
  return id == FId && TStreamHelper(stream).ReadWord() >= FormatVersion;
}

bool TResourcesStorage::IsResourcesStorage(const QString& fileName) const {
  try {
    TFileStream stream(fileName, TFileMode::Read);
    return HasValidHeader(stream);
  } catch (const EVelmiraError&) {
    return false;
  }
}

bool TResourcesStorage::Open(const QString& fileName, TFileMode mode) {
  if (FStore)
    return false;
  try {
    auto store = std::make_unique<TFileStream>(fileName, mode);
    if (mode == TFileMode::Create && store->Size() == 0) {
      TStreamHelper header(*store);
      store->WriteBuffer(FId.data(), int64_t(FId.size()));
      header.WriteWord(FormatVersion);
      header.WriteWord(0);
      store->Flush();
    } else if (!HasValidHeader(*store)) {
      return false;
    }
    FStore = std::move(store);
    FFileName = fileName;
    ReadDirectory();
    return true;
  } catch (const EVelmiraError& e) {
    TLog<TResourcesStorage>::Warning(e, QStringLiteral("while opening the resource container \"%1\"").arg(fileName));
    Close();
    return false;
  }
}

bool TResourcesStorage::Close() {
  if (!FStore)
    return false;
  FItems.clear();
  FStore.reset();
  FFileName.clear();
  return true;
}

// ============================================================================
// TResourcesStorage - Directory
// ============================================================================

void TResourcesStorage::ReadDirectory() {
  const int64_t fileSize = FStore->Size();
  int64_t start = HeaderSize;
  int64_t next = 0;
  while (start < fileSize && ReadRecord(start, fileSize, next))
    start = next;
}

// Reads the record at start and sets next to the following one. Answers false where
// reading must stop: a record that cannot be measured, or that would not move forward
// or would run past the end, leaves nothing trustworthy after it. A record that is only
// inconsistent in itself is left out and reading goes on.
bool TResourcesStorage::ReadRecord(int64_t start, int64_t fileSize, int64_t& next) {
  if (fileSize - start < RecordHeadSize) {
    ReportDamage(FFileName, start, QStringLiteral("the record head is cut off"));
    return false;
  }
  FStore->SetPosition(start);
  TStreamHelper record(*FStore);
  const int64_t length = record.ReadInteger();
  const auto attributes = TResourcesStorageFileAttributes::FromBits(record.ReadWord());
  if (length < MinRecordLength || length > fileSize - start - RecordHeadSize) {
    ReportDamage(FFileName, start, QStringLiteral("record length %1 does not fit the file").arg(length));
    return false;
  }
  next = start + RecordHeadSize + length;
  QByteArray info(InfoBlockSize, Qt::Uninitialized);
  FStore->ReadBuffer(info.data(), info.size());
  if (attributes.Contains(TResourcesStorageFileAttribute::InfoEncrypted))
    FInfoEncryption->Decrypt(info);
  const TInfoBlock block = ParseInfoBlock(info);
  const QString key = KeyOf(block.Name);
  if (block.BlockSize != uint32_t(InfoBlockSize) || block.ContentSize > length - MinRecordLength)
    ReportDamage(FFileName, start, QStringLiteral("the entry's sizes do not fit its record"));
  else if (!IsSafeResourceName(key))
    ReportDamage(FFileName, start, QStringLiteral("unsafe entry name \"%1\"").arg(block.Name));
  else if (!FItems.contains(key))
    FItems.insert(key, TResourcesStorageItem{this, start + ContentOffset, block.ContentSize, attributes});
  return true;
}

// ============================================================================
// TResourcesStorage - Entries
// ============================================================================

bool TResourcesStorage::FileExists(const QString& fileName) const { return FItems.contains(fileName); }

std::unique_ptr<TResourcesStorageFile> TResourcesStorage::GetFile(const QString& fileName) const {
  const auto found = FItems.constFind(fileName);
  if (found == FItems.cend())
    return nullptr;
  return std::make_unique<TResourcesStorageFile>(found.value());
}

bool TResourcesStorage::AddFile(const QString& fileName, TStream& input, TResourcesStorageFileAttributes attributes) {
  const QString key = KeyOf(fileName);
  if (!FStore || !IsSafeResourceName(key) || key.size() > NameUnits || FItems.contains(key))
    return false;
  const int64_t size = input.Size();
  if (size < 0 || size > MaxContentSize)
    return false;
  const int64_t start = FStore->Seek(0, TSeekOrigin::End);
  try {
    WriteRecord(fileName, input, attributes);
  } catch (const EVelmiraError&) {
    FStore->SetSize(start);
    throw;
  }
  FItems.insert(key, TResourcesStorageItem{this, start + ContentOffset, uint32_t(size), attributes});
  return true;
}

void TResourcesStorage::WriteRecord(const QString& fileName, TStream& input, TResourcesStorageFileAttributes attributes) {
  const int64_t start = FStore->Position();
  const auto size = uint32_t(input.Size());
  TStreamHelper record(*FStore);
  record.WriteInteger(0);  // provisional length, rewritten once the content is in
  record.WriteWord(attributes.Bits());
  QByteArray info = BuildInfoBlock(StoredNameOf(fileName), size);
  if (attributes.Contains(TResourcesStorageFileAttribute::InfoEncrypted))
    FInfoEncryption->Encrypt(info);
  FStore->WriteBuffer(info.constData(), info.size());
  record.WriteCardinal(size);
  input.SetPosition(0);
  std::vector<uint8_t> chunk(std::size_t(std::min<int64_t>(size, ResourceCopyChunkSize)));
  for (int64_t left = size; left > 0;) {
    const int64_t part = std::min<int64_t>(left, ResourceCopyChunkSize);
    input.ReadBuffer(chunk.data(), part);
    if (attributes.Contains(TResourcesStorageFileAttribute::ContentEncrypted))
      FContentEncryption->Encrypt(chunk.data(), std::size_t(part));
    FStore->WriteBuffer(chunk.data(), part);
    left -= part;
  }
  const int64_t end = FStore->Position();
  FStore->SetPosition(start);
  record.WriteInteger(int32_t(MinRecordLength + size));
  FStore->SetPosition(end);
  FStore->Flush();
}

QStringList TResourcesStorage::Files() const { return FItems.keys(); }

bool TResourcesStorage::Opened() const { return FStore != nullptr; }

const QString& TResourcesStorage::FileName() const { return FFileName; }

// ============================================================================
// TResourcesStorageFile
// ============================================================================

TResourcesStorageFile::TResourcesStorageFile(const TResourcesStorageItem& item)
    : FStartPos(item.FPosition),
      FSize(item.FSize),
      FAttributes(item.FAttributes),
      FContentEncryption(item.FStorage->FContentEncryption) {
  try {
    FStream = std::make_unique<TFileStream>(item.FStorage->FFileName, TFileMode::Read);
  } catch (const EFileOpenError& e) {
    TLog<TResourcesStorageFile>::Warning(e, "The entry stream reads nothing");
  }
}

int64_t TResourcesStorageFile::Read(void* buffer, int64_t count) {
  if (!FStream)
    return 0;
  const int64_t wanted = std::clamp<int64_t>(count, 0, std::max<int64_t>(FSize - FCurrentPos, 0));
  if (wanted == 0)
    return 0;
  FStream->SetPosition(FStartPos + FCurrentPos);
  const int64_t got = FStream->Read(buffer, wanted);
  FCurrentPos += got;
  if (FAttributes.Contains(TResourcesStorageFileAttribute::ContentEncrypted))
    FContentEncryption->Decrypt(static_cast<uint8_t*>(buffer), std::size_t(got));
  return got;
}

int64_t TResourcesStorageFile::Write(const void*, int64_t) { return 0; }

int64_t TResourcesStorageFile::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == TSeekOrigin::Beginning ? 0 : origin == TSeekOrigin::Current ? FCurrentPos : Size();
  FCurrentPos = SeekTarget(base, offset);
  return FCurrentPos;
}

int64_t TResourcesStorageFile::Size() { return FStream ? FSize : 0; }

void TResourcesStorageFile::SetSize(int64_t) { throw ENotSupportedError("SetSize not supported"); }

TResourcesStorageFileAttributes TResourcesStorageFile::Attributes() const { return FAttributes; }
