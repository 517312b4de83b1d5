#pragma once
// The dialogs of the Document, Edit, Select and View menus that ask for one document command's
// values, by kind, for
// the menu commands that hand them to the command factory. Each one's form returns its
// command's parameter when confirmed.

#include "core/contracts/Velmira.Interfaces.Command.h"

#include <cstdint>

// RotateDocument: "Rotate Canvas" (FreeRotateDocument); DeskewDocument: "Deskew Document";
// DuplicateDocument: "Duplicate Document"; ImpastoProperties: "Impasto" (SetImpastoProperties);
// FeatherSelection: "Feather"; ModifySelection: "Modify"; LoadSelection: "Load Selection";
// SaveSelection: "Save Selection"; AddGuide: "New Guide"; FillLayer: "Fill".
enum class TDocumentDialogKind : uint8_t {
  RotateDocument,
  DeskewDocument,
  DuplicateDocument,
  ImpastoProperties,
  FeatherSelection,
  ModifySelection,
  LoadSelection,
  SaveSelection,
  AddGuide,
  FillLayer
};

class IDocumentDialogs {
public:
  virtual ~IDocumentDialogs() = default;
  virtual TCommandDialogClass DialogClass(TDocumentDialogKind kind) const = 0;
};
