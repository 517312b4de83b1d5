/*
 * Gives plug-ins a table of plain function pointers that work on the Exif data of the document
 * behind a handle. The entries are static and receive no factory, so the constructor publishes the
 * factory in a file-level pointer, through which they reach the document helper. The body of each
 * entry runs inside ExifBlockEntry with the value to return on failure. Data from plug-in memory
 * passes through ReadPluginExif and goes back through WritePluginExif, while the file entries let
 * exiv2 read and rewrite the image.
 */
#include "plugins/blocks/Velmira.PluginHost.ExifBlock.h"

#include "document/Core.DocumentData.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"

#include <exiv2/error.hpp>
#include <exiv2/image.hpp>

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

TPluginExifBlockFactory* ExifBlockInstance = nullptr;

// Throws instead of returning null, so an entry called after the factory's destruction ends in its
// failure value rather than reading a dead object.
TPluginExifBlockFactory& LiveExifBlock() {
  if (!ExifBlockInstance)
    throw EVelmiraError(QStringLiteral("The Exif block is gone"));
  return *ExifBlockInstance;
}

template <class TResult, class TWork>
TResult ExifBlockEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginExifBlock>(entry, failure, std::forward<TWork>(work));
}

// The name of an existing file, or empty.
QString ExistingFile(const char16_t* fileName) {
  QString name;
  // Null, unreadable and empty names, missing files and directories all collapse into the empty
  // string, so callers need a single test.
  if (!fileName || !ReadPluginText(fileName, name) || name.isEmpty() || !QFileInfo(name).isFile())
    return {};
  return name;
}

auto OpenImage(const QString& fileName) {
  auto image = Exiv2::ImageFactory::open(QFile::encodeName(fileName).toStdString());
  if (!image.get())
    throw EVelmiraError(QStringLiteral("Cannot open %1").arg(fileName));
  // Needed before a save too: writeMetadata writes what the image object holds, so XMP or IPTC
  // data that was not read first would be lost when only the Exif is replaced.
  image->readMetadata();
  return image;
}

}  // namespace

bool ReadPluginExif(const uint8_t* data, std::size_t size, Exiv2::ExifData& exif) {
  // The upper limit, 64 << 20 = 67108864 bytes, also keeps the cast to uint32_t below from cutting
  // the size.
  if (!data || size == 0 || size > std::size_t(PluginMaxExifSize))
    return false;
  // Decoding goes into a local, so a failure halfway leaves the caller's data, which SetExif
  // passes as the document's own, as it was.
  Exiv2::ExifData read;
  try {
    Exiv2::ExifParser::decode(read, data, uint32_t(size));
    if (read.empty())
      return false;
    // Only what can be written back is taken: the document's Exif goes with every save, and
    // exiv2 reads some tag layouts that it cannot write.
    WritePluginExif(read);
  } catch (const std::exception&) {
    return false;
  }
  exif = std::move(read);
  return true;
}

QByteArray WritePluginExif(const Exiv2::ExifData& exif) {
  Exiv2::Blob blob;
  // The byte order is fixed, so data that came in big-endian goes back to the plug-in as
  // little-endian. Encoding may throw, which ReadPluginExif uses as its test.
  Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
  return QByteArray(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size()));
}

struct TPluginExifEntries {
  static TDocumentData* Document(const void* handle) { return LiveExifBlock().FHelper->GetDocumentData(handle); }

  static int32_t LoadExifFromFile(pPluginDocumentObject document, const char16_t* fileName) {
    return ExifBlockEntry("LoadExifFromFile", PLUGIN_ERROR, [&] {
      const QString name = ExistingFile(fileName);
      TDocumentData* data = Document(document);
      if (name.isEmpty() || !data)
        return PLUGIN_INVALID;
      // A file that is no image holds no Exif data either.
      Exiv2::ExifData read;
      // Only exiv2's own errors become PLUGIN_INVALID here; any other exception passes on to the
      // entry wrapper and gives PLUGIN_ERROR.
      try {
        read = OpenImage(name)->exifData();
      } catch (const Exiv2::AnyError&) {
        return PLUGIN_INVALID;
      }
      data->Exif().ExifData() = std::move(read);
      return data->Exif().ExifData().empty() ? PLUGIN_INVALID : PLUGIN_OK;
    });
  }

