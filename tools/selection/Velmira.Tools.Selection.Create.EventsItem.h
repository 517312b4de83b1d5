#pragma once
// A recorded rectangle or ellipse selection: where it was dragged, how far, its shape, how it
// combined with the selection, its feather and its edge. Key 2003.

#include "core/contracts/Velmira.Interfaces.SelectionTool.h"
#include "files/events/Core.Events.Item.h"

#include <QByteArray>

#include <cstdint>

class TSelectionToolCreateEventsItem : public TEventsItem {
public:
  TSelectionToolCreateEventsItem() = default;
  TSelectionToolCreateEventsItem(TPoint pos, TSize size, TSelectionToolShape shape, TZTKSelectionAddMode mode,
                                 uint8_t feather, bool antiAlias);

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  TPoint Pos() const;
  TSize Size() const;
  TSelectionToolShape Shape() const { return FShape; }
  TZTKSelectionAddMode Mode() const { return FMode; }
  uint8_t Feather() const { return FFeather; }
  bool AntiAlias() const { return FAntiAlias; }

private:
  QByteArray FPos;
  QByteArray FSize;
  TSelectionToolShape FShape = TSelectionToolShape::Rectangle;
  TZTKSelectionAddMode FMode = TZTKSelectionAddMode::Normal;
  uint8_t FFeather = 0;
  bool FAntiAlias = false;
};

// Registers the item under 2000 + SelectionCreate.
void RegisterSelectionToolCreateEventsItem();
