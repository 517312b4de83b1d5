#pragma once
// A fixture for the document-wide operations: a document with a patterned background, layers
// (one with impasto), saved selections and guides; its whole state captured for bit-exact
// comparison; and a history entry recording the kinds a command records before it runs.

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
#include "engine/ZTK.BitmapHelper.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <initializer_list>
#include <vector>

class TDocumentOperationTest : public TDocumentTest {
protected:
  using K = THistoryItemData;

  struct TBitmapState {
    int32_t Width = 0, Height = 0;
    TZTKColorFormat Format = TZTKColorFormat::None;
    std::vector<uint8_t> Bytes;
    friend bool operator==(const TBitmapState&, const TBitmapState&) = default;
  };
  struct TLayerState {
    int32_t ID = -1;
    TLayerStyle Style = TLayerStyle::Pixel;
    TFloatRect Location;
    TBitmapState Pixel, Impasto;
    friend bool operator==(const TLayerState&, const TLayerState&) = default;
  };
  struct TSavedState {
    int32_t ID = -1;
    QString Name;
    TRect Location;
    TBitmapState Mask;
    friend bool operator==(const TSavedState&, const TSavedState&) = default;
  };
  struct TState {
    int32_t Width = 0, Height = 0, Dpi = 0;
    TZTKColorMode Mode = TZTKColorMode::None;
    std::vector<TLayerState> Layers;
    std::vector<TSavedState> Saved;
    int32_t ActiveSaved = -1;
    std::vector<TZTKGuideItem> Guides;
    bool Selected = false;
    TFloatRect SelectionLocation;
    TBitmapState SelectionMask;
    friend bool operator==(const TState&, const TState&) = default;
  };

