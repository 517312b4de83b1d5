/*
 * Converts between a text layer and its recorded event item, one function for each direction. The
 * two must stay in step: a setting written by the first and not read by the second is lost on
 * replay. Position, layer index, mode and the merge flag are stored here but left to the replaying
 * code to apply.
 */
#include "tools/Velmira.Tools.Text.EventsItem.Helper.h"

#include "files/events/Core.Events.Types.h"

std::shared_ptr<TTextToolEventsItem> TextToolEventsItemFromLayer(const TTextLayer& layer, int32_t layerIndex,
                                                                 TTextToolMode mode, bool mergeUndo) {
  auto item = std::make_shared<TTextToolEventsItem>();
  item->FLayerIndex = layerIndex;
  item->FMode = mode;
  const TRect bounds = layer.Bounds();
  item->FPos = TEventsPoint::Create(TPoint{bounds.Left, bounds.Top});
  item->FFont = layer.FontName();
  item->FStyle = layer.FontStyle();
  item->FSize = uint16_t(layer.FontSize());
  // Keeps the sign within 16 bits: a tracking of -20 passes through 65516 and comes back as -20.
  item->FTracking = int16_t(uint16_t(layer.FontTracking()));
  item->FLeading = uint16_t(layer.FontLeading());
  const TLayerFontOptions options = layer.FontOptions();
  item->FAntiAlias = options.Contains(TLayerFontOption::AntiAlias);
  item->FStrikeout = options.Contains(TLayerFontOption::StrikeOut);
  item->FUnderline = options.Contains(TLayerFontOption::Underline);
  item->FKerning = options.Contains(TLayerFontOption::Kerning);
  item->FAllCaps = options.Contains(TLayerFontOption::AllCaps);
  item->FColor = TEventsColorRGB8::Create(layer.FontColor());
  item->FAlignment = layer.TextAlignment();
  // The lines are stored as one string, which SplitTextLines divides again on replay.
  item->FText = JoinTextLines(layer.TextData());
  item->FMergeUndo = mergeUndo;
  return item;
}

// Changes settings and text but does not render; the caller does that afterwards.
void ApplyTextToolEventsItem(const TTextToolEventsItem& item, TTextLayer& layer) {
  layer.SetFontName(item.FFont);
  layer.SetFontStyle(item.FStyle);
  layer.SetFontSize(item.FSize);
  layer.SetFontColor(TEventsColorRGB8::ToColorRGB8(item.FColor));
  layer.SetFontTracking(item.FTracking);
  layer.SetFontLeading(item.FLeading);
  layer.SetTextAlignment(item.FAlignment);
  // Starts from an empty set, so an option whose flag is false in the item is absent from the set
  // given to the layer, whatever the layer had before.
  TLayerFontOptions options;
  if (item.FAntiAlias)
    options.Include(TLayerFontOption::AntiAlias);
  if (item.FStrikeout)
    options.Include(TLayerFontOption::StrikeOut);
  if (item.FUnderline)
    options.Include(TLayerFontOption::Underline);
  if (item.FAllCaps)
    options.Include(TLayerFontOption::AllCaps);
  if (item.FKerning)
    options.Include(TLayerFontOption::Kerning);
  layer.SetFontOptions(options);
  SplitTextLines(layer.TextData(), item.FText);
}
