#pragma once
// The "Move Brush Variant" window: where a brush variant goes, one of the brush categories or
// a new one whose name the user types. The caller moves the variant; the window changes nothing.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>
#include <QUuid>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TMoveBrushVariantForm : public QDialog {
public:
  TMoveBrushVariantForm(std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<ILocalization> localization,
                        QWidget* parent = nullptr);

  // Shows the variant's name, "---" for a variant the library does not know.
  void SetVariantID(const QUuid& id);
  // The empty id for a new category.
  QUuid TargetID() const;
  // The typed name with every character not allowed in a file name turned into "_"; not trimmed.
  QString CategoryName() const;

  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QLabel* VariantLabel = nullptr;
  QComboBox* TargetBox = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* NameEdit = nullptr;

private:
  void TargetChanged();

  TFormTexts _;
  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  std::vector<std::shared_ptr<IBrushCategory>> FCategories;
};
