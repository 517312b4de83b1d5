/*
 * Builds the shared body of three layer dialogs, with the kind choosing the form name, the caption
 * and whether the blend mode and opacity rows exist. Widgets are filled from the model first and
 * connected afterwards, so the starting values are not sent back. From then on each user edit goes
 * straight to the model.
 */
#include "ui/dialogs/NewPixelLayerFormUnit.h"

#include "ui/dialogs/Velmira.DialogButtons.h"
#include "ui/dialogs/Velmira.LayerListBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

struct TNewLayerFormLook {
  const char* Name;
  const char* Caption;
};

// There is no default label, so a compiler can warn when a new kind has no case. PixelLayer breaks
// out to the final return, which also serves any value outside the enum.
TNewLayerFormLook NewLayerFormLook(TNewLayerFormKind kind) {
  switch (kind) {
  case TNewLayerFormKind::GroupLayer:
    return {"NewGroupLayerForm", "New Layer Group"};
  case TNewLayerFormKind::BackgroundToLayer:
    return {"BackgroundToLayerForm", "Layer from Background"};
  case TNewLayerFormKind::PixelLayer:
    break;
  }
  return {"NewPixelLayerForm", "New Layer"};
}

} // namespace

TNewLayerFormBase::TNewLayerFormBase(const TDocumentSizeFormServices& services, TNewLayerFormKind kind,
                                     int32_t layerCount, int32_t activeIndex, QWidget* parent)
    : QDialog(parent), _(services.Localization, QLatin1String(NewLayerFormLook(kind).Name)),
      FModel(_, kind, layerCount, activeIndex) {
  setObjectName(QLatin1String(NewLayerFormLook(kind).Name));
  setWindowTitle(_(NewLayerFormLook(kind).Caption));
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  column->addLayout(form);
  NameEdit = new QLineEdit(FModel.Name(), this);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  form->addRow(_("Name:"), NameEdit);
  if (FModel.HasBlending()) {
    BlendBox = NewBlendBox(this, _);
    BlendBox->setCurrentIndex(FModel.BlendItem());
    form->addRow(_("Blend:"), BlendBox);
  }
  ColorBox = NewLayerColorBox(this, _);
  ColorBox->setCurrentIndex(FModel.ColorItem());
  form->addRow(_("Color:"), ColorBox);
  // Tested a second time only to place Opacity below Color in the form.
  if (FModel.HasBlending()) {
    OpacityEdit = new QSpinBox(this);
    OpacityEdit->setObjectName(QStringLiteral("OpacityEdit"));
    OpacityEdit->setRange(0, 100);
    OpacityEdit->setValue(int(FModel.Opacity()));
    form->addRow(_("Opacity:"), OpacityEdit);
  }
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  // textEdited and activated fire for user actions only, so setting these controls from code would
  // not update the model.
  connect(NameEdit, &QLineEdit::textEdited, this, [this](const QString& text) { FModel.SetName(text); });
  connect(ColorBox, &QComboBox::activated, this, [this](int item) { FModel.SetColorItem(item); });
  if (FModel.HasBlending()) {
    connect(BlendBox, &QComboBox::activated, this, [this](int item) { FModel.SetBlendItem(item); });
    // Keyboard tracking is left on, so typing 55 over the old text sends 5 and then 55, and the
    // model is current when OK is pressed.
    connect(OpacityEdit, &QSpinBox::valueChanged, this, [this](int value) { FModel.SetOpacity(value); });
  }
}
