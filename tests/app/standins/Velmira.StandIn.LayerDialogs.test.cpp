// The stand-in layer dialogs without a documents service: each kind confirms at once with its
// command's parameter, which names no layer and proposes the first default name.

#include "app/standins/Velmira.StandIn.LayerDialogs.h"

#include "commands/Velmira.Command.BackgroundToLayer.h"
#include "commands/Velmira.Command.DuplicateLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.SetLayerProperties.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The parameter of the kind's form once confirmed; none when the form did not confirm.
TCommandParameterPtr Confirmed(TLayerDialogKind kind) {
  // Gets the maker for the kind, makes the form, shows it and then asks for its parameter. The
  // maker is called after the temporary dialogs object is gone, so it must not lean on that
  // object.
  const TCommandDialogClass dialog = StandIn::TStandInLayerDialogs().DialogClass(kind);
  if (!dialog) {
    return nullptr;
  }
  const std::unique_ptr<ICommandDialogForm> form = dialog();
  auto* parameters = dynamic_cast<ICommandDialog*>(form.get());
  // The null test has to come first: a form that is missing, or that lacks the ICommandDialog
  // side, is then turned away without being shown. The raw pointer refers to the object that form
  // owns, so it is valid until this function returns.
  if (parameters == nullptr || form->ShowModal() != ICommandDialogForm::ModalResultOk) {
    return nullptr;
  }
  return parameters->GetParameter();
}

// Turns a check of one parameter class into a check of the base pointer, so that kinds with
// different parameters fit one table.
template <class T> std::function<void(const TCommandParameterPtr&)> Expect(std::function<void(const T&)> check) {
  return [check](const TCommandParameterPtr& parameter) {
    const auto typed = std::dynamic_pointer_cast<T>(parameter);
    // A null parameter from Confirmed, or one of another class, stops here before check would
    // dereference it.
    ASSERT_NE(typed, nullptr);
    check(*typed);
  };
}

TEST(StandInLayerDialogs, EachKindConfirmsWithItsCommandsParameter) {
  struct TCase {
    const char* Name;
    TLayerDialogKind Kind;
    std::function<void(const TCommandParameterPtr&)> Check;
  };
  const auto properties = Expect<TSetLayerPropertiesCommandParameter>(
      [](const TSetLayerPropertiesCommandParameter& p) { EXPECT_EQ(p.LayerIndex, -1); });
  const TCase cases[] = {
      {"duplicate layer", TLayerDialogKind::DuplicateLayer,
       Expect<TDuplicateLayerCommandParameter>(
           [](const TDuplicateLayerCommandParameter& p) { EXPECT_EQ(p.LayerIndex, -1); })},
      {"new pixel layer", TLayerDialogKind::NewPixelLayer,
       Expect<TNewLayerCommandParameter>([](const TNewLayerCommandParameter& p) {
         EXPECT_EQ(p.Style, TLayerStyle::Pixel);
         EXPECT_EQ(p.Name, QStringLiteral("Layer 1"));
       })},
      {"new group layer", TLayerDialogKind::NewGroupLayer,
       Expect<TNewLayerCommandParameter>([](const TNewLayerCommandParameter& p) {
         EXPECT_EQ(p.Style, TLayerStyle::Group);
         EXPECT_EQ(p.Name, QStringLiteral("Group 1"));
         EXPECT_EQ(p.BlendMode, TZTKBlendMode::Custom);
       })},
      {"background to layer", TLayerDialogKind::BackgroundToLayer,
       Expect<TBackgroundToLayerCommandParameter>([](const TBackgroundToLayerCommandParameter& p) {
         EXPECT_EQ(p.LayerIndex, -1);
         EXPECT_EQ(p.Name, QStringLiteral("Layer 1"));
       })},
      {"layer properties", TLayerDialogKind::LayerProperties, properties},
      {"layer group properties", TLayerDialogKind::LayerGroupProperties, properties},
  };
  for (const TCase& c : cases) {
    // Adds the kind's name to a failure raised inside the check, which does not know its kind.
    SCOPED_TRACE(c.Name);
    c.Check(Confirmed(c.Kind));
  }
}

} // namespace
