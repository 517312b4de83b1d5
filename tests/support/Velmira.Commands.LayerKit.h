#pragma once
// Running the layer commands on a document with every kind of layer: a patterned background,
// two patterned pixel layers (one away from the origin, one with impasto), a group of three
// patterned layers and an empty text layer on top.

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <QString>

#include <cstdint>
#include <memory>

class TLayerCommandTest : public TDocumentCommandTest {
protected:
  // Layer indices of the layered document.
  static constexpr int32_t Background = 0, Layer1 = 1, Layer2 = 2, Member1 = 3, Member2 = 4, Member3 = 5, Group = 6,
                           Text = 7, LayerCount = 8;

  // Opens the layered document and makes it active; "Layer 2" is the active layer.
  std::shared_ptr<TRecordingDocument> OpenLayered(int32_t id, TZTKColorMode mode = TZTKColorMode::RGB8,
                                                  int32_t width = 40, int32_t height = 30) {
    auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, mode, QStringLiteral("New"), 100, false,
                                                QString());
    TLayerAccess& layers = data->Layer();
    layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    PaintPattern(layers.GetLayer(0)->Pixel(), id * 10 + 1);
    AddPatterned(*data, QStringLiteral("Layer 1"), {2, 3, 2 + width / 2, 3 + height / 2}, id * 10 + 2, false);
    TPixelLayer& second = AddPatterned(*data, QStringLiteral("Layer 2"), {0, 0, width, height}, id * 10 + 3, false);
    second.AddImpasto();
    PaintPattern(second.Impasto(), id * 10 + 4);
    layers.NewGroup(QStringLiteral("Group"), TLayerColor::Create(1, 2, 3), false, -1);
    const TPixelLayer& group = *layers.Active();
    // Each member goes directly below the group, into it.
    for (int32_t i = 0; i < 3; ++i)
      AddPatterned(*data, QStringLiteral("Member %1").arg(i + 1), {i, i, width - i, height / 2 + i}, id * 10 + 5 + i,
                   true, i == 0 ? -1 : group.Index());
    layers.NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    layers.SetActiveIndex(Layer2);
    auto document = std::make_shared<TRecordingDocument>(id, std::move(data));
    Documents->Add(document);
    return document;
  }

  // A patterned RGBA layer over area, made at index (-1 on top), in the active layer's group
  // with group, and active.
  static TPixelLayer& AddPatterned(TDocumentData& data, const QString& name, const TRect& area, uint32_t seed,
                                   bool group, int32_t index = -1) {
    data.Layer().NewPixel(name, int32_t(area.Width()), int32_t(area.Height()), data.ToColorFormat(TZTKColorFormat::RGBA8),
                          TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, group, index);
    TPixelLayer& layer = *data.Layer().Active();
    layer.SetLocation({float(area.Left), float(area.Top), float(area.Right), float(area.Bottom)});
    PaintPattern(layer.Pixel(), seed);
    return layer;
  }

  static TGroupLayer& GroupOf(TDocumentData& data) { return static_cast<TGroupLayer&>(*data.Layer().GetLayer(Group)); }

  // The state with the documents' own layer IDs left out, to compare two documents.
  static TDocumentState WithoutIDs(TDocumentState state) {
    for (TLayerSnapshot& layer : state.Layers) {
      layer.ID = -1;
      if (layer.GroupID != -1) layer.GroupID = 0;
    }
    return state;
  }
};
