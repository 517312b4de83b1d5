/*
 * Keeps the state of pixel, text and group layers and reports their changes. Setters pass the
 * layer's ID and the affected area through RecordChange to the document's change record. A text
 * layer renders its lines into its own pixel bitmap through a temporary TLayerTextRenderer. A
 * group points to its members without owning them: FLinkedLayers and each member's FMaster are two
 * sides of one link and must change together, and the member list starts with the layer nearest
 * below the group.
 */
#include "document/Core.Layer.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.DocumentData.Changes.h"
#include "document/Core.History.Item.h"
#include "document/Core.Layer.TextRenderer.h"
#include "document/fonts/Core.FontEngine.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A coordinate read from a file may hold anything: limit it before converting.
int32_t ToCoordinate(double value) {
  // NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  // A double holds both limits exactly; as a float the upper one would round to 2147483648, which
  // no longer fits the integer.
  constexpr double low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(value, low, high));
}

// Removes characters up to the space at both ends, as names and text lines are trimmed.
QString TrimLine(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= 32) ++first;
  while (last > first && text[last - 1].unicode() <= 32) --last;
  return text.mid(first, last - first);
}

// The first count UTF-16 units of text, one fewer when the cut would split a surrogate pair.
QString LeftCodePoints(const QString& text, qsizetype count) {
  if (text.size() <= count) return text;
  // With a count of 25 and a pair in units 24 and 25, counted from 0, the cut falls inside the
  // pair and 24 units remain.
  if (count > 0 && text[count - 1].isHighSurrogate() && text[count].isLowSurrogate()) --count;
  return text.left(count);
}

constexpr qsizetype NameLength = 25;

}  // namespace

// Packs the colour as opaque ARGB: red 255, green 128 and blue 0 give 0xFFFF8000. An invalid
// colour gives 0, which no valid one can, as its alpha is always 255.
uint32_t TLayerColor::ToAlphaColor() const {
  if (!Valid) return 0;
  return 0xFF000000u | uint32_t(R) << 16 | uint32_t(G) << 8 | uint32_t(B);
}

// ============================================================================================
// TPixelLayer
// ============================================================================================

TPixelLayer::TPixelLayer(int32_t id) : FID(id) {}

TPixelLayer::~TPixelLayer() {
  // Without this the group would keep a pointer to a destroyed layer.
  if (FMaster != nullptr) FMaster->UnlinkLayer(this);
}

void TPixelLayer::RecordChange(TDocumentChange kind, const TRect& area) const {
  // A layer with no change record to report to, as before it joins a document, changes without a
  // trace.
  if (TDocumentDataChanges* changes = DocumentChangesOf(*this)) changes->RecordLayer(kind, FID, area);
}

TRect TPixelLayer::ShownBounds() const {
  return Visible() ? Bounds() : TRect{};
}

void TPixelLayer::SetVisible(bool value) {
  // This return also ends the recursion between a member and its group, whose setters call each
  // other.
  if (value == Visible()) return;
  TZTKUpdateBracket update(*this);
  TZTKBitmapLayer::SetVisible(value);
  // The full bounds are reported and not ShownBounds, which is empty once the layer is hidden,
  // although the image must then be redrawn where it was.
  RecordChange(TDocumentChange::LayerProperties, Bounds());
  if (value && FOptions.Contains(TLayerOption::Grouped) && FMaster != nullptr) FMaster->SetVisible(true);
}

void TPixelLayer::SetIndex(int32_t value) {
  // The index is read before and after, because the base class decides where the layer ends up; a
  // request without effect records nothing.
  const int32_t before = Index();
  TZTKBitmapLayer::SetIndex(value);
  if (Index() != before) RecordChange(TDocumentChange::LayerMoved, ShownBounds());
}

