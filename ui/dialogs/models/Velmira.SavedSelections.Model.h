#pragma once
// What the "Load Selection" and "Save Selection" dialogs show and hand on, without widgets: the
// documents that can give or take a saved selection (the active one first, then every other
// open document of exactly its size that holds a saved selection), the chosen document's
// saved selections, and the operation. The active document is handed on as -2, so that a
// recorded event replays against the document it is played on.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "engine/ZTK.Selection.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// The document id the selection commands read as the document they run on.
inline constexpr int32_t SelectionCommandActiveDocument = -2;

struct TSelectionDocument {
  QString Name;
  int32_t ID = 0;
};

class TSavedSelectionsModel {
public:
  // Reads the open documents now; without an active document the lists stay empty.
  explicit TSavedSelectionsModel(std::shared_ptr<IDocuments> documents);

  const std::vector<TSelectionDocument>& Documents() const { return FDocuments; }
  int32_t DocumentIndex() const { return FDocumentIndex; }
  // The saved selections' names of the chosen document; none when its id no longer resolves.
  QStringList SelectionNames() const;
  // The chosen document's active saved selection, -1 without any.
  int32_t ActiveSelectionIndex() const;
  // Whether the active document has a live selection to combine with.
  bool HasLiveSelection() const { return FLiveSelection; }

  void SetDocumentIndex(int32_t index);
  // The id handed on for the chosen document: -2 for the active one.
  int32_t DocumentParameter() const;

protected:
  TDocumentData* ChosenData() const;

private:
  std::shared_ptr<IDocuments> FDocumentsService;
  std::vector<TSelectionDocument> FDocuments;
  int32_t FActiveID = 0;
  int32_t FDocumentIndex = -1;
  bool FLiveSelection = false;
};

class TLoadSelectionModel : public TSavedSelectionsModel {
public:
  using TSavedSelectionsModel::TSavedSelectionsModel;
  // SelectionsIndex is the list's item, -1 when nothing is chosen.
  TCommandParameterPtr Parameter(int32_t selectionIndex, TZTKSelectionAddMode mode, bool invert) const;
};

class TSaveSelectionModel : public TSavedSelectionsModel {
public:
  using TSavedSelectionsModel::TSavedSelectionsModel;
  // The saved selections' names and the translated "New" after them.
  QStringList DestinationNames(const TFormTexts& _) const;
  // Item 0 without saved selections, else the active saved selection.
  int32_t FirstDestination() const;
  // -1 for "New" (the last item) or nothing chosen, else the item.
  int32_t Destination(int32_t itemIndex) const;
  // The typed name made safe for file names; when that is empty, the translated
  // "Selection %d" with one more than the chosen document's selection counter.
  QString NameFor(const QString& typed, const TFormTexts& _) const;
  TCommandParameterPtr Parameter(int32_t itemIndex, const QString& typed, TZTKSelectionAddMode mode,
                                 const TFormTexts& _) const;
};
