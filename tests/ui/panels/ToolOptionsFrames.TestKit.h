#pragma once
// What the option frames' tests share: the tool part of their fake tools, and documents for
// the frames' popups (a background, then named pixel layers and an optional group on top, the
// last one active).

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"

#include <QStringList>

#include <memory>

namespace ToolFrameKit {

// A tool of that name, idle, whose option facets the fake adds.
template <TToolName Tool>
class TKitTool : public ITool {
public:
  TToolName Name() const override { return Tool; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
};

inline std::unique_ptr<TDocumentData> LayeredData(bool background, const QStringList& pixelLayers,
                                                  bool groupOnTop = false) {
  auto data = std::make_unique<TDocumentData>(QString(), 40, 30, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 100,
                                              false, QString());
  TLayerAccess& layers = data->Layer();
  if (background)
    layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  for (const QString& name : pixelLayers)
    layers.NewPixel(name, 40, 30, data->ToColorFormat(TZTKColorFormat::RGBA8), TColorRGBA8{0, 0, 0, 0}, 100,
                    TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  if (groupOnTop)
    layers.NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  return data;
}

// Opens data as the active document of documents.
inline std::shared_ptr<TRecordingDocument> OpenData(TKitDocuments& documents, std::unique_ptr<TDocumentData> data,
                                                    int32_t id = 1) {
  auto document = std::make_shared<TRecordingDocument>(id, std::move(data));
  documents.Add(document);
  return document;
}

} // namespace ToolFrameKit