void TPixelLayer::SetLocation(const TFloatRect& value) {
  // The old bounds are saved first, so that the report covers the place the layer leaves as well
  // as the one it enters.
  const TRect before = Bounds();
  const TFloatRect old = Location();
  TZTKBitmapLayer::SetLocation(value);
  if (Location() == old) return;
  // A layer without pixels, as a new one is, changes nothing on the image where it goes.
  const bool shows = Visible() && !Pixel().Empty();
  RecordChange(TDocumentChange::LayerPixels, shows ? UnionArea(before, Bounds()) : TRect{});
}

void TPixelLayer::RecordDeletion() const { RecordChange(TDocumentChange::LayerDeleted, ShownBounds()); }

void TPixelLayer::PixelsChanged(const TRect& area) {
  // A hidden layer still records that its pixels changed, but with an empty area, since the image
  // stays the same.
  RecordChange(TDocumentChange::LayerPixels, Visible() ? area : TRect{});
}

template <class T>
void TPixelLayer::SetProperty(T& field, const T& value) {
  // Equal values return early, so that assigning the same name or options again leaves no record.
  // The setters using this give no area, unlike opacity and blend mode, which alter the image.
  if (value == field) return;
  field = value;
  RecordChange(TDocumentChange::LayerProperties);
}

void TPixelLayer::SetName(const QString& value) { SetProperty(FName, value); }
void TPixelLayer::SetLocking(TLayerLocking value) { SetProperty(FLocking, value); }
void TPixelLayer::SetColor(TLayerColor value) { SetProperty(FColor, value); }
void TPixelLayer::SetOptions(TLayerOptions value) { SetProperty(FOptions, value); }
void TPixelLayer::SetStyle(TLayerStyle value) { SetProperty(FStyle, value); }

// No flag marks the background: a pixel layer counts as one while its format has no alpha channel,
// so changing the bitmap's format changes the answer.
bool TPixelLayer::IsBackground() const {
  const TZTKColorFormat format = Pixel().ColorFormat();
  return FStyle == TLayerStyle::Pixel && (format == TZTKColorFormat::RGB8 || format == TZTKColorFormat::RGB16);
}

bool TPixelLayer::IsExtendable() const {
  if (IsBackground()) return false;
  const TZTKDocument* document = LayerCollection() != nullptr ? LayerCollection()->Document() : nullptr;
  if (document == nullptr) return true;
  const TFloatRect& location = Location();
  // Only a layer that covers the canvas exactly is refused: in a document of 100 x 80, one of that
  // size at (0, 0) is not extendable, but at (5, 0) it is.
  return location.Left != 0 || location.Top != 0 || Pixel().Width() != document->Width() ||
         Pixel().Height() != document->Height();
}

void TPixelLayer::SetOpacity(int32_t value) {
  if (value == FOpacity) return;
  // The field keeps the percentage and the bitmap the byte derived from it, so both are set here
  // together: 130 is stored as 100, which gives a master alpha of 255.
  FOpacity = static_cast<uint8_t>(std::clamp(value, 0, 100));
  // 2.55 is not exact in binary: 50 % gives 127 and 30 % gives 76, as stored documents expect.
  Pixel().SetMasterAlpha(static_cast<uint8_t>(std::nearbyint(FOpacity * 2.55)));
  RecordChange(TDocumentChange::LayerProperties, ShownBounds());
}

TZTKBlendMode TPixelLayer::BlendMode() const {
  return Pixel().BlendMode();
}

void TPixelLayer::SetBlendMode(TZTKBlendMode value) {
  if (Pixel().BlendMode() == value) return;
  Pixel().SetBlendMode(value);
  RecordChange(TDocumentChange::LayerProperties, ShownBounds());
}

// Rounds outward so that partly covered pixels are included: a layer from 10.2 to 20.5 has bounds
// from 10 to 21.
TRect TPixelLayer::Bounds() const {
  const TFloatRect& location = Location();
  return {ToCoordinate(std::floor(location.Left)), ToCoordinate(std::floor(location.Top)),
          ToCoordinate(std::ceil(location.Right)), ToCoordinate(std::ceil(location.Bottom))};
}

