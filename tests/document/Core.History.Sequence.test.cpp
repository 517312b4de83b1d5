// A seeded sequence of document changes, each recorded as the commands record it, undone to
// every index and redone, compared bit for bit with the states it went through.

#include "core/base/Core.Exception.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "document/Core.History.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Document.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t Width = 130;  // 3 x 2 tiles
constexpr int32_t Height = 90;

// The whole bitmap as tightly packed bytes, or an empty vector for an empty bitmap, so two results
// compare equal only if the pixels do.
std::vector<uint8_t> Pixels(const TZTKBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  std::vector<uint8_t> data(size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return data;
}

// One layer by value, without pointers, since undo of a deletion may create the layer object anew.
// Other layers appear by ID, with -1 for no master.
struct TLayerState {
  int32_t ID = -1;
  bool TextObject = false;
  bool GroupObject = false;
  TLayerStyle Style = TLayerStyle::Pixel;
  QString Name;
  TLayerLocking Locking;
  TLayerColor Color;
  bool Visible = false;
  int32_t MasterID = -1;
  TLayerOptions Options;
  TZTKBlendMode BlendMode = TZTKBlendMode::Blend;
  uint8_t Opacity = 0;
  TFloatRect Location;
  TColorRGBA16 FillColor{};
  bool Expanded = false;
  std::vector<int32_t> Members;
  QString FontName;
  int32_t FontSize = 0;
  QStringList Text;
  int32_t Displacement = 0;
  int32_t PixelWidth = 0;
  int32_t PixelHeight = 0;
  std::vector<uint8_t> Pixels;
  // Compares every field. A field added here also has to be filled in Capture() and named in
  // Difference(), or it goes unchecked or is reported without a category.
  friend bool operator==(const TLayerState&, const TLayerState&) = default;
};

// The whole document as the tests compare it. Layers keep their order, so a wrong arrangement
// counts as a difference too.
struct TDocState {
  int32_t Dpi = 0;
  std::vector<TLayerState> Layers;
  int32_t ActiveID = -1;
  bool Selected = false;
  TFloatRect SelectionLocation;
  std::vector<uint8_t> Mask;
  friend bool operator==(const TDocState&, const TDocState&) = default;
};

// The first difference, for the failure message.
std::string Difference(const TDocState& want, const TDocState& got) {
  // Writes the document's differences first, then those of the first differing layer by category.
  // Values come as wanted, then found.
  std::ostringstream out;
  if (want.Dpi != got.Dpi) out << "dpi " << want.Dpi << " != " << got.Dpi << "; ";
  if (want.ActiveID != got.ActiveID) out << "active " << want.ActiveID << " != " << got.ActiveID << "; ";
  if (want.Selected != got.Selected || want.SelectionLocation != got.SelectionLocation || want.Mask != got.Mask)
    out << "selection; ";
  if (want.Layers.size() != got.Layers.size())
    out << "layer count " << want.Layers.size() << " != " << got.Layers.size() << "; ";
  // Compares only the indexes both sides have: with 5 layers wanted and 4 found, layers 0 to 3 are
  // looked at after the count is reported.
  for (size_t i = 0; i < std::min(want.Layers.size(), got.Layers.size()); ++i) {
    const TLayerState& a = want.Layers[i];
    const TLayerState& b = got.Layers[i];
    if (a == b) continue;
    out << "layer " << i << " (ID " << a.ID << " / " << b.ID << "):";
    if (a.TextObject != b.TextObject || a.GroupObject != b.GroupObject || a.Style != b.Style) out << " class";
    if (a.Name != b.Name || a.Locking != b.Locking || a.Color != b.Color) out << " name/locks/colour";
    if (a.Visible != b.Visible || a.Opacity != b.Opacity || a.BlendMode != b.BlendMode) out << " look";
    if (a.Location != b.Location) out << " location";
    if (a.MasterID != b.MasterID || a.Options != b.Options) out << " group " << a.MasterID << "/" << b.MasterID;
    if (a.Expanded != b.Expanded || a.Members != b.Members) out << " members";
    if (a.FontName != b.FontName || a.FontSize != b.FontSize || a.Text != b.Text || a.Displacement != b.Displacement)
      out << " text";
    if (!(a.FillColor == b.FillColor)) out << " fill";
    if (a.PixelWidth != b.PixelWidth || a.PixelHeight != b.PixelHeight || a.Pixels != b.Pixels) out << " pixels";
    // One wrong layer often brings others with it, so the first is enough for the message.
    break;
  }
  return out.str();
}

class HistorySequenceTest : public TDocumentTest {
protected:
  THistory& History() { return Doc->History(); }
  TSelectionAccess& Selection() { return Doc->Selection(); }

  void SetUp() override {
    TDocumentTest::SetUp();
    Doc = std::make_unique<TDocumentData>(QString(), Width, Height, 72, TZTKColorMode::RGB8, QStringLiteral("New"),
                                          100, false, QStringLiteral("Velmira 1.0"));
    AddPixel(Width, Height);
    AddPixel(Width, Height);
    // Made active before the next pixel layer is added as grouped, so the sequence starts with a
    // group as well as plain layers and text.
    TGroupLayer* group = AddGroup();
    Layers().SetActive(group);
    AddPixel(Width, Height, true);
    Layers().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
    AsText(Layers().Active())->TextData() = {QStringLiteral("Start")};
  }

  // count must be above zero. Taking the raw output modulo count keeps the sequence the same for a
  // seed, which the standard distributions do not promise across libraries.
  int32_t Pick(int32_t count) { return int32_t(FRandom() % uint32_t(count)); }
  uint8_t Byte() { return uint8_t(FRandom()); }

  // A rasterized layer is still a TTextLayer object, so the cast alone is not enough; its style
  // has to be Text too.
  static TTextLayer* AsText(TPixelLayer* layer) {
    auto* text = dynamic_cast<TTextLayer*>(layer);
    return text != nullptr && text->Style() == TLayerStyle::Text ? text : nullptr;
  }
  static TGroupLayer* AsGroup(TPixelLayer* layer) { return dynamic_cast<TGroupLayer*>(layer); }
  // Anything but a group has a bitmap, though it may still be empty. The cast drops const only
  // because AsGroup takes a plain pointer.
  static bool HasPixels(const TPixelLayer* layer) { return AsGroup(const_cast<TPixelLayer*>(layer)) == nullptr; }

  // A random layer that passes the test, or null.
  TPixelLayer* AnyLayer(const std::function<bool(TPixelLayer*)>& test) {
    std::vector<TPixelLayer*> found;
    for (int32_t i = 0; i < Layers().Count(); ++i)
      if (test(Layers().GetLayer(i))) found.push_back(Layers().GetLayer(i));
    // Returns before Pick() when nothing was found, as a count of zero would divide by zero. No
    // random number is used up in that case.
    return found.empty() ? nullptr : found[size_t(Pick(int32_t(found.size())))];
  }

  TRect AnyArea() {
    const int32_t x = Pick(Width - 1), y = Pick(Height - 1);
    // The right and bottom edges are exclusive and stay within the document. At x = 128, Pick(2)
    // gives 0 or 1, so the right edge is 129 or 130 and the area is never empty.
    return {x, y, x + 1 + Pick(Width - x), y + 1 + Pick(Height - y)};
  }

  static void Paint(TZTKBitmap& bitmap, const TRect& area, uint8_t value) {
    std::vector<uint8_t> data(size_t(area.Width()) * area.Height() * bitmap.Bpp(), value);
    // The write bounds are inclusive, so the exclusive edges of area are reduced by one; the
    // stride is in bytes.
    bitmap.TileManager()->WriteTileData(area.Left, area.Top, area.Right - 1, area.Bottom - 1, data.data(),
                                        area.Width() * bitmap.Bpp());
  }

  // One entry: the active layer first, as almost every change records it, then the change.
  void Entry(const char* caption, const std::function<void(THistoryItem&)>& change) {
    // The entry is open from here to EndAdd(), and change() must push its records and alter the
    // document in between. Callers that may find nothing to change return before calling Entry, so
    // no empty entry is opened.
    THistoryItem* item = History().BeginAdd(QString::fromLatin1(caption), THistoryEntryKind::Default);
    ASSERT_NE(item, nullptr);
    item->ActiveLayer().Push(*Doc);
    change(*item);
    // Like the layers palette: the member of a collapsed group is shown through its group.
    TPixelLayer* active = Layers().Active();
    if (active == nullptr)
      Layers().SetActiveIndex(Layers().Count() - 1);
    else if (active->Master() != nullptr && !active->Master()->Expanded())
      Layers().SetActive(active->Master());
    History().EndAdd();
    // Entry 0 has no caption, so the caption of history entry i is FCaptions[i - 1].
    FCaptions.push_back(caption);
  }

  // Records the member lists of all groups before a change whose effect on them is not known
  // beforehand.
  void PushGroups(THistoryItem& item) {
    for (int32_t i = 0; i < Layers().Count(); ++i)
      if (TGroupLayer* group = AsGroup(Layers().GetLayer(i))) item.GroupLayerData().Push(group);
  }

  void NewLayer() {
    Entry("New Layer", [&](THistoryItem& item) {
      PushGroups(item);  // the new layer may join a group
      const int32_t kind = Pick(3);
      // From -1 to the last index: with 5 layers, Pick(6) - 1 gives -1 to 4.
      const int32_t index = Pick(Layers().Count() + 1) - 1;
      const bool grouped = Pick(2) == 0;
      const TColorRGBA8 content{Byte(), Byte(), Byte(), Byte()};
      if (kind == 0)
        Layers().NewGroup(QStringLiteral("Group"), {}, false, index);
      else if (kind == 1)
        Layers().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, grouped, index);
      else
        Layers().NewPixel(QStringLiteral("Layer"), Width, Height, TZTKColorFormat::RGBA8, content, 100, {},
                          TZTKBlendMode::Blend, grouped, index);
      // The new layer is the active one after any of the three calls, so the records below need no
      // case for its kind.
      TPixelLayer* layer = Layers().Active();
      // Set before the push, so that redo has to bring these lines back. The ID in the text makes
      // layers easy to tell apart.
      if (TTextLayer* text = AsText(layer)) text->TextData() = {QStringLiteral("New %1").arg(layer->ID())};
      // The records of the new layer hold its state after creation, which only redo can use; undo
      // simply removes the layer. The group records pushed earlier keep both directions.
      item.LayerProperties().SetPopDirections({TRestoreDirection::Forward});
      item.LayerProperties().Push(layer);
      item.PixelLayerData().SetPopDirections({TRestoreDirection::Forward});
      item.TextLayerData().SetPopDirections({TRestoreDirection::Forward});
      // A group has no bitmap of its own, so it goes without a pixel record.
      if (AsGroup(layer) == nullptr) item.PixelLayerData().Push(layer);
      if (AsText(layer) != nullptr) item.TextLayerData().Push(layer);
      item.LayerCreation().Push(layer);
    });
  }

  void DeleteLayer() {
    // Keeps at least two layers, so later steps still find something to work on. Returning here
    // records no entry.
    if (Layers().Count() <= 2) return;
    TPixelLayer* victim = AnyLayer([](TPixelLayer*) { return true; });
    Entry("Delete Layer", [&](THistoryItem& item) {
      // These records rebuild the layer on undo. Redo deletes it again and must not try to fill
      // it, so they are limited to Back.
      for (THistoryItemDirectedData* kind : std::initializer_list<THistoryItemDirectedData*>{
               &item.LayerProperties(), &item.PixelLayerData(), &item.TextLayerData(), &item.GroupLayerData()})
        kind->SetPopDirections({TRestoreDirection::Back});
      item.LayerProperties().Push(victim);
      if (TGroupLayer* group = AsGroup(victim)) {
        item.GroupLayerData().Push(group);
        // The members' properties are recorded too, as losing their group can change their link to
        // it, which Capture() compares as MasterID.
        for (TPixelLayer* member : group->LinkedLayers()) item.LayerProperties().Push(member);
      } else {
        item.PixelLayerData().Push(victim);
        if (AsText(victim) != nullptr) item.TextLayerData().Push(victim);
      }
      // Deleting a member also alters its group's list, so that list has to be recorded for undo.
      if (victim->Master() != nullptr) item.GroupLayerData().Push(victim->Master());
      item.LayerDeletion().Push(victim);
      // Read before the deletion, because victim may not be used after it.
      const int32_t index = victim->Index();
      Layers().Delete(index, false);
      // Deleting index 4 of 5 layers leaves indexes 0 to 3, so the minimum picks 3; elsewhere the
      // layer that moved into the gap becomes active.
      Layers().SetActiveIndex(std::min(index, Layers().Count() - 1));
    });
  }

  void MoveLayer() {
    Entry("Arrange", [&](THistoryItem& item) {
      // Records the order of all layers, since moving one shifts the indexes of others. The target
      // may equal the old index, which still makes an entry.
      item.LayerArrangement().Push(*Doc);
      Layers().GetLayer(Pick(Layers().Count()))->SetIndex(Pick(Layers().Count()));
    });
  }

  void ChangeProperties() {
    TPixelLayer* layer = AnyLayer([](TPixelLayer*) { return true; });
    Entry("Layer Properties", [&](THistoryItem& item) {
      item.LayerProperties().Push(layer);
      // Neither a group nor a member of one. For other layers case 4 changes nothing, yet the
      // entry stays, so undo is also tried on an entry without a visible change.
      const bool plain = AsGroup(layer) == nullptr && layer->Master() == nullptr;
      switch (Pick(6)) {
        case 0:
          layer->SetOpacity(Pick(101));
          break;
        case 1:
          layer->SetName(QStringLiteral("Renamed %1").arg(Pick(1000)));
          layer->SetLocking({TLayerLock::Position});
          break;
        case 2:
          layer->SetBlendMode(Pick(2) == 0 ? TZTKBlendMode::Multiply : TZTKBlendMode::Screen);
          break;
        case 3: {
          // Moves by -12.5 to 12.375 in steps of an eighth, which a float holds exactly. The same
          // offset goes to opposite edges, so the layer is shifted and not scaled.
          const float dx = float(Pick(200) - 100) / 8, dy = float(Pick(200) - 100) / 8;
          const TFloatRect l = layer->Location();
          layer->SetLocation({l.Left + dx, l.Top + dy, l.Right + dx, l.Bottom + dy});
          break;
        }
        case 4:
          // Showing or hiding a member reaches its group; only plain layers are toggled.
          if (plain) layer->SetVisible(!layer->Visible());
          break;
        default:
          // A group keeps its colour; here too the entry is recorded without a change.
          if (AsGroup(layer) == nullptr) layer->SetColor(TLayerColor::Create(Byte(), 0, 0));
          break;
      }
    });
  }

  void Stroke() {
    // Text layers begin with an empty bitmap, and there is nothing to paint on until EditText()
    // has given them one.
    TPixelLayer* layer = AnyLayer([](TPixelLayer* l) { return HasPixels(l) && !l->Pixel().Empty(); });
    if (layer == nullptr) return;
    Entry("Brush", [&](THistoryItem& item) {
      TZTKBitmap& bitmap = layer->Pixel();
      const TRect area = AnyArea();
      // Three ways to record the same stroke: by layer and area, the whole layer, or a separate
      // set of tiles. They must all undo to identical pixels.
      switch (Pick(3)) {
        case 0:
          item.PixelLayerData().Push(layer, area);
          break;
        case 1:
          item.PixelLayerData().Push(layer);
          break;
        default: {
          // As the painting engine records: only the tiles it is about to paint.
          auto touched = std::make_shared<TZTKTileManager>(bitmap.Width(), bitmap.Height(), bitmap.ColorFormat(),
                                                           TZTKTileSlots::Empty);
          // Takes the bitmap's tiles under area before Paint() below writes to them; afterwards
          // the old content would be lost.
          touched->MapTiles(*bitmap.TileManager(), area.Left, area.Top, area.Right, area.Bottom, false);
          item.PixelLayerData().Push(layer->ID(), touched, TPixelDataItemContent::Pixel, area);
          break;
        }
      }
      Paint(bitmap, area, Byte());
    });
  }

  void LinkOrUnlink() {
    TGroupLayer* group = AsGroup(AnyLayer([](TPixelLayer* l) { return AsGroup(l) != nullptr; }));
    TPixelLayer* layer = AnyLayer([](TPixelLayer* l) { return AsGroup(l) == nullptr && l->Visible(); });
    // Both picks are made before this check, so the random sequence does not depend on which of
    // the two was missing.
    if (group == nullptr || layer == nullptr) return;
    Entry("Group", [&](THistoryItem& item) {
      item.LayerProperties().Push(layer);
      item.GroupLayerData().Push(group);
      // A layer that leaves another group changes that group's list as well, so up to two groups
      // are recorded. The check against group avoids pushing the same one twice.
      if (layer->Master() != nullptr && layer->Master() != group) item.GroupLayerData().Push(layer->Master());
      // A layer already in the chosen group is taken out; any other is linked, moving over from
      // its old group if it had one.
      if (layer->Master() == group)
        group->UnlinkLayer(layer);
      else
        group->LinkLayer(layer, Pick(2) == 0);
    });
  }

  void ExpandOrCollapse() {
    TGroupLayer* group = AsGroup(AnyLayer([](TPixelLayer* l) { return AsGroup(l) != nullptr; }));
    if (group == nullptr) return;
    Entry("Collapse", [&](THistoryItem& item) {
      // The expanded state belongs to the group record, not to the layer properties. After
      // collapsing, Entry() may move the active layer from a member to this group.
      item.GroupLayerData().Push(group);
      group->SetExpanded(!group->Expanded());
    });
  }

  void EditText() {
    TTextLayer* text = AsText(AnyLayer([](TPixelLayer* l) { return AsText(l) != nullptr; }));
    if (text == nullptr) return;
    Entry("Type", [&](THistoryItem& item) {
      item.TextLayerData().Push(text);
      item.PixelLayerData().Push(text);  // whole: rendering may size the bitmap
      // Changes the list in place through a reference, so the text record has to be pushed first.
      text->TextData().append(QStringLiteral("line %1").arg(Pick(100)));
      text->SetFontSize(8 + Pick(40));
      text->SetDisplacement(Pick(5));
      // Stands for the rendered text.
      if (text->Pixel().Empty()) text->Pixel().SetSize(Width, Height, TZTKColorFormat::RGBA8);
      Paint(text->Pixel(), AnyArea(), Byte());
    });
  }

  void Rasterize() {
    TTextLayer* text = AsText(AnyLayer([](TPixelLayer* l) { return AsText(l) != nullptr; }));
    if (text == nullptr) return;
    Entry("Rasterize", [&](THistoryItem& item) {
      // No pixel record is pushed, yet Capture() compares the pixels, so undo has to be exact from
      // the properties and the text alone.
      item.LayerProperties().Push(text);
      item.TextLayerData().Push(text);
      // The object remains a TTextLayer, but AsText() no longer accepts it, so later text edits
      // pass it over.
      text->ConvertTo(TLayerStyle::Pixel);
    });
  }

  void ChangeSelection() {
    const TRect area = AnyArea();
    // Without a selection the only possible change is to make one; the other three need a mask
    // that exists.
    if (!Selection().IsPresent()) {
      Entry("Select", [&](THistoryItem& item) {
        // The value runs from 1 to 32768, so the mask is never filled with zero.
        Selection().CreateMask(area, TColorGray16(1 + Pick(32768)));
        // Describes the new selection, so it follows CreateMask(), unlike the records below, which
        // hold the old state.
        item.SelectionCreation().Push(*Doc);
      });
      return;
    }
    switch (Pick(3)) {
      case 0:
        Entry("Reselect", [&](THistoryItem& item) {
          // The selection exists before and after, so only its data is recorded, without a
          // creation or deletion.
          item.SelectionData().Push(*Doc);
          Selection().CreateMask(area, TColorGray16(1 + Pick(32768)));
        });
        break;
      case 1:
        Entry("Deselect", [&](THistoryItem& item) {
          // Undo needs both: the deletion to make the selection exist again and the data to fill
          // its mask and location.
          item.SelectionDeletion().Push(*Doc);
          item.SelectionData().Push(*Doc);
          Selection().ReleaseMask();
        });
        break;
      default:
        Entry("Move Selection", [&](THistoryItem& item) {
          // Only the location changes, so the mask is left out of the record; Capture() still
          // checks that the mask stays the same.
          item.SelectionData().Push(*Doc, {THistoryItemSelectionDataContent::Location});
          const TFloatRect l = Selection().Location();
          // Quarter steps from -5 to 4.75, exact in a float.
          const float dx = float(Pick(40) - 20) / 4, dy = float(Pick(40) - 20) / 4;
          Selection().SetLocation({l.Left + dx, l.Top + dy, l.Right + dx, l.Bottom + dy});
        });
        break;
    }
  }

  void ChangeResolution() {
    Entry("Resolution", [&](THistoryItem& item) {
      item.DocumentSnapshot().Push(*Doc);
      // Switches between 72 and 300, so a resolution entry always changes the value. The failure
      // test depends on that.
      Doc->SetDpi(Doc->Dpi() == 300 ? 72 : 300);
    });
  }

  TDocState Capture() {
    TDocState state;
    state.Dpi = Doc->Dpi();
    for (int32_t i = 0; i < Layers().Count(); ++i) {
      TPixelLayer* layer = Layers().GetLayer(i);
      TLayerState l;
      l.ID = layer->ID();
      // Tests the class without the style, so a rasterized text layer still counts as a text
      // object and undo has to bring back the right class as well as the style.
      l.TextObject = dynamic_cast<TTextLayer*>(layer) != nullptr;
      l.Style = layer->Style();
      l.Name = layer->Name();
      l.Locking = layer->Locking();
      l.Color = layer->Color();
      l.Visible = layer->Visible();
      l.MasterID = layer->Master() != nullptr ? layer->Master()->ID() : -1;
      l.Options = layer->Options();
      l.BlendMode = layer->BlendMode();
      l.Opacity = layer->Opacity();
      l.Location = layer->Location();
      // A group fills its own fields and leaves the pixel fields at their defaults; other layers
      // do the reverse.
      if (TGroupLayer* group = AsGroup(layer)) {
        l.GroupObject = true;
        l.Expanded = group->Expanded();
        for (const TPixelLayer* member : group->LinkedLayers()) l.Members.push_back(member->ID());
      } else {
        l.FillColor = layer->Pixel().FillColor();
        l.PixelWidth = layer->Pixel().Width();
        l.PixelHeight = layer->Pixel().Height();
        l.Pixels = Pixels(layer->Pixel());
      }
      // Uses the plain cast and not AsText(), so the text fields are compared for rasterized
      // layers too.
      if (const auto* text = dynamic_cast<TTextLayer*>(layer)) {
        l.FontName = text->FontName();
        l.FontSize = text->FontSize();
        l.Text = text->TextData();
        l.Displacement = text->Displacement();
      }
      state.Layers.push_back(std::move(l));
    }
    state.ActiveID = Layers().Active() != nullptr ? Layers().Active()->ID() : -1;
    state.Selected = Selection().IsPresent();
    // Without a selection, the location and mask keep their defaults and so compare equal between
    // two such states.
    if (state.Selected) {
      state.SelectionLocation = Selection().Location();
      state.Mask = Pixels(Selection().Mask());
    }
    return state;
  }

  // Records the seeded sequence, keeping the state after every entry.
  void Record(int32_t steps) {
    // The state before the first change belongs to history entry 0.
    FStates.push_back(Capture());
    for (int32_t step = 0; step < steps; ++step) {
      const int32_t before = History().EntryCount();
      // Resolution changes come at fixed steps, 7, 27, 47 and so on, so a run of 50 is sure to
      // hold some, whatever the random picks are.
      if (step % 20 == 7) {
        ChangeResolution();
      } else {
        switch (Pick(10)) {
          case 0: NewLayer(); break;
          case 1: DeleteLayer(); break;
          case 2: MoveLayer(); break;
          case 3: ChangeProperties(); break;
          case 4: LinkOrUnlink(); break;
          case 5: ExpandOrCollapse(); break;
          case 6: EditText(); break;
          case 7: Rasterize(); break;
          case 8: ChangeSelection(); break;
          default: Stroke(); break;
        }
      }
      // A step that found nothing suitable adds no entry and must add no state, or the indexes
      // would drift apart.
      if (History().EntryCount() != before) FStates.push_back(Capture());
    }
    // From here on FStates[i] is the state at entry i. This would also fail if the history had
    // dropped old entries.
    ASSERT_EQ(int32_t(FStates.size()), History().EntryCount());
  }

  void ExpectState(int32_t index) {
    const TDocState now = Capture();
    // The caption shown is that of the entry leading to index; index 0 has none and shows the
    // first one instead.
    EXPECT_TRUE(now == FStates[size_t(index)])
        << "at " << index << " (" << FCaptions[size_t(std::max(index - 1, 0))] << "): "
        << Difference(FStates[size_t(index)], now);
  }

  // The seed fixes the whole sequence. Adding, removing or reordering a pick changes all the steps
  // after it.
  std::mt19937 FRandom{20261214};
  std::vector<TDocState> FStates;
  std::vector<std::string> FCaptions;
};

