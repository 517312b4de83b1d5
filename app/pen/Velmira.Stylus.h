#pragma once
// The stylus service: remembers the brush variant last used with each pen end and switches to
// it when the user turns the pen over.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Stylus.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QUuid>

#include <array>
#include <memory>

class TStylus : public IStylus {
public:
  // The variants of the standard brush library a pen end starts with.
  static const QUuid DefaultPenVariant;
  static const QUuid DefaultEraserVariant;

  using Inject = TInject<IBrushLibrary, ITools>;
  TStylus(std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<ITools> tools);

  // Reads "Pen", then "Eraser"; a value that is not a GUID stops there and answers false.
  bool LoadSession(const TSessionValues& values) override;
  // Writes the remembered variants in braced form; an end without one is left out.
  bool SaveSession(TSessionValues& values) override;
  TPenTabletCursor GetActive() override;
  // Switches only to another end and only while the active tool is idle.
  bool SetActive(TPenTabletCursor cursor) override;

private:
  TPenTabletCursor FActive = TPenTabletCursor::Pen;
  std::array<QUuid, 2> FBrushVariants{};
  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  std::shared_ptr<ITools> FTools;
};

void RegisterStylusTypes();
