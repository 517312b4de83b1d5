#pragma once
// Builds a document's layer stack from a short text and describes it the same way, bottom
// up: "bg" a background, "#G" a group named G, "m>G" a pixel layer m in group G, any other
// word an ungrouped pixel layer of that name.

#include "document/Core.DocumentData.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

inline void BuildLayout(TDocumentData& document, const QString& layout) {
  TLayerAccess& layers = document.Layer();
  std::vector<std::pair<TPixelLayer*, QString>> members;
  for (const QString& word : layout.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (word == QLatin1String("bg")) {
      layers.NewBackground(QStringLiteral("bg"), {255, 255, 255}, {});
    } else if (word.startsWith(QLatin1Char('#'))) {
      layers.NewGroup(word.mid(1), {}, false, -1);
    } else {
      const QStringList parts = word.split(QLatin1Char('>'));
      layers.NewPixel(parts[0], 4, 4, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {}, TZTKBlendMode::Blend, false, -1);
      if (parts.size() > 1) members.push_back({layers.Active(), parts[1]});
    }
  }
  // Nearest to its group first: each member joins the end of the list, from the one directly
  // below the group downwards.
  std::reverse(members.begin(), members.end());
  for (const auto& [member, groupName] : members)
    for (int32_t i = 0; i < layers.Count(); ++i)
      if (layers.GetLayer(i)->Name() == groupName && layers.GetLayer(i)->Style() == TLayerStyle::Group)
        dynamic_cast<TGroupLayer*>(layers.GetLayer(i))->LinkLayer(member, true);
}

// The stack in BuildLayout's words. Also checks that every group lists its members from the
// one directly below it downwards.
inline QString DescribeLayout(const TDocumentData& document) {
  const TLayerAccess& layers = document.Layer();
  QStringList words;
  for (int32_t i = 0; i < layers.Count(); ++i) {
    const TPixelLayer& layer = *layers.GetLayer(i);
    if (layer.Style() == TLayerStyle::Group) {
      words << QLatin1Char('#') + layer.Name();
      const auto& linked = dynamic_cast<const TGroupLayer&>(layer).LinkedLayers();
      EXPECT_TRUE(std::is_sorted(linked.begin(), linked.end(),
                                 [](const TPixelLayer* a, const TPixelLayer* b) { return a->Index() > b->Index(); }))
          << layer.Name().toStdString();
    } else if (layer.Master() != nullptr) {
      words << layer.Name() + QLatin1Char('>') + layer.Master()->Name();
    } else {
      words << layer.Name();
    }
  }
  return words.join(QLatin1Char(' '));
}
