/*
 * Answers plug-in questions about a document's selection and replaces the selection by an evenly
 * filled rectangle. The entries are plain functions that reach the live factory through a
 * file-wide pointer, and its helpers turn document and layer handles into document data. CreateNew
 * alone changes anything: it checks the rectangle, records undo before or after the change
 * depending on whether a selection existed, and then tells the session. Queries answer zeros or
 * false when the handle or the selection is missing.
 */
#include "plugins/blocks/Velmira.PluginHost.SelectionBlock.h"

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "engine/base/ZTK.Rounding.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"

namespace {

// Set at the end of construction and not owning; the destructor takes it back.
TPluginSelectionBlockFactory* SelectionBlockInstance = nullptr;

TPluginSelectionBlockFactory& LiveSelectionBlock() {
  if (!SelectionBlockInstance)
    throw EVelmiraError(QStringLiteral("The selection block is gone"));
  return *SelectionBlockInstance;
}

template <class TResult, class TWork>
TResult SelectionBlockEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginSelectionBlock>(entry, failure, std::forward<TWork>(work));
}

// A mask has one gray channel, so its pixels take 1 byte in RGB8 and 2 in RGB16. Any other mode
// counts as 0, which makes the memory request in CreateNew 0 bytes.
int64_t MaskBytesPerPixel(TZTKColorMode mode) {
  return mode == TZTKColorMode::RGB8 ? 1 : mode == TZTKColorMode::RGB16 ? 2 : 0;
}

}  // namespace

struct TPluginSelectionEntries {
  static TDocumentData* Document(const void* handle) { return LiveSelectionBlock().FDocumentHelper->GetDocumentData(handle); }

  static TPluginBool IsPresent(pPluginDocumentObject document) {
    return SelectionBlockEntry("IsPresent", TPluginBool{PLUGIN_FALSE}, [&] {
      const TDocumentData* data = Document(document);
      return data && data->Selection().IsPresent() ? PLUGIN_TRUE : PLUGIN_FALSE;
    });
  }

  static TPluginSize GetSize(pPluginDocumentObject document) {
    return SelectionBlockEntry("GetSize", TPluginSize{0, 0}, [&] {
      const TDocumentData* data = Document(document);
      if (!data || !data->Selection().IsPresent())
        return TPluginSize{0, 0};
      return TPluginSize{data->Selection().Mask().Width(), data->Selection().Mask().Height()};
    });
  }

  // Takes a layer handle, unlike the other queries; GetLayer also delivers the document whose
  // selection is measured. Groups get an empty rectangle.
  static TPluginRect GetBounds(pPluginLayerObject layer) {
    return SelectionBlockEntry("GetBounds", TPluginRect{0, 0, 0, 0}, [&] {
      TDocumentData* data = nullptr;
      const TPixelLayer* target = LiveSelectionBlock().FLayerHelper->GetLayer(layer, &data);
      if (!target || !data || target->Style() == TLayerStyle::Group)
        return TPluginRect{0, 0, 0, 0};
      const TFloatRect r = data->Selection().LocationToLayer(target);
      // Each edge is rounded by itself, so the width can differ slightly from that of the
      // unrounded rectangle.
      return TPluginRect{RoundToInt32(r.Left), RoundToInt32(r.Top), RoundToInt32(r.Right), RoundToInt32(r.Bottom)};
    });
  }

  static TPluginPoint GetPosition(pPluginDocumentObject document) {
    return SelectionBlockEntry("GetPosition", TPluginPoint{0, 0}, [&] {
      const TDocumentData* data = Document(document);
      // A selection may really lie at 0, 0, so only IsPresent tells that apart from no selection.
      if (!data || !data->Selection().IsPresent())
        return TPluginPoint{0, 0};
      const TFloatRect& location = data->Selection().Location();
      return TPluginPoint{RoundToInt32(location.Left), RoundToInt32(location.Top)};
    });
  }

  // Changes nothing: it logs an error and reports that the operation is not available, as Remove
  // does.
  static int32_t SetPosition(pPluginDocumentObject, TPluginPoint) {
    TLog<TPluginSelectionBlock>::Error("SetPosition");
    return PLUGIN_NOT_AVAILABLE;
  }

  static int32_t Remove() {
    TLog<TPluginSelectionBlock>::Error("Remove");
    return PLUGIN_NOT_AVAILABLE;
  }