  static int32_t SaveExifToFile(pPluginDocumentObject document, const char16_t* fileName) {
    return ExifBlockEntry("SaveExifToFile", PLUGIN_ERROR, [&] {
      const QString name = ExistingFile(fileName);
      TDocumentData* data = Document(document);
      if (name.isEmpty() || !data || data->Exif().ExifData().empty())
        return PLUGIN_INVALID;
      // No local catch here, unlike in LoadExifFromFile: a file that exiv2 cannot open, read or
      // write ends as PLUGIN_ERROR, while PLUGIN_INVALID stands for a bad name, a bad handle or a
      // document without Exif.
      auto image = OpenImage(name);
      image->setExifData(data->Exif().ExifData());
      image->writeMetadata();
      return PLUGIN_OK;
    });
  }

  static TPluginBool HasExif(pPluginDocumentObject document) {
    // The result type is deduced from the failure value, hence the explicit TPluginBool. An
    // invalid handle and a failure both read as no Exif.
    return ExifBlockEntry("HasExif", TPluginBool{PLUGIN_FALSE}, [&] {
      const TDocumentData* data = Document(document);
      return data && !data->Exif().ExifData().empty() ? PLUGIN_TRUE : PLUGIN_FALSE;
    });
  }

  static int32_t SetExif(pPluginDocumentObject document, const uint8_t* buffer, int32_t bufferSize) {
    return ExifBlockEntry("SetExif", PLUGIN_ERROR, [&] {
      TDocumentData* data = Document(document);
      // The sign is tested before the cast to std::size_t, which would turn -1 into a huge size.
      if (!buffer || bufferSize <= 0 || bufferSize > PluginMaxExifSize || !data)
        return PLUGIN_INVALID;
      return ReadPluginExif(buffer, std::size_t(bufferSize), data->Exif().ExifData()) ? PLUGIN_OK : PLUGIN_INVALID;
    });
  }

  static int32_t GetExif(pPluginDocumentObject document, uint8_t* buffer, int32_t* bufferSize) {
    return ExifBlockEntry("GetExif", PLUGIN_ERROR, [&] {
      // Without the size pointer neither the capacity nor the result length can be passed, so this
      // case is logged and told apart from the PLUGIN_INVALID cases below.
      if (!bufferSize) {
        TLog<TPluginExifBlock>::Error(EVelmiraError(QStringLiteral("No buffer size given")), "GetExif");
        return PLUGIN_ERROR;
      }
      const TDocumentData* data = Document(document);
      if (!buffer || *bufferSize <= 0 || !data || data->Exif().ExifData().empty())
        return PLUGIN_INVALID;
      const QByteArray bytes = WritePluginExif(data->Exif().ExifData());
      // On entry bufferSize holds the capacity, on success the bytes written. With 1000 given and
      // 1200 encoded, nothing is copied and the 1000 stays; with 800 encoded it becomes 800. The
      // check also guarantees that the length fits int32_t.
      if (bytes.size() > *bufferSize)
        return PLUGIN_INVALID;
      std::memcpy(buffer, bytes.constData(), std::size_t(bytes.size()));
      *bufferSize = int32_t(bytes.size());
      return PLUGIN_OK;
    });
  }

  static int32_t DeleteExif(pPluginDocumentObject document) {
    return ExifBlockEntry("DeleteExif", PLUGIN_ERROR, [&] {
      TDocumentData* data = Document(document);
      // A document without Exif is refused before anything is cleared, so its XMP data stays;
      // otherwise both go together.
      if (!data || data->Exif().ExifData().empty())
        return PLUGIN_INVALID;
      data->Exif().ExifData().clear();
      data->Exif().XmpData().clear();
      return PLUGIN_OK;
    });
  }
};

// The table is filled before the factory is published, so entries reached through the pointer
// belong to a complete block.
TPluginExifBlockFactory::TPluginExifBlockFactory(std::shared_ptr<IPluginDocumentBlockHelper> helper)
    : FHelper(std::move(helper)) {
  Fill();
  ExifBlockInstance = this;
}

TPluginExifBlockFactory::~TPluginExifBlockFactory() {
  // If a second factory was created before this one dies, the pointer already names the second and
  // must stay.
  if (ExifBlockInstance == this)
    ExifBlockInstance = nullptr;
}

void TPluginExifBlockFactory::Fill() {
  using E = TPluginExifEntries;
  FBlock.BlockVersion = 2;
  FBlock.LoadExifFromFile = &E::LoadExifFromFile;
  FBlock.SaveExifToFile = &E::SaveExifToFile;
  FBlock.HasExif = &E::HasExif;
  FBlock.SetExif = &E::SetExif;
  FBlock.GetExif = &E::GetExif;
  FBlock.DeleteExif = &E::DeleteExif;
}

// Writes the whole table again, as BlockPtr hands out the writable block itself and a changed
// entry would otherwise last into the next session.
void TPluginExifBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) {
  Fill();
}
