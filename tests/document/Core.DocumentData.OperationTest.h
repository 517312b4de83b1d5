#pragma once
// A fixture for the document-wide operations: a document with a patterned background, layers
// (one with impasto), saved selections and guides, and a history entry recording the kinds a
// command records before it runs.

#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.ColorMode.h"
#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.Item.Guides.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "document/Core.History.Item.SelectionsData.h"
#include "document/Core.History.Item.SelectionsProperties.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "document/Core.History.h"
#include "tests/document/Core.DocumentPixels.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/support/Velmira.DocumentSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <initializer_list>
#include <vector>

class TDocumentOperationTest : public TDocumentTest {
protected:
  using K = THistoryItemData;

  // A patterned background, a layer with impasto away from the origin, a text layer (unless
  // withText is false), a group, two saved selections and three guides.
  TDocumentData& Build(int32_t width = 300, int32_t height = 200, TZTKColorMode mode = TZTKColorMode::RGB8,
                       bool withText = true) {
    NewDocument(width, height, mode);
    Layers().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    PaintPattern(Layers().GetLayer(0)->Pixel(), 1);
    TPixelLayer* layer = AddPixel(50, 30);
    layer->SetSize(50, 30, Doc->ToColorFormat(TZTKColorFormat::RGBA8), {});
    PaintPattern(layer->Pixel(), 2);
    layer->SetLocation({10, 20, 60, 50});
    layer->AddImpasto();
    PaintPattern(layer->Impasto(), 3);
    if (withText) Layers().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
    AddGroup();
    for (int i = 0; i < 2; ++i) {
      TSelectionItem* saved = Doc->Selections().Add(QStringLiteral("Saved %1").arg(i), {5 + i * 20, 7, 45 + i * 20, 37});
      PaintPattern(saved->Mask(), 10 + i);
    }
    Doc->Grid().AddGuide(100, TZTKGuideOrientation::Vertical);
    Doc->Grid().AddGuide(50, TZTKGuideOrientation::Horizontal);
    Doc->Grid().AddGuide(30, TZTKGuideOrientation::Vertical);
    return *Doc;
  }

  TDocumentState Capture() const { return CaptureState(*Doc); }

  // A document in mode whose patterned background has odd sides that end inside edge tiles,
  // with a patterned layer of odd sides, in the mode's RGBA format, away from the origin.
  void BuildPatterned(TZTKColorMode mode) {
    NewDocument(131, 67, mode);
    Layers().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    PaintPattern(Layers().GetLayer(0)->Pixel(), 21);
    TPixelLayer* layer = AddPixel(97, 71);
    layer->SetSize(97, 71, Doc->ToColorFormat(TZTKColorFormat::RGBA8), {});
    PaintPattern(layer->Pixel(), 22);
    layer->SetLocation({13, 5, 110, 76});
  }

  // Records what a command records for each kind named.
  void Record(THistoryItem& item, std::initializer_list<K> kinds) {
    for (K kind : kinds) {
      for (int32_t i = 0; i < Layers().Count(); ++i) {
        const TPixelLayer* layer = Layers().GetLayer(i);
        if (kind == K::LayerProperties) item.LayerProperties().Push(layer);
        if (kind == K::PixelLayerData && layer->Style() != TLayerStyle::Group) item.PixelLayerData().Push(layer);
        if (kind == K::TextLayerData && layer->Style() == TLayerStyle::Text) item.TextLayerData().Push(layer);
      }
      for (int32_t i = 0; i < Doc->Selections().Count(); ++i) {
        const TSelectionItem* saved = Doc->Selections().Get(i);
        if (kind == K::SelectionsProperties) item.SelectionsProperties().Push(saved);
        if (kind == K::SelectionsData) item.SelectionsData().Push(saved);
      }
      switch (kind) {
        case K::DocumentSnapshot: item.DocumentSnapshot().Push(*Doc); break;
        case K::ActiveLayer: item.ActiveLayer().Push(*Doc); break;
        case K::LayerArrangement: item.LayerArrangement().Push(*Doc); break;
        case K::ActiveSelection: item.ActiveSelection().Push(Doc.get()); break;
        case K::SelectionDeletion: item.SelectionDeletion().Push(*Doc); break;
        case K::SelectionData: item.SelectionData().Push(*Doc); break;
        case K::GuideData: item.GuideData().Push(Doc.get()); break;
        case K::ColorMode: item.ColorMode().Push(*Doc); break;
        default: break;
      }
    }
  }

  // Runs operation in a history entry that records kinds first; undo must give the state
  // before bit for bit, redo the state after. Answers the state after.
  TDocumentState ExpectUndoRedo(std::initializer_list<K> kinds, const std::function<bool()>& operation) {
    const TDocumentState before = Capture();
    THistoryItem* item = Doc->History().BeginAdd(QStringLiteral("Operation"), THistoryEntryKind::Default);
    Record(*item, kinds);
    const bool changed = operation();
    Doc->History().EndAdd();
    EXPECT_TRUE(changed);
    const TDocumentState after = Capture();
    THistoryItemRestoreOptions options;
    EXPECT_TRUE(Doc->History().StepBack(options));
    EXPECT_SAME_STATE(Capture(), before) << "after undo";
    EXPECT_TRUE(Doc->History().StepForward(options));
    EXPECT_SAME_STATE(Capture(), after) << "after redo";
    return after;
  }

  // The kinds the crop, resize, scale and turn commands record.
  static constexpr std::initializer_list<K> TurnKinds{
      K::DocumentSnapshot, K::LayerProperties, K::ActiveLayer,     K::PixelLayerData,
      K::TextLayerData,    K::LayerArrangement, K::ActiveSelection, K::SelectionsProperties,
      K::SelectionsData,   K::SelectionDeletion, K::SelectionData,  K::GuideData};
};