  // A bitmap without pixels reads as 0 x 0 without format, whatever format it was given.
  static TBitmapState Read(TZTKBitmap& bitmap) {
    if (bitmap.Empty() || bitmap.Width() == 0 || bitmap.Height() == 0) return {};
    TBitmapState state{bitmap.Width(), bitmap.Height(), bitmap.ColorFormat(), {}};
    state.Bytes.resize(size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
    TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), state.Bytes.data());
    return state;
  }

  // Deterministic bytes; 16-bit channels stay within 0..32768.
  static void Pattern(TZTKBitmap& bitmap, uint32_t seed) {
    std::vector<uint8_t> bytes(size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
    uint32_t x = seed * 2654435761u + 1;
    const bool wide = ColorModeOf(bitmap.ColorFormat()) == TZTKColorMode::RGB16;
    for (size_t i = 0; i < bytes.size(); ++i) {
      x = x * 1103515245u + 12345u;
      bytes[i] = uint8_t(x >> 16);
      if (wide && i % 2 == 1) bytes[i] &= 0x3F;
    }
    TZTKBitmapHelper(bitmap).WriteRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
  }

  // A patterned background, a layer with impasto away from the origin, a text layer (unless
  // withText is false), a group, two saved selections and three guides.
  TDocumentData& Build(int32_t width = 300, int32_t height = 200, TZTKColorMode mode = TZTKColorMode::RGB8,
                       bool withText = true) {
    NewDocument(width, height, mode);
    Layers().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    Pattern(Layers().GetLayer(0)->Pixel(), 1);
    TPixelLayer* layer = AddPixel(50, 30);
    layer->SetSize(50, 30, Doc->ToColorFormat(TZTKColorFormat::RGBA8), {});
    Pattern(layer->Pixel(), 2);
    layer->SetLocation({10, 20, 60, 50});
    layer->AddImpasto();
    Pattern(layer->Impasto(), 3);
    if (withText) Layers().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
    AddGroup();
    for (int i = 0; i < 2; ++i) {
      TSelectionItem* saved = Doc->Selections().Add(QStringLiteral("Saved %1").arg(i), {5 + i * 20, 7, 45 + i * 20, 37});
      Pattern(saved->Mask(), 10 + i);
    }
    Doc->Grid().AddGuide(100, TZTKGuideOrientation::Vertical);
    Doc->Grid().AddGuide(50, TZTKGuideOrientation::Horizontal);
    Doc->Grid().AddGuide(30, TZTKGuideOrientation::Vertical);
    return *Doc;
  }

  TState Capture() {
    TState state;
    state.Width = Doc->Width();
    state.Height = Doc->Height();
    state.Dpi = Doc->Dpi();
    state.Mode = Doc->Mode();
    for (int32_t i = 0; i < Layers().Count(); ++i) {
      TPixelLayer* layer = Layers().GetLayer(i);
      state.Layers.push_back({layer->ID(), layer->Style(), layer->Location(), Read(layer->Pixel()),
                              Read(layer->Impasto())});
    }
    for (int32_t i = 0; i < Doc->Selections().Count(); ++i) {
      TSelectionItem* saved = Doc->Selections().Get(i);
      state.Saved.push_back({saved->ID(), saved->Name(), saved->Location(), Read(saved->Mask())});
    }
    state.ActiveSaved = Doc->Selections().ActiveIndex();
    for (int32_t i = 0; i < Doc->Grid().GuidesCount(); ++i) state.Guides.push_back(Doc->Grid().GetGuide(i));
    state.Selected = Doc->Selection().IsPresent();
    if (state.Selected) {
      state.SelectionLocation = Doc->Selection().Location();
      state.SelectionMask = Read(Doc->Selection().Mask());
    }
    return state;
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

  // Names the first part in which two states differ.
  static std::string Difference(const TState& a, const TState& b) {
    if (a.Width != b.Width || a.Height != b.Height || a.Dpi != b.Dpi || a.Mode != b.Mode) return "size or mode";
    if (a.Layers.size() != b.Layers.size()) return "layer count";
    for (size_t i = 0; i < a.Layers.size(); ++i) {
      const TLayerState &x = a.Layers[i], &y = b.Layers[i];
      const std::string at = "layer " + std::to_string(i);
      if (x.ID != y.ID || x.Style != y.Style) return at + " identity";
      if (!(x.Location == y.Location)) return at + " location";
      if (!(x.Pixel == y.Pixel))
        return at + " pixels " + std::to_string(x.Pixel.Width) + "x" + std::to_string(x.Pixel.Height) + "/" +
               std::to_string(int(x.Pixel.Format)) + " vs " + std::to_string(y.Pixel.Width) + "x" +
               std::to_string(y.Pixel.Height) + "/" + std::to_string(int(y.Pixel.Format));
      if (!(x.Impasto == y.Impasto)) return at + " impasto";
    }
    if (!(a.Saved == b.Saved)) return "saved selections";
    if (a.ActiveSaved != b.ActiveSaved) return "active saved selection";
    if (a.Guides != b.Guides) return "guides";
    if (a.Selected != b.Selected || !(a.SelectionLocation == b.SelectionLocation)) return "selection";
    if (!(a.SelectionMask == b.SelectionMask)) return "selection mask";
    return "nothing";
  }

  // Runs operation in a history entry that records kinds first; undo must give the state
  // before bit for bit, redo the state after. Answers the state after.
  TState ExpectUndoRedo(std::initializer_list<K> kinds, const std::function<bool()>& operation) {
    const TState before = Capture();
    THistoryItem* item = Doc->History().BeginAdd(QStringLiteral("Operation"), THistoryEntryKind::Default);
    Record(*item, kinds);
    const bool changed = operation();
    Doc->History().EndAdd();
    EXPECT_TRUE(changed);
    const TState after = Capture();
    THistoryItemRestoreOptions options;
    EXPECT_TRUE(Doc->History().StepBack(options));
    EXPECT_TRUE(Capture() == before) << "undo differs in " << Difference(Capture(), before);
    EXPECT_TRUE(Doc->History().StepForward(options));
    EXPECT_TRUE(Capture() == after) << "redo differs in " << Difference(Capture(), after);
    return after;
  }

  // The kinds the crop, resize, scale and turn commands record.
  static constexpr std::initializer_list<K> TurnKinds{
      K::DocumentSnapshot, K::LayerProperties, K::ActiveLayer,     K::PixelLayerData,
      K::TextLayerData,    K::LayerArrangement, K::ActiveSelection, K::SelectionsProperties,
      K::SelectionsData,   K::SelectionDeletion, K::SelectionData,  K::GuideData};
};
