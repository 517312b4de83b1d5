#pragma once
// Layer dialogs for tests: each kind's form tells its kind and confirms with no parameter, so
// that a test sees which dialog the command factory was handed.

#include "core/contracts/Velmira.Interfaces.LayerDialogs.h"

#include <memory>
#include <optional>

class TFakeLayerDialog : public ICommandDialogForm, public ICommandDialog {
public:
  explicit TFakeLayerDialog(TLayerDialogKind kind) : Kind(kind) {}
  int ShowModal() override { return ModalResultOk; }
  TCommandParameterPtr GetParameter() override { return nullptr; }

  const TLayerDialogKind Kind;
};

class TFakeLayerDialogs : public ILayerDialogs {
public:
  TCommandDialogClass DialogClass(TLayerDialogKind kind) const override {
    return [kind] { return std::unique_ptr<ICommandDialogForm>(std::make_unique<TFakeLayerDialog>(kind)); };
  }
};

// The kind of the form the dialog class makes; none for no class or a form of another sort.
inline std::optional<TLayerDialogKind> FakeLayerDialogKind(const TCommandDialogClass& dialog) {
  if (!dialog) {
    return std::nullopt;
  }
  const std::unique_ptr<ICommandDialogForm> form = dialog();
  const auto* fake = dynamic_cast<const TFakeLayerDialog*>(form.get());
  return fake != nullptr ? std::optional(fake->Kind) : std::nullopt;
}
