#pragma once
// The two groups every size dialog opens with: the current size as labels and the new size as
// a width and a height length row, kept in step with the dialog's size model. Each dialog adds
// its own rows to either group.

#include "ui/dialogs/models/Velmira.DocumentSizeDialog.Model.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <functional>

class QBoxLayout;
class QFormLayout;
class QGroupBox;
class QLabel;
class QWidget;
class TLengthRow;

// The widgets of both groups, as a size dialog shows them.
struct TSizeRowWidgets {
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLabel* WidthLabel = nullptr;
  QLabel* HeightLabel = nullptr;
  TLengthRow* WidthRow = nullptr;
  TLengthRow* HeightRow = nullptr;
};

class TSizeRows {
public:
  // Makes widgets' groups ("GroupBox1", "GroupBox2") and adds them to column; a length typed or
  // a unit chosen goes to model, then changed runs.
  TSizeRows(TSizeRowWidgets& widgets, TDocumentSizeModel& model, const TFormTexts& _, QWidget& dialog,
            QBoxLayout& column, std::function<void()> changed);

  // Shows the model's new size in the rows and its size texts as the groups' titles.
  void Show();
  // Takes what was typed in the rows but not yet confirmed with Enter.
  void InterpretText();

  // The rows of each group, for the dialog's own rows.
  QFormLayout* CurrentRows = nullptr;
  QFormLayout* NewRows = nullptr;

private:
  TSizeRowWidgets& FWidgets;
  TDocumentSizeModel& FModel;
};
