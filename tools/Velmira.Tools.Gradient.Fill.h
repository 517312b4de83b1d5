#pragma once
// Draws one gradient along a line into one layer: checks the request and the memory, puts back
// the layer as it was before a previous preview, records (not for a preview) the undo entry
// "Gradient tool" and the event item, enlarges the layer to the selection's bounds or the
// document and colours it, then publishes what changed. The snapshot taken before the first
// preview is the one the history receives, so any number of previews end in one entry. Runs
// on any thread: a worker of the command factory for the tool, the player's thread during
// playback.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Gradient.Fill.HistoryData.h"

#include <QUuid>

#include <cstdint>
#include <memory>

class TDocumentData;

// One gradient as drawn and recorded.
struct TGradientFillRequest {
  int32_t LayerIndex = -1;
  // Document pixels: Left/Top the start, Right/Bottom the stop, not normalised.
  TRect Area;
  // Percent; values above 100 count as 100.
  uint8_t Opacity = 100;
  bool Reverse = false;
  QUuid Gradient;
  // For gradients that are not Custom.
  TColorRGB8 StartColor{0, 0, 0};
  TColorRGB8 StopColor{0, 0, 0};
};

class TGradientToolFill {
public:
  TGradientToolFill(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                    std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IGradientLibrary> gradientLibrary);
  // Frees a held snapshot without putting it back.
  ~TGradientToolFill();
  TGradientToolFill(const TGradientToolFill&) = delete;
  TGradientToolFill& operator=(const TGradientToolFill&) = delete;

  // Data, a pixel layer at layerIndex and a line at least 4 pixels long in one direction.
  static bool IsValid(const TDocumentData* data, int32_t layerIndex, const TRect& area);

  // Invalid when IsValid refuses or the library does not hold the gradient; NotEnoughMemory
  // when one RGBA copy of the document does not fit in virtual memory; Ok otherwise, nothing
  // drawn before. An exception of the drawing passes on, with the progress hidden.
  TToolResult Fill(int32_t documentID, const TGradientFillRequest& request, bool preview);

  // Takes the snapshot unless one is held or the document is not open.
  void CreateHistoryItem(int32_t documentID, int32_t layerIndex);
  // Puts the snapshot back and publishes it; keeps the snapshot.
  void UndoHistoryItem();
  // Puts a held snapshot back, publishes it and frees it.
  void ReleaseHistoryItem();
  bool HasHistoryItem() const { return FHistoryData.IsAllocated(); }

private:
  bool Execute(TDocumentData& data, const TGradientFillRequest& request, bool preview);
  // Puts a held snapshot back when its document is still open; with publish the change goes
  // to the views.
  void RestoreHistoryItem(bool publish);
  void AddHistory(TDocumentData& data);
  // False when the library lost the gradient meanwhile.
  bool Draw(TDocumentData& data, const TGradientFillRequest& request);

  THistoryData FHistoryData;
  int32_t FDocumentID = -1;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
};