bool TPixelLayer::IsTransparencyLocked() const {
  // The lock applies only to formats with alpha; an RGB layer answers false whatever its lock
  // options say.
  const TZTKColorFormat format = Pixel().ColorFormat();
  return (format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16) &&
         (FLocking.Contains(TLayerLock::Transparency) || FLocking.Contains(TLayerLock::All));
}

// ============================================================================================
// TTextLayer
// ============================================================================================

TTextLayer::TTextLayer(int32_t id) : TPixelLayer(id) {
  SetStyle(TLayerStyle::Text);
  SetTextDefaults();
}

void TTextLayer::SetTextDefaults() {
  FFontName = DefaultFontName();
  FFontSize = 8;
  FFontStyle = TLayerFontStyle::Regular;
  FFontOptions = {TLayerFontOption::AntiAlias};
  FFontColor = {0, 0, 0};
  FFontLeading = 100;
  FFontTracking = 0;
  FTextData.clear();
  FTextAlignment = TLayerTextAlignment::Left;
  FDisplacement = 0;
}

bool TTextLayer::IsExtendable() const {
  return Style() != TLayerStyle::Text && TPixelLayer::IsExtendable();
}

bool TTextLayer::IsTransparencyLocked() const {
  // While the style is Text the answer is true regardless of the lock options; after conversion to
  // Pixel the ordinary rule applies.
  return Style() == TLayerStyle::Text || TPixelLayer::IsTransparencyLocked();
}

void TTextLayer::UpdateText() {
  if (Style() != TLayerStyle::Text) throw EInvalidOperation("Layer must be text to update text");
  TFontEngine* engine = TFontEngine::Instance();
  if (engine == nullptr) throw EInvalidOperation("Font engine must be initialized to update text");
  TLayerTextRenderer renderer(*engine, this);
  // Rendering may move and resize the layer, so the old bounds are kept for the area to redraw.
  const TRect before = Bounds();
  renderer.RenderText();
  PixelsChanged(UnionArea(before, Bounds()));
  // Reached only when rendering raised nothing, so a failed update leaves the warning in place.
  TLayerOptions options = Options();
  options.Exclude(TLayerOption::Warning);
  SetOptions(options);
}

// Builds the name from the text: the lines "Hello" and "World" give "Hello World". Text with
// nothing but blanks keeps the present name.
void TTextLayer::UpdateName() {
  if (TextLinesEmpty(FTextData)) return;
  QString text;
  for (const QString& line : FTextData) {
    text += TrimLine(line) + QLatin1Char(' ');
    // Later lines could not reach the name any more, so long texts are not joined in full.
    if (text.size() >= NameLength) break;
  }
  // Cut between code points, so that an emoji at the cut does not leave half a pair.
  SetName(TrimLine(LeftCodePoints(TrimLine(text), NameLength)));
}

bool TTextLayer::ConvertTo(TLayerStyle newStyle) {
  // A group must be a TGroupLayer object, which this one cannot become by a change of style.
  if (newStyle == Style() || newStyle == TLayerStyle::Group) return false;
  // Clears the lines and font settings but not the bitmap, so the text last rendered remains as
  // ordinary pixels.
  SetTextDefaults();
  SetStyle(newStyle);
  return true;
}

void SplitTextLines(QStringList& lines, const QString& text) {
  QString normal = text;
  // Pairs are replaced before single returns; otherwise "\r\n" would become two breaks and add an
  // empty line. Empty text gives one empty line, not an empty list.
  normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  lines = normal.split(QLatin1Char('\n'));
}

QString JoinTextLines(const QStringList& lines) {
  // SplitTextLines reads the result back to the same lines, except that an empty list returns as
  // one empty line.
  return lines.join(QLatin1String("\r\n"));
}

void AssignTextLines(QStringList& lines, const QStringList& source) {
  lines = source;
}