TEST_F(HistorySequenceTest, SeededChangesUndoToEveryIndexAndRedoExactly) {
  Record(90);
  const int32_t newest = History().EntryCount() - 1;
  // Some of the 90 steps may record nothing; this makes sure that enough of them did.
  ASSERT_GT(newest, 60);
  THistoryItemRestoreOptions options;
  for (int32_t index = newest - 1; index >= 0; --index) {
    ASSERT_TRUE(History().StepBack(options));
    ASSERT_EQ(History().EntryIndex(), index);
    ExpectState(index);
    // Stops at the first wrong state, since the states after it would be built on it and only
    // repeat the failure.
    if (HasFailure()) return;
  }
  // The whole redo in one call from entry 0, unlike the single steps back above.
  ASSERT_TRUE(History().Step(newest, options));
  ExpectState(newest);
  // Jumps of random length in both directions, on a history that has already been fully undone and
  // redone.
  for (int jump = 0; jump < 24 && !HasFailure(); ++jump) {
    const int32_t target = Pick(newest + 1);
    if (target == History().EntryIndex()) continue;
    ASSERT_TRUE(History().Step(target, options));
    ExpectState(target);
  }
}

// A restore that fails partway, in either direction, leaves a history that still reaches
// every state exactly.
TEST_F(HistorySequenceTest, AFailingRestoreLeavesTheHistoryConsistent) {
  Record(50);
  const int32_t newest = History().EntryCount() - 1;
  // Searches downwards for the newest entry with a document snapshot, the first one an undo from
  // the end will meet.
  int32_t failing = newest;
  while (failing > 0 && !History().Entries(failing)->HistoryItem()->HasData(THistoryItemData::DocumentSnapshot))
    --failing;
  ASSERT_GT(failing, 0);
  // Makes sure that restoring this entry changes the resolution, which is what sets off the
  // failing hook.
  ASSERT_NE(FStates[size_t(failing)].Dpi, FStates[size_t(failing - 1)].Dpi);

  THistoryItemRestoreOptions options;
  Doc->Data().OnAdjust = [](TZTKDocument&) { throw EVelmiraError("Injected failure"); };
  EXPECT_THROW(History().Step(0, options), EVelmiraError);
  // The entries above were undone and stay undone. The one that failed still counts as applied, so
  // the index stops on it and not below it.
  EXPECT_EQ(History().EntryIndex(), failing);
  // A failed restore must not remove entries either.
  EXPECT_EQ(History().EntryCount(), newest + 1);
  Doc->Data().OnAdjust = nullptr;
  // With the hook gone, the same undo continues from where it stopped, and the state has to be
  // exact despite the interrupted attempt.
  ASSERT_TRUE(History().Step(0, options));
  ExpectState(0);

  Doc->Data().OnAdjust = [](TZTKDocument&) { throw EVelmiraError("Injected failure"); };
  EXPECT_THROW(History().Step(newest, options), EVelmiraError);
  // A failed redo keeps no partial progress: the index is still where the call began, even if
  // entries came before the one that failed.
  EXPECT_EQ(History().EntryIndex(), 0);
  Doc->Data().OnAdjust = nullptr;
  ASSERT_TRUE(History().Step(newest, options));
  ExpectState(newest);
  // Ends just below the entry that failed, so its undo is checked once more after a complete redo.
  ASSERT_TRUE(History().Step(failing - 1, options));
  ExpectState(failing - 1);
}

}  // namespace
