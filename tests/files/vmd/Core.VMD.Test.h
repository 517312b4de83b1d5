#pragma once
// A started engine with a new document, and the writer and reader run over memory streams,
// for the VMD tests; helpers that paint and read whole bitmaps and split files into blocks.

#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.Reader.Version5.h"
#include "files/vmd/Core.VMD.Writer.Version5.h"

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/support/Core.VMD.FileBuilder.h"
#include "tests/support/Velmira.DocumentSnapshot.h"

#include <cstring>
#include <map>
#include <utility>
#include <vector>

inline constexpr TWriterBaseOptions AllWriterOptions{TWriterBaseOption::Compression, TWriterBaseOption::TextEx,
                                              TWriterBaseOption::PersGrid, TWriterBaseOption::MirrorPainting};
inline constexpr TReaderBaseOptions AllReaderOptions{TReaderBaseOption::TextEx, TReaderBaseOption::PersGrid,
                                              TReaderBaseOption::MirrorPainting, TReaderBaseOption::Exif,
                                              TReaderBaseOption::Mode16Bit};

inline std::vector<uint8_t> Pixels(TZTKBitmap& bitmap) {
  std::vector<uint8_t> bytes(size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  if (!bytes.empty())
    TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
  return bytes;
}

inline void Paint(TZTKBitmap& bitmap, uint32_t seed) {
  std::vector<uint8_t> bytes(size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = uint8_t((i / 97 + seed) % 200);
  TZTKBitmapHelper(bitmap).WriteRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
}

// Fails every write that would reach past limit bytes, as a full disk does.
class TFullStream : public TMemoryStream {
public:
  explicit TFullStream(int64_t limit) : FLimit(limit) {}
  int64_t Write(const void* buffer, int64_t count) override {
    if (Position() + count > FLimit)
      return 0;
    return TMemoryStream::Write(buffer, count);
  }

private:
  int64_t FLimit;
};

// The blocks of a file: id and payload, in file order.
inline std::vector<std::pair<uint32_t, QByteArray>> Blocks(const QByteArray& file) {
  std::vector<std::pair<uint32_t, QByteArray>> blocks;
  qsizetype at = 24;
  while (at + 8 <= file.size()) {
    uint32_t id = 0, size = 0;
    std::memcpy(&id, file.constData() + at, 4);
    std::memcpy(&size, file.constData() + at + 4, 4);
    blocks.emplace_back(id, file.mid(at + 8, size));
    at += 8 + qsizetype(size);
  }
  return blocks;
}

inline std::vector<uint32_t> Ids(const QByteArray& file) {
  std::vector<uint32_t> ids;
  for (const auto& block : Blocks(file))
    ids.push_back(block.first);
  return ids;
}

// Layer and selection ids are counted per process: compare by position instead.
inline TDocumentState ByPosition(TDocumentState state) {
  std::map<int32_t, int32_t> index;
  for (size_t i = 0; i < state.Layers.size(); ++i)
    index[state.Layers[i].ID] = int32_t(i);
  for (TLayerSnapshot& layer : state.Layers) {
    layer.ID = index[layer.ID];
    layer.GroupID = layer.GroupID < 0 ? -1 : index[layer.GroupID];
  }
  for (size_t i = 0; i < state.Saved.size(); ++i)
    state.Saved[i].ID = int32_t(i);
  return state;
}

// Every prefix of the file is refused or read; a document comes back exactly when the
// loader reports success.
inline void ExpectEveryTruncationHandled(const QByteArray& file, TReaderBaseOptions options) {
  for (qsizetype length = 0; length < file.size(); ++length) {
    TMemoryStream stream(file.left(length));
    TFileLoader loader(QString(), options);
    std::unique_ptr<TDocumentData> document;
    const bool result = loader.LoadDocument(stream, document, QString(), 1, QString());
    EXPECT_EQ(document != nullptr, result) << length;
  }
}

class VMDVersion5 : public TDocumentTest {
protected:
  QByteArray Write(TDocumentData& document, TWriterBaseOptions options = AllWriterOptions, bool expected = true) {
    TMemoryStream stream;
    TWriterVersion5 writer(&stream, options);
    EXPECT_EQ(writer.WriteDocument(&document), expected);
    Errors = writer.Errors();
    return stream.Bytes();
  }

  std::unique_ptr<TDocumentData> Read(const QByteArray& bytes, bool expected = true,
                                      TReaderBaseOptions options = AllReaderOptions) {
    TMemoryStream stream(bytes);
    TReaderVersion5 reader(&stream, options);
    bool result = false;
    auto document = reader.ReadDocument(QString(), QStringLiteral("Open"), 5, QStringLiteral("Velmira"), result);
    EXPECT_EQ(result, expected);
    EXPECT_EQ(document != nullptr, expected);
    ReadErrors = reader.Errors();
    Messages = reader.Messages();
    return document;
  }

  TWriterBaseErrors Errors;
  TReaderBlocksErrors ReadErrors;
  TReaderMessages Messages;
};

