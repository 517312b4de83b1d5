#pragma once
// The custom palettes' commands: what a button of a user's palette does (its action) and
// which target it names (its value, as the palette file stores it).
// The ordinals of TCustomPaletteAction are stored in the program's files: keep the order and
// append only.

#include <QString>
#include <QUuid>

#include <cstdint>

enum class TCustomPaletteAction : uint8_t {
  None, SelectBrush, SelectCaptured, SelectPaper, SelectImagestamp, SelectGradient, SelectTool, ClickMenu
};

// The action's value name ("SelectBrush"); empty outside the enumeration.
QString CustomPaletteActionToString(TCustomPaletteAction action);
// The action whose value name is text, ignoring case; defaultAction for any other text.
TCustomPaletteAction StringToCustomPaletteAction(const QString& text, TCustomPaletteAction defaultAction);

// The braced upper-case text of a preset's id, as palette files store it.
QString CustomPaletteGUIDText(const QUuid& id);
// The id of a braced GUID text ("{8-4-4-4-12}"); the null id for any other text.
QUuid CustomPaletteGUIDOf(const QString& text);

// One command of a custom palette. Values: the GUID text of a preset for the five preset
// actions, a tool's value name for SelectTool, the decimal menu shortcut id for ClickMenu.
struct TCustomPaletteCommand {
  TCustomPaletteAction Action = TCustomPaletteAction::None;
  QString Value;

  static TCustomPaletteCommand Create(TCustomPaletteAction action, const QString& value);
  static TCustomPaletteCommand CreateBrush(const QUuid& id);
  static TCustomPaletteCommand CreateCaptured(const QUuid& id);
  static TCustomPaletteCommand CreatePaper(const QUuid& id);
  static TCustomPaletteCommand CreateImagestamp(const QUuid& id);
  static TCustomPaletteCommand CreateGradient(const QUuid& id);
  static TCustomPaletteCommand CreateMenu(uint32_t id);
  static TCustomPaletteCommand Empty();

  // An action and a value; the null GUID's text counts as a value.
  bool IsValid() const;

  friend bool operator==(const TCustomPaletteCommand&, const TCustomPaletteCommand&) = default;
};

class ICustomPalette;

// What the user does to custom palettes, each an exchange with the user; true when it happened.
class IManageCustomPalettesHelper {
public:
  virtual ~IManageCustomPalettesHelper() = default;
  virtual bool NewPalette() = 0;
  virtual bool RenamePalette(ICustomPalette& palette) = 0;
  virtual bool DeletePalette(ICustomPalette& palette) = 0;
  virtual bool AddCommand(ICustomPalette& palette) = 0;
  // Asks for the target palette too: an existing one or a new one.
  virtual bool AddCommand(TCustomPaletteAction action) = 0;
  virtual bool RemoveCommand(ICustomPalette& palette) = 0;
};

// The dialog that makes one command, shown modally on the main thread; true on OK.
class IAddCustomPaletteForm {
public:
  virtual ~IAddCustomPaletteForm() = default;
  // Target: the receiving palette's ID, empty for a new palette.
  virtual bool Show(TCustomPaletteAction action, QString& target, TCustomPaletteCommand& command) = 0;
  virtual bool Show(QString& target, TCustomPaletteCommand& command) = 0;
  // Without a choice of target.
  virtual bool Show(TCustomPaletteCommand& command) = 0;
};

// The "Manage Custom Palettes" dialog, shown modally.
class IManageCustomPalettesForm {
public:
  virtual ~IManageCustomPalettesForm() = default;
  virtual void Show() = 0;
};
