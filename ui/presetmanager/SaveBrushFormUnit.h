#pragma once
// The save-brush window: the name of a brush variant and its destination, an existing brush
// category or a new one named below.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "ui/presetmanager/Velmira.SaveNameForm.h"

#include <QUuid>

#include <memory>
#include <vector>

class QComboBox;

class TSaveBrushForm : public TSaveNameForm {
public:
  TSaveBrushForm(std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<ILocalization> localization,
                 QWidget* parent = nullptr);

  // Selects the category of that id, "Create new category" when none has it.
  void SetTargetId(const QUuid& id);
  // The selected category's id; the empty id for "Create new category".
  QUuid TargetId() const;
  // The new category's name, trimmed.
  QString TargetName() const;

  QCheckBox* OtherCategoryBox = nullptr;
  QLabel* TargetLabel = nullptr;
  QComboBox* TargetBox = nullptr;
  QLabel* NewCategoryLabel = nullptr;
  QLineEdit* NewCategoryEdit = nullptr;

private:
  void OptionsChanged();
  void TargetChanged();

  std::vector<std::shared_ptr<IBrushCategory>> FCategories;
};
