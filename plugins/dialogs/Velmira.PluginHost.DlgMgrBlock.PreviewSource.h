#pragma once
// Where the preview panels of plug-in dialogs take their picture from: the host's data record
// of the document flattened or of one layer, optionally cropped to the selection's bounds, and
// its rows as 8-bit B, G, R, A pixels with straight alpha.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "plugins/velmira_plugin.h"

#include <QRect>
#include <QSize>

#include <cstdint>

class TPluginDlgMgrSession;


// Options of PreviewInitEx.
inline constexpr uint32_t PluginPreviewFlatten = 1;
inline constexpr uint32_t PluginPreviewCropToSelection = 2;

struct TPluginPreviewSourceData {
  pPluginDataObject Data = nullptr;
  QSize Size;
  // The part of the source shown, inside (0, 0, Size).
  QRect Clip;
};

struct TPluginPreviewSource {
  // The source of a preview through the host blocks of the running call. A null document or
  // layer stands for the active one; handles the call did not issue give no data. Raises
  // outside a plug-in call and for a document without an active layer.
  static TPluginPreviewSourceData GetSourceData(const TPluginDlgMgrSession& session, pPluginDocumentObject document,
                                                pPluginLayerObject layer, TPluginFlattenMode mode, uint32_t options);
  // Fills buffer, 4 bytes for each of the source's columns, with row y as B, G, R, A. The row
  // is cleared first, so a row the source cannot give stays transparent black. Grey becomes
  // grey RGB; impasto rows, which carry no colour of their own, show opaque black.
  static void GetRowRGBA(pPluginDataObject source, int32_t y, uint8_t* buffer);
};
