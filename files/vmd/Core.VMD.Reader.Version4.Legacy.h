#pragma once
// Reads legacy version-4 files, written by earlier programs. The format has no layer ids:
// every block about a layer acts on the active layer, the one the last layer-creating block
// made, so the blocks of one layer follow each other. Text layers are rendered at the end.

#include "files/vmd/Core.VMD.Format.Version4.h"
#include "files/vmd/Core.VMD.Reader.Base.h"

#include <vector>

class TPixelLayer;
class TReaderVersion4Legacy;
class TTextLayer;

// The base of the legacy block processors.
class TReaderVersion4LegacyBaseBlock : public TReaderBaseBlockProcessor {
public:
  explicit TReaderVersion4LegacyBaseBlock(TReaderVersion4Legacy& reader) : FReader(reader) {}

protected:
  TDocumentData& Document() const;
  QString Name() const;
  // The warning "Block %d invalid size" and InvalidBlock; false unless fits.
  bool CheckSize(const TVMDBlockDescription5& block, bool fits) const;
  // InvalidBlock without a log line; false unless fits.
  bool CheckSizeQuietly(bool fits) const;
  // The warning "Layer not found" and WrongBlockData.
  void LayerNotFound() const;
  // The warning "Read error": pixel rows were damaged or unreadable.
  static void ReadError();

  TReaderVersion4Legacy& FReader;
};

class TReaderVersion4Legacy : public TReaderBase {
public:
  TReaderVersion4Legacy(TStream* stream, TReaderBaseOptions options);
  ~TReaderVersion4Legacy() override;

  std::unique_ptr<TDocumentData> ReadDocument(const QString& fileName, const QString& undoCaption,
                                              int32_t historyCount, const QString& appName,
                                              bool& readResult) override;

  TDocumentData* Document() const { return FDocument.get(); }
  const TVMDFileHeader4& Header() const { return FHeader; }
  int32_t ActiveLayer() const { return FActiveLayer; }
  void SetActiveLayer(int32_t value) { FActiveLayer = value; }
  uint8_t Compression() const { return FCompression; }
  void SetCompression(uint8_t value) { FCompression = value; }
  std::vector<TPixelLayer*>& LayersToGroup() { return FLayersToGroup; }
  std::vector<TTextLayer*>& LayersToRender() { return FLayersToRender; }
  // 20 steps of progress.
  void StepProgressToNextSlice();

protected:
  void RegisterBlocks() override;
  bool CheckHeader();
  void FinishDocument();

private:
  std::unique_ptr<TDocumentData> FDocument;
  TVMDFileHeader4 FHeader;
  int32_t FActiveLayer = 0;
  uint8_t FCompression = 0;
  std::vector<TPixelLayer*> FLayersToGroup;
  std::vector<TTextLayer*> FLayersToRender;
};