bool TextLinesEmpty(const QStringList& lines) {
  // True for a list without lines as well as for one with only blank lines.
  return std::all_of(lines.begin(), lines.end(), [](const QString& line) { return TrimLine(line).isEmpty(); });
}

// ============================================================================================
// TGroupLayer
// ============================================================================================

TGroupLayer::TGroupLayer(int32_t id) : TPixelLayer(id) {
  SetStyle(TLayerStyle::Group);
}

// The members live on without a group. Each call removes the last entry, so the loop ends, and no
// member is left pointing to the destroyed group.
TGroupLayer::~TGroupLayer() {
  while (!FLinkedLayers.empty()) UnlinkLayer(FLinkedLayers.back());
}

void TGroupLayer::SetVisible(bool value) {
  if (value == Visible()) return;
  TZTKUpdateBracket update(*this);
  // Set before the members are visited, so that a member calling back finds the group already in
  // the new state.
  TZTKBitmapLayer::SetVisible(value);
  RecordChange(TDocumentChange::LayerProperties);
  // A member's own setter may reach back to this group: walk a copy.
  const std::vector<TPixelLayer*> members = FLinkedLayers;
  for (TPixelLayer* member : members) {
    if (value) {
      // Showing the group restores what each member was before: one hidden by itself earlier stays
      // hidden. A member without an entry is shown.
      const auto remembered = FLinkedVisibility.find(member->ID());
      member->SetVisible(remembered == FLinkedVisibility.end() || remembered->second);
    } else {
      // Remembered before the member is hidden; afterwards its own state would be lost.
      FLinkedVisibility[member->ID()] = member->Visible();
      member->SetVisible(false);
    }
  }
}

// A group has no pixels or place of its own, so setting its location, opacity or blend mode does
// nothing; its bounds come from the members.
void TGroupLayer::SetLocation(const TFloatRect&) {}

bool TGroupLayer::IsBackground() const {
  return false;
}

bool TGroupLayer::IsExtendable() const {
  return false;
}

void TGroupLayer::SetOpacity(int32_t) {}

TZTKBlendMode TGroupLayer::BlendMode() const {
  return TZTKBlendMode::Blend;
}

void TGroupLayer::SetBlendMode(TZTKBlendMode) {}

TRect TGroupLayer::Bounds() const {
  TRect result;
  bool any = false;
  for (const TPixelLayer* member : FLinkedLayers) {
    const TRect bounds = member->Bounds();
    // An empty member covers nothing, but its position would stretch the union.
    if (bounds.IsEmpty()) continue;
    // The first member with an area starts the union, so spans of 50 to 60 and 80 to 90 give 50 to
    // 90. Hidden members count too.
    if (!any) {
      result = bounds;
      any = true;
      continue;
    }
    result = {std::min(result.Left, bounds.Left), std::min(result.Top, bounds.Top),
              std::max(result.Right, bounds.Right), std::max(result.Bottom, bounds.Bottom)};
  }
  return result;
}

bool TGroupLayer::IsTransparencyLocked() const {
  return true;
}

void TGroupLayer::SetExpanded(bool value) {
  if (value == FExpanded) return;
  FExpanded = value;
  RecordChange(TDocumentChange::LayerProperties);
  // The members' options are written directly instead of through SetOptions, so folding a group
  // records one change and not one for each member.
  for (TPixelLayer* member : FLinkedLayers) {
    if (value)
      member->FOptions.Include(TLayerOption::Expanded);
    else
      member->FOptions.Exclude(TLayerOption::Expanded);
  }
}

int32_t TGroupLayer::LowIndex() const {
  // Starting from the group's own index makes this the answer for a group without members.
  int32_t low = Index();
  for (const TPixelLayer* member : FLinkedLayers) low = std::min(low, member->Index());
  return low;
}

