// The duplicate layer model: destinations in order with their ids, and the default names when
// the fields are cleared.

#include "ui/dialogs/models/DuplicateLayerFormUnit.Model.h"

#include "commands/Velmira.Command.DuplicateLayer.h"

#include <gtest/gtest.h>

namespace {

// Every check calls this again after a setter, so it compares the parameter for the model's
// current state and not one taken earlier.
std::shared_ptr<TDuplicateLayerCommandParameter> Handed(const TDuplicateLayerModel& model) {
  return std::dynamic_pointer_cast<TDuplicateLayerCommandParameter>(model.Parameter());
}

TEST(DuplicateLayerModel, DestinationsAreActiveOthersAndNew) {
  const TFormTexts _(nullptr, QStringLiteral("DuplicateLayerForm"));
  // The 2 comes back as LayerIndex, "Ink" is the base of the default copy name, and the final 4
  // gives "Untitled 5", one more than the count passed in.
  TDuplicateLayerModel model(_, 2, QStringLiteral("Ink"), QStringLiteral("a.vmd"),
                             {{QStringLiteral("b.vmd"), 7}, {QStringLiteral("c.png"), 9}}, 4);
  EXPECT_EQ(model.Targets(), (QStringList{"a.vmd", "b.vmd", "c.png", "New"}));
  EXPECT_EQ(model.NewName(), QStringLiteral("Ink Copy"));
  EXPECT_EQ(model.TargetName(), QStringLiteral("Untitled 5"));
  EXPECT_FALSE(model.ToNewDocument());
  EXPECT_EQ(Handed(model)->DstDocument, DuplicateToActiveDocument);
  EXPECT_EQ(Handed(model)->NewName, QStringLiteral("Ink Copy"));
  EXPECT_EQ(Handed(model)->LayerIndex, 2);

  // Item 0 is the active document, so item 2 is c.png and its id 9 is handed on, not its position.
  // Blanks around a name are trimmed, and a name of blanks only brings back the default.
  model.SetTarget(2);
  model.SetNewName(QStringLiteral("  Line  "));
  EXPECT_EQ(Handed(model)->DstDocument, 9);
  EXPECT_EQ(Handed(model)->NewName, QStringLiteral("Line"));
  model.SetNewName(QStringLiteral("   "));
  EXPECT_EQ(Handed(model)->NewName, QStringLiteral("Ink Copy"));

  // With "New" chosen, NewName carries the document's name instead of the layer's, and a cleared
  // field falls back to "Untitled 5".
  model.SetTarget(3);
  EXPECT_TRUE(model.ToNewDocument());
  model.SetTargetName(QString());
  EXPECT_EQ(Handed(model)->DstDocument, DuplicateToNewDocument);
  EXPECT_EQ(Handed(model)->NewName, QStringLiteral("Untitled 5"));
  // The four items run from 0 to 3, so 4 is out of range and the target remains 3.
  model.SetTarget(4);
  EXPECT_EQ(model.Target(), 3);
}

} // namespace
