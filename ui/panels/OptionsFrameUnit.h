#pragma once
// The property bar: the bar, one row high, at the top of the main window that shows the active
// tool's icon and, behind a separator, the tool's option frame. It takes its place in the
// palette layout and answers the registry like every palette; a block of the palettes leaves it
// usable when the blocker names it as an exception. A tool's frame is made when the tool is
// first shown (or its frame first asked for), unless it has work to do while hidden, and kept
// in one stack, so that a later switch only
// turns a page; tools without an entry get the stack's empty page.

#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"

#include <map>

class ICommandFactory;
class IDialogs;
class QAction;
class QStackedWidget;
class TOVTPopupMenu;
class TOVTToolbarSeparator;
class TOVTTransparentSpeedButton;
class TToolOptionsFrame;
struct TOptionsEntryInfo;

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
  TOVTTransparentSpeedButton* ToolImage() const { return FToolImage; }

  // Shows the tool's option frame and icon; a tool without an entry leaves the empty page and
  // the last icon. The tool already shown changes nothing.
  void ActivateTool(TToolName name);
  TToolName Active() const { return FActive; }
  // The option frame shown, or null on the empty page.
  TToolOptionsFrame* AttachedFrame() const;
  // The tool's option frame, shown or not, made now if the tool has not been shown yet; null
  // for a tool without an entry.
  TToolOptionsFrame* EntryFrame(TToolName name);
  // Whether the tool's option frame has been made.
  bool HasEntryFrame(TToolName name) const;
  // Logs a tool's error and tells the user about those they can act on.
  void ShowToolError(TToolName name, TToolError error);

  // The menu a left click on the icon opens: "Reset Tool" and "Reset all Tools".
  TOVTPopupMenu* ResetPopupMenu() const { return FResetPopupMenu; }
  QAction* MenuResetTool() const { return FMenuResetTool; }
  QAction* MenuResetAllTools() const { return FMenuResetAllTools; }

private:
  struct TOptionsEntry {
    const TOptionsEntryInfo* FInfo = nullptr;
    // Null until the frame is first needed.
    TToolOptionsFrame* FFrame = nullptr;
  };

  void CreateResetMenu();
  void CreateEntries();
  TToolOptionsFrame* FrameOf(TOptionsEntry& entry);
  void ActivateActiveTool();
  void MessageListener(const TMessageBase& message);

  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  TMessageSubscriptions FMessageSubscriptions;
  std::map<TToolName, TOptionsEntry> FEntries;
  TToolName FActive = TToolName::Unknown;
  TOVTToolbarSeparator* FSeparator = nullptr;
  TOVTTransparentSpeedButton* FToolImage = nullptr;
  QStackedWidget* FFrames = nullptr;
  TOVTPopupMenu* FResetPopupMenu = nullptr;
  QAction* FMenuResetTool = nullptr;
  QAction* FMenuResetAllTools = nullptr;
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
