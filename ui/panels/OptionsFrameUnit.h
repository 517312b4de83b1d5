#pragma once
// The property bar: the bar, one row high, at the top of the main window that shows the active
// tool's options behind a separator. It takes its place in the palette layout and answers the
// registry like every palette; a block of the palettes leaves it usable when the blocker names
// it as an exception.

#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"

class TOVTToolbarSeparator;

class TOptionsFrame : public TPaletteFrame {
  Q_OBJECT

public:
  // The block exception that keeps the bar usable while the rest of the palettes are blocked.
  static const QString BlockException;
  static constexpr QSize DefaultSize{1000, 30};

  explicit TOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TOptionsFrame() override;

  // "Property Bar".
  QString GetTitle() const override;
  // The bar keeps no session values of its own; false only without a table.
  bool LoadSession(const TSessionValues* values) override { return values != nullptr; }
  bool SaveSession(TSessionValues* values) override { return values != nullptr; }

  TOVTToolbarSeparator* Separator() const { return FSeparator; }

private:
  TOVTToolbarSeparator* FSeparator = nullptr;
};

// The property bar offers nothing beyond being there.
class IOptionsFrame {
public:
  virtual ~IOptionsFrame() = default;
};

class TOptionsFrameAccess : public IOptionsFrame {};

// Blocks the living bar unless the blocker names it as an exception.
class TOptionsFrameBlockablePalette : public IBlockablePalette {
public:
  void BlockPalette(const TBlockExceptions& exceptions) override;
  void UnblockPalette() override;
};

void RegisterOptionsFrameTypes();
