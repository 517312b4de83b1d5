/*
 * Declares one base dialog that owns the model and the widgets, and three thin classes that differ
 * only in the kind, count and index they pass up. Callers run ShowModal and then take the result
 * with GetParameter.
 */
#pragma once
// "New Layer", "New Layer Group" and "Layer from Background": the new layer's name, tag colour
// and, but for a group, blend mode and opacity.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/NewPixelLayerFormUnit.Model.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TNewLayerFormBase : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  int ShowModal() override { return exec(); }
  // Reads the model and not the widgets, so a control added later must report its edits to FModel
  // or they are lost.
  TCommandParameterPtr GetParameter() override { return FModel.Parameter(); }

  const TNewLayerModel& Model() const { return FModel; }

  QLineEdit* NameEdit = nullptr;
  // None for a group.
  QComboBox* BlendBox = nullptr;
  // Created under the same condition as BlendBox, so test for null before use.
  QSpinBox* OpacityEdit = nullptr;
  QComboBox* ColorBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

protected:
  // layerCount and activeIndex as the model takes them.
  TNewLayerFormBase(const TDocumentSizeFormServices& services, TNewLayerFormKind kind, int32_t layerCount,
                    int32_t activeIndex, QWidget* parent);

private:
  // Must stay declared before FModel: members are initialised in declaration order, and FModel's
  // constructor receives it.
  TFormTexts _;
  TNewLayerModel FModel;
};

class TNewPixelLayerForm : public TNewLayerFormBase {
  Q_OBJECT

public:
  // Passes -1 as activeIndex; of the three dialogs only TBackgroundToLayerForm takes that index
  // from its caller.
  TNewPixelLayerForm(const TDocumentSizeFormServices& services, int32_t pixelLayerCount, QWidget* parent = nullptr)
      : TNewLayerFormBase(services, TNewLayerFormKind::PixelLayer, pixelLayerCount, -1, parent) {}
};

class TNewGroupLayerForm : public TNewLayerFormBase {
  Q_OBJECT

public:
  TNewGroupLayerForm(const TDocumentSizeFormServices& services, int32_t groupLayerCount, QWidget* parent = nullptr)
      : TNewLayerFormBase(services, TNewLayerFormKind::GroupLayer, groupLayerCount, -1, parent) {}
};

class TBackgroundToLayerForm : public TNewLayerFormBase {
  Q_OBJECT

public:
  TBackgroundToLayerForm(const TDocumentSizeFormServices& services, int32_t pixelLayerCount, int32_t activeIndex,
                         QWidget* parent = nullptr)
      : TNewLayerFormBase(services, TNewLayerFormKind::BackgroundToLayer, pixelLayerCount, activeIndex, parent) {}
};
