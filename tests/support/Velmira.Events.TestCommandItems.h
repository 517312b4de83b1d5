#pragma once
// Recorded items for the recording tests: the parameters of the commands they play, registered
// by the commands themselves; a command parameter whose class was never registered; and a tool
// item that names a paper, for embedding presets.

#include "commands/Velmira.Command.ApplyFilter.h"
#include "commands/Velmira.Command.FillLayer.h"
#include "commands/Velmira.Command.MapGradient.h"
#include "commands/Velmira.Command.MirrorLayer.h"
#include "commands/Velmira.Command.NewDocument.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.NewSelection.h"
#include "commands/Velmira.Command.SaveDocument.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

// A command item whose class was never registered.
class TUnregisteredCommandItem : public TNewLayerCommandParameter {};

// A painting operation naming its paper and its stamp by GUID.
class TTestPaintItem : public TEventsItem {
public:
  TEventsType Paper;
  TEventsType Stamp;
  TEventsType Area;  // 16 bytes, like a GUID, but no preset

  void SetDefaults() override {
    Paper.clear();
    Stamp.clear();
    Area.clear();
  }
  const TEventsPropertyList& Properties() const override {
    using T = TTestPaintItem;
    static const TEventsPropertyList list =
        TEventsPropertiesOf<T>().GUID("Paper", &T::Paper).DynArray("Area", &T::Area).GUID("Stamp", &T::Stamp);
    return list;
  }
};

inline constexpr TEventsItemID TestPaintItemKey = 2900;

// The commands register in the process-wide types registry, so only once.
inline void RegisterTestCommandItems() {
  static const bool registered = [] {
    RegisterNewDocumentCommand();
    RegisterNewLayerCommand();
    RegisterNewSelectionCommand();
    RegisterSaveDocumentCommand();
    RegisterApplyFilterCommand();
    RegisterFillLayerCommand();
    RegisterMapGradientCommand();
    RegisterMirrorLayerCommand();
    return true;
  }();
  (void)registered;
  RegisterEventsItem<TTestPaintItem>(TestPaintItemKey);
}
