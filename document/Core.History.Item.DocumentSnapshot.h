#pragma once
// The document's geometry and colour depth: width, height, resolution and colour mode. Canvas
// operations record it before they change the canvas; the history records it into its
// snapshot item so that redo brings back the newest geometry.

#include "document/Core.History.Item.h"
#include "engine/base/ZTK.ColorTypes.h"

class THistoryItemDocumentSnapshotData : public THistoryItemDirectedData {
public:
  explicit THistoryItemDocumentSnapshotData(THistoryItem& historyItem);

  bool HasData() const override { return FValid; }
  void Clear() override;
  // Pops when the direction is one of PopDirections; never pushes into the snapshot, which
  // the history fills with the geometry itself.
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) override;

  void Push(const TDocumentData& document);

  TSize Size() const { return FSize; }
  int32_t Dpi() const { return FDpi; }
  TZTKColorMode Mode() const { return FMode; }

private:
  TSize FSize{-1, -1};
  int32_t FDpi = -1;
  TZTKColorMode FMode = TZTKColorMode::None;
  bool FValid = false;
};
