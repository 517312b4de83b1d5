/*
 * The recorded form of one painting stroke: colours, preset identities, mirror, brush settings and
 * input points. The constructor captures the settings, Update adds the points, and the executor
 * reads both back through the getters. Apart from the mirror mode, values are held as byte arrays,
 * encoded on the way in and decoded on each read.
 */
#include "tools/Velmira.Tools.Painting.EventsItem.h"

#include "tools/Velmira.Tools.Painting.Events.Types.h"

TPaintingToolEventsItem::TPaintingToolEventsItem(const TPaintCorePaintSettings& paintSettings, const QUuid& captured,
                                                 const QUuid& colorSet, const QUuid& gradient, const QUuid& paper,
                                                 const QUuid& imageStamp) {
  // Comes first, since it would overwrite the values assigned below.
  SetDefaults();
  FForegroundColor = TEventsColorRGB8::Create(paintSettings.ForegroundColor);
  FBackgroundColor = TEventsColorRGB8::Create(paintSettings.BackgroundColor);
  FMirrorMode = paintSettings.MirrorMode;
  FMirrorCenter = TEventsPoint::Create(paintSettings.MirrorCenter);
  FBrushSettings = TEventsBrushSettings::Create(paintSettings.BrushSettings);
  FCapturedPreset = TEventsGUID::Create(captured);
  FColorSetPreset = TEventsGUID::Create(colorSet);
  FGradientPreset = TEventsGUID::Create(gradient);
  FPaperPreset = TEventsGUID::Create(paper);
  FImagestampPreset = TEventsGUID::Create(imageStamp);
}

// Gives every field a well-formed value, so the getters can decode an item that has not been
// filled yet: black on white, null preset identities, no mirror and default brush settings.
void TPaintingToolEventsItem::SetDefaults() {
  FForegroundColor = TEventsColorRGB8::Create({0, 0, 0});
  FBackgroundColor = TEventsColorRGB8::Create({255, 255, 255});
  FCapturedPreset = TEventsGUID::Create(QUuid());
  FColorSetPreset = TEventsGUID::Create(QUuid());
  FGradientPreset = TEventsGUID::Create(QUuid());
  FPaperPreset = TEventsGUID::Create(QUuid());
  FImagestampPreset = TEventsGUID::Create(QUuid());
  FMirrorMode = TPaintCoreMirrorMode::None;
  FMirrorCenter = TEventsPoint::Create({0, 0});
  FBrushSettings = TEventsBrushSettings::Create(TPaintCoreBrushSettings::Default());
  // With no points the item is not playable: the executor refuses a stroke of fewer than two.
  FPoints.clear();
}

const TEventsPropertyList& TPaintingToolEventsItem::Properties() const {
  using T = TPaintingToolEventsItem;
  // Built once and shared by all items, which works because it holds member pointers and not
  // values. The base class's properties come first. A new field needs an entry here as well as a
  // default in SetDefaults.
  static const TEventsPropertyList list = TEventsPropertiesOf<T>(TEventsItem::Properties())
                                              .DynArray("ForegroundColor", &T::FForegroundColor)
                                              .DynArray("BackgroundColor", &T::FBackgroundColor)
                                              .DynArray("CapturedPreset", &T::FCapturedPreset)
                                              .DynArray("ColorSetPreset", &T::FColorSetPreset)
                                              .DynArray("GradientPreset", &T::FGradientPreset)
                                              .DynArray("PaperPreset", &T::FPaperPreset)
                                              .DynArray("ImagestampPreset", &T::FImagestampPreset)
                                              .Enumeration("MirrorMode", &T::FMirrorMode, 4)
                                              .DynArray("MirrorCenter", &T::FMirrorCenter)
                                              .DynArray("BrushSettings", &T::FBrushSettings)
                                              .DynArray("Points", &T::FPoints);
  return list;
}

void TPaintingToolEventsItem::Update(std::span<const TPaintCorePaintInput> points) {
  // Replaces the stored points instead of appending, so the caller passes the whole stroke each
  // time. Three points make 72 bytes; a later call with five leaves 120.
  FPoints = TEventsPaintPointArray::Create(points);
}

TColorRGB8 TPaintingToolEventsItem::ForegroundColor() const { return TEventsColorRGB8::ToColorRGB8(FForegroundColor); }
TColorRGB8 TPaintingToolEventsItem::BackgroundColor() const { return TEventsColorRGB8::ToColorRGB8(FBackgroundColor); }
QUuid TPaintingToolEventsItem::CapturedPreset() const { return TEventsGUID::ToGUID(FCapturedPreset); }
QUuid TPaintingToolEventsItem::ColorSetPreset() const { return TEventsGUID::ToGUID(FColorSetPreset); }
QUuid TPaintingToolEventsItem::GradientPreset() const { return TEventsGUID::ToGUID(FGradientPreset); }
QUuid TPaintingToolEventsItem::PaperPreset() const { return TEventsGUID::ToGUID(FPaperPreset); }
QUuid TPaintingToolEventsItem::ImagestampPreset() const { return TEventsGUID::ToGUID(FImagestampPreset); }
TPoint TPaintingToolEventsItem::MirrorCenter() const { return TEventsPoint::ToPoint(FMirrorCenter); }

// Decodes a fresh copy, so changing the result does not change the item. A record shorter than
// expected yields defaults for the missing part.
TPaintCoreBrushSettings TPaintingToolEventsItem::BrushSettings() const {
  return TEventsBrushSettings::ToBrushSettings(FBrushSettings);
}

// Can return fewer points than were stored if a record is damaged: with the third of five
// unreadable, the first two come back, still enough for a replay. Each call decodes the whole
// array, so keep the result when looping over it.
std::vector<TPaintCorePaintInput> TPaintingToolEventsItem::Points() const {
  return TEventsPaintPointArray::ToPaintInputs(FPoints);
}