  static int32_t CreateNew(pPluginDocumentObject document, const TPluginRect* r, uint8_t value) {
    return SelectionBlockEntry("CreateNew", PLUGIN_ERROR, [&] {
      TPluginSelectionBlockFactory& self = LiveSelectionBlock();
      if (!r)
        return PLUGIN_INVALID;
      // Copied once, so the checks and the mask creation work on the same numbers even if the
      // plug-in's memory changes.
      const TPluginRect area = *r;
      TDocumentData* data = Document(document);
      // Widened before subtracting: X1 = -2000000000 and X2 = 2000000000 give 4000000000, which
      // would overflow 32 bits.
      const int64_t width = int64_t(area.X2) - area.X1;
      const int64_t height = int64_t(area.Y2) - area.Y1;
      // These limits must hold before the casts to int32_t below. An empty or reversed rectangle
      // fails here as well.
      if (width <= 0 || height <= 0 || width > PluginMaxDocumentSize || height > PluginMaxDocumentSize || !data ||
          !self.FUndo || !self.FCheck)
        return PLUGIN_INVALID;
      // The product is 64-bit: 4000 by 3000 in RGB16 asks for 24000000 bytes.
      if (!self.FCheck->IsSizeOk(int32_t(width), int32_t(height)) ||
          !self.FCheck->IsMemoryOk(TCheckMemory::Virtual, width * height * MaskBytesPerPixel(data->Mode())))
        return PLUGIN_INVALID;
      TSelectionAccess& selection = data->Selection();
      // Read before CreateMask, since afterwards a selection is there in either case and the two
      // undo paths could not be told apart.
      const bool had = selection.IsPresent();
      // Undo records go only into an item of this document; without one the change stands alone.
      THistoryItem* item = self.FUndo->GetItem();
      if (item && self.FUndo->GetDocument() != data)
        item = nullptr;
      // The old mask must be recorded before CreateMask replaces it.
      if (had && item) {
        item->SelectionData().Push(*data);
        self.FUndo->Changed();
      }
      // Stretches 0..255 to the 0..32768 range of the gray value: 255 becomes 32768 and 128
      // becomes 16448.
      selection.CreateMask(TRect{area.X1, area.Y1, area.X2, area.Y2},
                           static_cast<TColorGray16>(RoundToInt32(value * 32768.0 / 255.0)));
      // With no earlier selection there is no old mask to keep, so the creation is recorded after
      // the change. The data record is limited to the forward direction: it serves redo, which
      // needs the new mask back.
      if (!had && item) {
        item->SelectionCreation().Push(*data);
        THistoryItemSelectionDataData& record = item->SelectionData();
        record.SetPopDirections(TRestoreDirections{TRestoreDirection::Forward});
        record.Push(*data);
        self.FUndo->Changed();
      }
      // Skipped without a session; the selection has changed all the same.
      if (const std::shared_ptr<IPluginHostSession> session = self.FSession.Get())
        session->AddDetail(TPluginHostApplyDetail::SelectionChanged);
      return PLUGIN_OK;
    });
  }
};

TPluginSelectionBlockFactory::TPluginSelectionBlockFactory(std::shared_ptr<IPluginDocumentBlockHelper> documentHelper,
                                                           std::shared_ptr<IPluginLayerBlockHelper> layerHelper,
                                                           std::shared_ptr<IPluginHostUndo> undo,
                                                           std::shared_ptr<ICheck> check)
    : FDocumentHelper(std::move(documentHelper)),
      FLayerHelper(std::move(layerHelper)),
      FUndo(std::move(undo)),
      FCheck(std::move(check)) {
  Fill();
  SelectionBlockInstance = this;
}

TPluginSelectionBlockFactory::~TPluginSelectionBlockFactory() {
  // An older factory destroyed late must not clear the pointer a newer one has set.
  if (SelectionBlockInstance == this)
    SelectionBlockInstance = nullptr;
}

void TPluginSelectionBlockFactory::Fill() {
  using E = TPluginSelectionEntries;
  FBlock.BlockVersion = 1;
  FBlock.IsPresent = &E::IsPresent;
  FBlock.GetSize = &E::GetSize;
  FBlock.GetBounds = &E::GetBounds;
  FBlock.GetPosition = &E::GetPosition;
  FBlock.SetPosition = &E::SetPosition;
  FBlock.CreateNew = &E::CreateNew;
  FBlock.Remove = &E::Remove;
}

// The session is kept for the change notice in CreateNew; the table is rewritten with it.
void TPluginSelectionBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>& session) {
  FSession.Set(session);
  Fill();
}

void TPluginSelectionBlockFactory::Clear() {
  FSession.Reset();
}
