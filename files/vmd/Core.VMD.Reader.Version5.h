#pragma once
// The version-5 reader: checks the header, creates the document, reads the blocks in file
// order through one processor per block id and finishes the document after the last block.

#include "files/vmd/Core.VMD.Reader.Base.h"

#include <unordered_map>
#include <vector>

class TPixelLayer;
class TReaderVersion5;
class TZTKBitmap;

class TReaderVersion5BaseBlock : public TReaderBaseBlockProcessor {
public:
  explicit TReaderVersion5BaseBlock(TReaderVersion5& reader) : FReader(reader) {}

protected:
  TDocumentData& Document() const;
  // False, with the warning "Block %d invalid size" and InvalidBlock, unless the size fits.
  bool CheckSize(const TVMDBlockDescription5& block, bool fits) const;
  // The warning "Layer %d not found" and WrongBlockData.
  void LayerNotFound(uint32_t id) const;
  // The layer recorded for id when it has one of the styles, else null.
  TPixelLayer* FindLayer(uint32_t id, std::initializer_list<TLayerStyle> styles) const;
  QString Name() const;
  // The warning "<what> of W x H refused" and WrongBlockData.
  void Refused(const QString& what, uint32_t width, uint32_t height) const;
  // Reads count items with read, all or nothing: a count past the block is InvalidBlock.
  template <class TRead>
  bool ReadAll(const TVMDBlockDescription5& block, uint32_t count, TRead read) const {
    try {
      for (uint32_t i = 0; i < count; ++i)
        read(i);
      return true;
    } catch (const EStreamReadError&) {
      CheckSize(block, false);
      return false;
    }
  }

  TReaderVersion5& FReader;
};

class TReaderVersion5 : public TReaderBase {
public:
  TReaderVersion5(TStream* stream, TReaderBaseOptions options);
  ~TReaderVersion5() override;

  std::unique_ptr<TDocumentData> ReadDocument(const QString& fileName, const QString& undoCaption,
                                              int32_t historyCount, const QString& appName,
                                              bool& readResult) override;

  TDocumentData* Document() const { return FDocument.get(); }
  const TVMDFileHeader5& Header() const { return FHeader; }

  void SetActiveLayer(int32_t index) { FActiveLayer = index; }
  void ClearLayerIDs() { FLayerIDMapping.clear(); }
  void MapLayerID(uint32_t id, TPixelLayer* layer) { FLayerIDMapping[id] = layer; }
  TPixelLayer* LayerByID(uint32_t id) const;
  std::vector<TPixelLayer*>& LayersToGroup() { return FLayersToGroup; }
  uint8_t FontEngineVersion() const { return FFontEngineVersion; }
  void SetFontEngineVersion(uint8_t value) { FFontEngineVersion = value; }
  // 20 steps of progress, for a layer whose pixels step none.
  void StepProgressToNextSlice();

protected:
  void RegisterBlocks() override;
  virtual bool CheckHeader();
  void FinishDocument();

  std::unique_ptr<TDocumentData> FDocument;
  TVMDFileHeader5 FHeader;

private:
  int32_t FActiveLayer = 0;
  std::unordered_map<uint32_t, TPixelLayer*> FLayerIDMapping;
  std::vector<TPixelLayer*> FLayersToGroup;
  uint8_t FFontEngineVersion = 1;
};

// A fixed text field: 256 code units, up to the first zero.
QString ReadVMDFixedText(TStream& stream);
// Adds the option Warning, which the layers palette shows.
void MarkWarning(TPixelLayer& layer);
// Fills a bitmap whose read failed with its format's default; false for a format without one.
bool FillVMDDefault(TZTKBitmap& bitmap);