bool TGroupLayer::GetLinkedLayerVisibility(const TPixelLayer* layer) const {
  if (layer == nullptr) return false;
  const auto remembered = FLinkedVisibility.find(layer->ID());
  return remembered != FLinkedVisibility.end() ? remembered->second : layer->Visible();
}

void TGroupLayer::LinkLayer(TPixelLayer* layer, bool customIndex) {
  if (layer == nullptr || layer == this) return;
  // A layer has one master at most, so the old link ends first. A layer already in this group is
  // taken out too and then appended again, which avoids a double entry.
  if (layer->FMaster != nullptr) layer->FMaster->UnlinkLayer(layer);
  layer->FOptions.Include(TLayerOption::Grouped);
  if (FExpanded)
    layer->FOptions.Include(TLayerOption::Expanded);
  else
    layer->FOptions.Exclude(TLayerOption::Expanded);
  layer->FMaster = this;
  FLinkedLayers.push_back(layer);
  layer->RecordChange(TDocumentChange::LayerMoved, layer->ShownBounds());
  // A group with a valid colour passes it on to the layers that join; otherwise the layer keeps
  // its own.
  if (Color().Valid) layer->SetColor(Color());
  // Stored before the layer is hidden on the next line, so a visible layer that joins a hidden
  // group appears again when the group is shown.
  FLinkedVisibility[layer->ID()] = layer->Visible();
  if (!Visible()) layer->SetVisible(false);
  // Without customIndex the layer stays last in the list, as the member farthest from the group.
  if (customIndex) UpdateLinkedLayerIndex(layer);
}

void TGroupLayer::UnlinkLayer(TPixelLayer* layer) {
  if (layer == nullptr) return;
  const auto entry = std::find(FLinkedLayers.begin(), FLinkedLayers.end(), layer);
  // A layer of another group keeps its membership there: clearing its master here would
  // leave that group holding a layer that no longer knows it.
  if (entry == FLinkedLayers.end()) return;
  FLinkedLayers.erase(entry);
  FLinkedVisibility.erase(layer->ID());
  LeaveGroup(*layer);
}

void TGroupLayer::UnlinkAll() {
  // LeaveGroup does not touch the list being walked, whereas UnlinkLayer would erase from it in
  // the middle of the loop.
  for (TPixelLayer* member : FLinkedLayers) LeaveGroup(*member);
  FLinkedVisibility.clear();
  FLinkedLayers.clear();
}

// Ends only the member's side of the link; the caller removes it from the list and the remembered
// visibility. The layer keeps its current visibility, so one hidden with its group stays hidden.
void TGroupLayer::LeaveGroup(TPixelLayer& layer) {
  layer.FMaster = nullptr;
  layer.FOptions.Exclude(TLayerOption::Grouped);
  layer.FOptions.Exclude(TLayerOption::Expanded);
  layer.RecordChange(TDocumentChange::LayerMoved, layer.ShownBounds());
}

// Puts the member at the list position that matches its distance below the group: with the group
// at 8, a layer at 6 belongs at 8 - 6 - 1 = 1, the second place.
void TGroupLayer::UpdateLinkedLayerIndex(TPixelLayer* layer) {
  const auto entry = std::find(FLinkedLayers.begin(), FLinkedLayers.end(), layer);
  if (entry == FLinkedLayers.end()) return;
  const int64_t from = entry - FLinkedLayers.begin();
  // Layers outside the group may lie in between: the list has no place beyond its end.
  const int64_t to = std::min<int64_t>(int64_t(Index()) - layer->Index() - 1, int64_t(FLinkedLayers.size()) - 1);
  // A negative position means the layer lies above the group, where the list has no place for it,
  // so its entry stays where it was.
  if (to < 0 || to == from) return;
  // The erase shortens the list by one, and the position is at most the old size less one, so the
  // insertion is at the end at the latest.
  FLinkedLayers.erase(entry);
  FLinkedLayers.insert(FLinkedLayers.begin() + to, layer);
}
