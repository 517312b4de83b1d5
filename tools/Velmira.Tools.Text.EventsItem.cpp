/*
 * Gives a recorded text change its default values, its list of named properties and its
 * registration with the events factory. The property list ties each name to the member that holds
 * its value, so an item can be handled through TEventsPropertyList without naming its fields.
 * Position and colour are held as byte arrays made by TEventsPoint and TEventsColorRGB8; the other
 * fields are plain values.
 */
#include "tools/Velmira.Tools.Text.EventsItem.h"

#include "document/fonts/Core.FontEngine.DefaultFontName.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

namespace {

// Every ordinal a byte holds: a damaged value reaches the executor, which refuses it.
constexpr uint32_t TextEventsEnumRange = 256;

}  // namespace

// The position, font and colour have no initialiser in the class and get their first value here,
// by way of the constructor. The remaining fields are set again too, so that an item already
// filled returns to the state of a new one.
void TTextToolEventsItem::SetDefaults() {
  FLayerIndex = -1;
  FMode = TTextToolMode::Create;
  FPos = TEventsPoint::Create(TPoint{0, 0});
  FFont = DefaultFontName();
  FStyle = TLayerFontStyle::Regular;
  FSize = 8;
  // Off here, whereas TTextToolSettings::Reset turns anti-aliasing on.
  FAntiAlias = false;
  FColor = TEventsColorRGB8::Create(TColorRGB8{0, 0, 0});
  FStrikeout = false;
  FUnderline = false;
  FKerning = false;
  FAllCaps = false;
  FTracking = 0;
  FLeading = 100;
  FAlignment = TLayerTextAlignment::Left;
  FText.clear();
  FMergeUndo = false;
}

const TEventsPropertyList& TTextToolEventsItem::Properties() const {
  using I = TTextToolEventsItem;
  // Built at the first call and shared by all items, which works because it holds pointers to
  // members and no values. A new field needs an entry here as well as a default in SetDefaults.
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>()
                                                    .Integer("LayerIndex", &I::FLayerIndex)
                                                    .Enumeration("Mode", &I::FMode, TextEventsEnumRange)
                                                    .DynArray("Pos", &I::FPos)
                                                    .UnicodeString("Font", &I::FFont)
                                                    .Enumeration("Style", &I::FStyle, TextEventsEnumRange)
                                                    .Integer("Size", &I::FSize)
                                                    .Boolean("AntiAlias", &I::FAntiAlias)
                                                    .DynArray("Color", &I::FColor)
                                                    .Boolean("Strikeout", &I::FStrikeout)
                                                    .Boolean("Underline", &I::FUnderline)
                                                    .Boolean("Kerning", &I::FKerning)
                                                    .Boolean("AllCaps", &I::FAllCaps)
                                                    .Integer("Tracking", &I::FTracking)
                                                    .Integer("Leading", &I::FLeading)
                                                    .Enumeration("Alignment", &I::FAlignment, TextEventsEnumRange)
                                                    .UnicodeString("Text", &I::FText)
                                                    .Boolean("MergeUndo", &I::FMergeUndo);
  return properties;
}

void RegisterTextToolEventsItem() { RegisterEventsItem<TTextToolEventsItem>(ToolEventsKey(TToolEventsID::Text)); }
