#pragma once
// What the "Duplicate Layer" dialog shows and hands on, without widgets: the copy's name and
// its destination, the active document, another open document or a new one.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// An open document the copy can go to: its file name without folder and its id.
struct TDuplicateTarget {
  QString Name;
  int32_t ID = 0;
};

class TDuplicateLayerModel {
public:
  // The active layer at layerIndex is called layerName and lies in the active document of that
  // file name; others are the other open documents in order; newCount is the count of new
  // documents made so far.
  TDuplicateLayerModel(const TFormTexts& _, int32_t layerIndex, const QString& layerName, const QString& activeName,
                       const std::vector<TDuplicateTarget>& others, int32_t newCount);

  // The destination list's texts, the active document first and "New" last.
  const QStringList& Targets() const { return FTargets; }
  int32_t Target() const { return FTarget; }
  void SetTarget(int32_t item);
  // The id of the selected destination: DuplicateToActiveDocument, a document's id or
  // DuplicateToNewDocument.
  int32_t TargetID() const { return FTargetIDs[std::size_t(FTarget)]; }
  // "As:" is for a copy in an open document, "Name:" for a new document.
  bool ToNewDocument() const;

  const QString& OriginalName() const { return FOriginalName; }
  const QString& NewName() const { return FNewName; }
  void SetNewName(const QString& value) { FNewName = value; }
  const QString& TargetName() const { return FTargetName; }
  void SetTargetName(const QString& value) { FTargetName = value; }

  TCommandParameterPtr Parameter() const;

private:
  int32_t FLayerIndex;
  QString FOriginalName;
  QString FDefaultNewName;
  QString FDefaultTargetName;
  QString FNewName;
  QString FTargetName;
  QStringList FTargets;
  std::vector<int32_t> FTargetIDs;
  int32_t FTarget = 0;
};
