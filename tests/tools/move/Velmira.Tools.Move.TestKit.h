/*
 * SetUp registers the three kinds of event item, initializes the tool and opens a 200 by 100
 * document with the same 1 that Drag and Press pass to the tool. Those two send whole gestures,
 * while StepBack, LastCaption and Recorded work on the history and events the gestures leave
 * behind. The helpers reach the document through Document, so a test that opens another one has to
 * assign it there.
 */
#pragma once
// What the move tool's tests share: the view tools' documents and services, the tool itself
// with its repaints paced by a clock the test sets, and documents with placed layers.

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"
#include "tools/move/Velmira.Tools.Move.h"
#include "tools/move/Velmira.Tools.Move.Guide.EventsItem.h"
#include "tools/move/Velmira.Tools.Move.Layer.EventsItem.h"
#include "tools/move/Velmira.Tools.Move.Selection.EventsItem.h"

#include <chrono>
#include <vector>

class TMoveToolTest : public TViewToolTest {
protected:
  void SetUp() override {
    TViewToolTest::SetUp();
    RegisterMoveToolLayerEventsItem();
    RegisterMoveToolGuideEventsItem();
    RegisterMoveToolSelectionEventsItem();
    // Reads Now on every call, so time stands still until a test changes that field.
    Tool.SetRepaintClock([this] { return Now; });
    Tool.Initialize();
    Document = Services.Documents->Open(1, 200, 100);
  }
  void TearDown() override {
    // Checked for every test: a gesture that leaves the interface blocked fails here, before the
    // base class takes the services down.
    EXPECT_FALSE(Blocked());
    TViewToolTest::TearDown();
  }

  TDocumentData& Data() const { return *Document->Data(); }
  bool Blocked() const {
    return Services.Painting.UserInteraction->IsBlocked(TMoveToolInteractionBlock::Blocked);
  }
  // An RGBA8 layer of the rectangle's size placed there, transparent but for the opaque
  // part (in document pixels); made active.
  TPixelLayer* AddLayer(const TRect& place, const TRect& opaque = {}) {
    Data().Layer().NewPixel(QStringLiteral("Layer"), int32_t(place.Width()), int32_t(place.Height()),
                            TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(),
                            TZTKBlendMode::Blend, false, -1);
    TPixelLayer* layer = Data().Layer().Active();
    // NewPixel receives only a size, so the place is set afterwards.
    layer->SetLocation({float(place.Left), float(place.Top), float(place.Right), float(place.Bottom)});
    // The fill is shifted into bitmap coordinates: {20, 30, 120, 80} on a layer placed at {20, 30}
    // fills 0, 0 to 100, 50. An empty rectangle leaves the layer transparent.
    if (!opaque.IsEmpty())
      TZTKBitmapHelper(layer->Pixel())
          .FillRect(opaque.Left - place.Left, opaque.Top - place.Top, opaque.Right - place.Left,
                    opaque.Bottom - place.Top, TColorRGBA8{10, 20, 30, 255});
    return layer;
  }
  // A group over the layers, which become its members in this order.
  TGroupLayer* AddGroup(std::initializer_list<TPixelLayer*> members) {
    // The new group becomes active and is still active on return.
    Data().Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
    auto* group = dynamic_cast<TGroupLayer*>(Data().Layer().Active());
    for (TPixelLayer* member : members)
      group->LinkLayer(member, false);
    return group;
  }
  static TRect Place(const TPixelLayer* layer) { return RoundRect(layer->Location()); }
  static constexpr uint16_t MoveKeyRight = 39;
  static TPoint Corner(const TPixelLayer* layer) { return {Place(layer).Left, Place(layer).Top}; }

  // Releases at the last point of the path, or at the press point when the path is empty.
  void Drag(TPoint from, std::initializer_list<TPoint> through, TShiftState shift = {}) {
    Tool.MouseDown(1, ViewToolEvent(from, TMouseButton::Left, shift));
    TPoint last = from;
    for (const TPoint p : through) {
      Tool.MouseMove(1, ViewToolEvent(p, TMouseButton::Left, shift));
      last = p;
    }
    Tool.MouseUp(1, ViewToolEvent(last, TMouseButton::Left, shift));
  }
  // Several key downs followed by a single key up imitate a held key that repeats.
  void Press(uint16_t key, TShiftState shift = {}, int repeats = 1) {
    for (int i = 0; i < repeats; ++i)
      Tool.KeyboardDown(1, TToolKeyboardEventData::Create(key, 0, shift));
    Tool.KeyboardUp(1, TToolKeyboardEventData::Create(key, 0, shift));
  }
  void StepBack() {
    THistoryItemRestoreOptions options;
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Data().History().StepBack(options));
  }
  const QString& LastCaption() const {
    return Data().History().Entries(Data().History().EntryIndex())->Caption();
  }
  // The recorded items of the class, in order.
  template <class TItem>
  std::vector<const TItem*> Recorded() const {
    // The pointers are borrowed from the document's events and must not outlive them.
    std::vector<const TItem*> items;
    for (int32_t i = 0; i < Data().Events().Count(); ++i)
      if (const auto* item = dynamic_cast<const TItem*>(Data().Events().GetItem(i).get()))
        items.push_back(item);
    return items;
  }
  void SetSnap(bool snap) { Services.Preferences->SetValue(TPreferencesEntry::SnapToBounds, TVariantValue(snap)); }

  TMoveToolMoveLayerRepainter::TClock::time_point Now{};
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
  // Declared after Now and Colors: the constructor takes Colors, and the clock reads Now, so both
  // must outlive the tool.
  TMoveTool Tool{Services.Documents,  Services.Messenger,    Services.Painting.UserInteraction,
                 Services.QuickInfo,  Services.Localization, Services.Preferences,
                 Colors};
  std::shared_ptr<TViewDocument> Document;
};
