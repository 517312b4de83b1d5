// The selection and guide dialogs: which documents and saved selections they offer, how the
// operation buttons follow the destination, and what OK hands on.

#include "ui/dialogs/AddGuideFormUnit.h"
#include "ui/dialogs/Velmira.SavedSelectionForms.h"
#include "ui/dialogs/Velmira.SelectionEdgeForms.h"

#include "commands/Velmira.Command.AddGuide.h"
#include "commands/Velmira.Command.FeatherSelection.h"
#include "commands/Velmira.Command.LoadSelection.h"
#include "commands/Velmira.Command.ModifySelection.h"
#include "commands/Velmira.Command.SaveSelection.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.DocumentData.Statistics.h"
#include "document/Core.Selections.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <memory>

namespace SelectionFormsTests {

// Four empty service slots, enough for forms that take their data from the documents or from their
// own defaults.
TDocumentSizeFormServices NoServices() { return {nullptr, nullptr, nullptr, nullptr}; }

TEST(SelectionEdgeForms, FeatherOpensAtTwentyAndModifyAtContractTen) {
  TFeatherSelectionForm feather(NoServices());
  EXPECT_EQ(feather.windowTitle(), QStringLiteral("Feather"));
  auto radius = std::dynamic_pointer_cast<TFeatherSelectionCommandParameter>(feather.GetParameter());
  ASSERT_NE(radius, nullptr);
  EXPECT_EQ(radius->Radius, 20);
  // 0 is below the smallest radius and becomes 1. In the same way, 5000 for the modify form below
  // is cut to 1000.
  feather.RadiusEdit->setValue(0);
  EXPECT_EQ(std::dynamic_pointer_cast<TFeatherSelectionCommandParameter>(feather.GetParameter())->Radius, 1);

  TModifySelectionForm modify(NoServices());
  EXPECT_EQ(modify.windowTitle(), QStringLiteral("Modify"));
  auto modified = std::dynamic_pointer_cast<TModifySelectionCommandParameter>(modify.GetParameter());
  ASSERT_NE(modified, nullptr);
  EXPECT_EQ(modified->Kind, TModifySelectionKind::Contract);
  EXPECT_EQ(modified->Value, 10);
  // The click moves the choice from Contract, the opening one, to Expand. The parameter has to be
  // fetched again to see it.
  modify.ExpandBtn->click();
  modify.ValueEdit->setValue(5000);
  modified = std::dynamic_pointer_cast<TModifySelectionCommandParameter>(modify.GetParameter());
  EXPECT_EQ(modified->Kind, TModifySelectionKind::Expand);
  EXPECT_EQ(modified->Value, 1000);
}

// Holds the list of open documents that the load and save forms choose from. A case opens its
// documents before it builds the form, which fills its boxes from them.
class SavedSelectionForms : public TEngineTest {
protected:
  // The documents a case keeps in local variables are gone once its body ends, so this drops the
  // last references while the engine is still up.
  void TearDown() override {
    Documents.reset();
    TEngineTest::TearDown();
  }

  // An open document of width x height with the given saved selections.
  std::shared_ptr<TRecordingDocument> Open(int32_t id, const QString& name, int32_t width, int32_t height,
                                           const QStringList& saved) {
    // The id identifies the document in the parameters, and the size decides whether the load form
    // offers it.
    auto data = std::make_unique<TDocumentData>(name, width, height, 300, TZTKColorMode::RGB8, false, QString());
    for (const QString& selection : saved)
      data->Selections().Add(selection, TRect{0, 0, 4, 4});
    auto document = std::make_shared<TRecordingDocument>(id, std::move(data));
    // The document opened last is the one the forms treat as active, so the order of calls in a
    // case matters.
    Documents->Add(document);
    return document;
  }

  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
};

TEST_F(SavedSelectionForms, LoadListsOnlySameSizedDocumentsWithSavedSelections) {
  // Of the four documents, 8 has no saved selection and 9 is one pixel wider than the active one,
  // so two remain. The active document comes first although it was opened last.
  Open(7, QStringLiteral("/x/other.vmd"), 64, 32, {QStringLiteral("Eyes"), QStringLiteral("Hair")});
  Open(8, QStringLiteral("/x/empty.vmd"), 64, 32, {});
  Open(9, QStringLiteral("/x/wide.vmd"), 65, 32, {QStringLiteral("Sky")});
  Open(3, QStringLiteral("/y/<b>active.vmd"), 64, 32, {QStringLiteral("Face")});
  TLoadSelectionForm form(NoServices(), Documents);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Load Selection"));
  ASSERT_EQ(form.SourceDocumentBox->count(), 2);
  // The list shows the file name without its folder and keeps the markup as plain characters.
  EXPECT_EQ(form.SourceDocumentBox->itemText(0), QStringLiteral("<b>active.vmd"));
  EXPECT_EQ(form.SourceDocumentBox->itemText(1), QStringLiteral("other.vmd"));
  EXPECT_EQ(form.SourceDocumentBox->maxVisibleItems(), 11);
  EXPECT_EQ(form.SourceSelectionBox->currentText(), QStringLiteral("Face"));
  // No live selection: only a new one can be made.
  EXPECT_FALSE(form.Operations.Buttons[1]->isEnabled());
  EXPECT_FALSE(form.Operations.Buttons[3]->isEnabled());
  EXPECT_TRUE(form.Operations.Buttons[0]->isChecked());
  auto parameter = std::dynamic_pointer_cast<TLoadSelectionCommandParameter>(form.GetParameter());
  ASSERT_NE(parameter, nullptr);
  // The active document is handed on as -2 and not by its id 3. Another document is named by its
  // own id, as the 7 further down shows.
  EXPECT_EQ(parameter->SrcDocument, -2);
  EXPECT_EQ(parameter->SelectionsIndex, 0);
  EXPECT_EQ(parameter->Mode, TZTKSelectionAddMode::Normal);
  EXPECT_FALSE(parameter->Invert);

  // Choosing another document refills the second list with that document's saved selections.
  form.SourceDocumentBox->setCurrentIndex(1);
  EXPECT_EQ(form.SourceSelectionBox->count(), 2);
  // The last saved selection added is the active one.
  EXPECT_EQ(form.SourceSelectionBox->currentText(), QStringLiteral("Hair"));
  form.InvertBox->setChecked(true);
  parameter = std::dynamic_pointer_cast<TLoadSelectionCommandParameter>(form.GetParameter());
  EXPECT_EQ(parameter->SrcDocument, 7);
  // "Hair" is the second of the two entries, and the index counts from 0.
  EXPECT_EQ(parameter->SelectionsIndex, 1);
  EXPECT_TRUE(parameter->Invert);
}

TEST_F(SavedSelectionForms, LoadWithALiveSelectionOffersEveryOperation) {
  const auto active = Open(3, QStringLiteral("a.vmd"), 64, 32, {QStringLiteral("Face")});
  // The live selection has to exist before the form is built, as it is what enables the combining
  // buttons.
  active->Data()->Selection().CreateMask(TRect{0, 0, 8, 8}, 32768);
  TLoadSelectionForm form(NoServices(), Documents);
  ASSERT_TRUE(form.Operations.Buttons[3]->isEnabled());
  // The button at index 3 cuts the saved selection out of the live one.
  form.Operations.Buttons[3]->click();
  EXPECT_EQ(std::dynamic_pointer_cast<TLoadSelectionCommandParameter>(form.GetParameter())->Mode,
            TZTKSelectionAddMode::Cut);
}

TEST_F(SavedSelectionForms, SaveToNewTakesANameAndForcesANewSelection) {
  const auto active = Open(3, QStringLiteral("a.vmd"), 64, 32, {});
  TSaveSelectionForm form(NoServices(), Documents);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Save Selection"));
  // With nothing saved, "New" is the only entry. It enables the name edit and locks the combining
  // buttons, because there is nothing to combine with.
  ASSERT_EQ(form.DestinationSelectionBox->count(), 1);
  EXPECT_EQ(form.DestinationSelectionBox->currentText(), QStringLiteral("New"));
  EXPECT_TRUE(form.DestinationNameEdit->isEnabled());
  EXPECT_FALSE(form.Operations.Buttons[2]->isEnabled());
  EXPECT_TRUE(form.DestinationNameEdit->text().isEmpty());
  // The expected name is worked out from the document's own counter, so the case holds whatever
  // the counter starts at. An empty edit yields "Selection" with the next number.
  const int32_t counter = active->Data()->Statistics().SelectionCount();
  auto parameter = std::dynamic_pointer_cast<TSaveSelectionCommandParameter>(form.GetParameter());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->DstDocument, -2);
  EXPECT_EQ(parameter->SelectionsIndex, -1);
  EXPECT_EQ(parameter->Name, QStringLiteral("Selection %1").arg(counter + 1));
  EXPECT_EQ(parameter->Mode, TZTKSelectionAddMode::Normal);
  // Characters that cannot stay in the name are replaced one by one: both the slash and the colon
  // become an underscore.
  form.DestinationNameEdit->setText(QStringLiteral("a/b:c"));
  EXPECT_EQ(std::dynamic_pointer_cast<TSaveSelectionCommandParameter>(form.GetParameter())->Name,
            QStringLiteral("a_b_c"));
  // Only a truly empty edit gets the counted name. Two spaces are handed on unchanged.
  form.DestinationNameEdit->setText(QStringLiteral("  "));
  EXPECT_EQ(std::dynamic_pointer_cast<TSaveSelectionCommandParameter>(form.GetParameter())->Name,
            QStringLiteral("  "));
}

TEST_F(SavedSelectionForms, SaveIntoAnExistingSelectionCombines) {
  const auto active = Open(3, QStringLiteral("a.vmd"), 64, 32, {QStringLiteral("One"), QStringLiteral("Two")});
  // Adding made "Two" the active selection, so this moves it back to show that the form opens on
  // the active entry and not just on the last one.
  active->Data()->Selections().SetActiveIndex(0);
  TSaveSelectionForm form(NoServices(), Documents);
  // The two saved selections plus "New", which stands at the end with index 2.
  ASSERT_EQ(form.DestinationSelectionBox->count(), 3);
  EXPECT_EQ(form.DestinationSelectionBox->currentText(), QStringLiteral("One"));
  EXPECT_FALSE(form.DestinationNameEdit->isEnabled());
  EXPECT_TRUE(form.Operations.Buttons[1]->isEnabled());
  // The button at index 1 adds to the saved selection. It can be used because an existing one is
  // the destination.
  form.Operations.Buttons[1]->click();
  auto parameter = std::dynamic_pointer_cast<TSaveSelectionCommandParameter>(form.GetParameter());
  EXPECT_EQ(parameter->SelectionsIndex, 0);
  EXPECT_EQ(parameter->Mode, TZTKSelectionAddMode::Add);
  // Back to "New": the name returns and the operation falls back to a new selection.
  form.DestinationSelectionBox->setCurrentIndex(2);
  EXPECT_TRUE(form.DestinationNameEdit->isEnabled());
  EXPECT_TRUE(form.Operations.Buttons[0]->isChecked());
  parameter = std::dynamic_pointer_cast<TSaveSelectionCommandParameter>(form.GetParameter());
  // "New" is handed on as -1, not as its place in the list. The add mode chosen before must not
  // survive the switch.
  EXPECT_EQ(parameter->SelectionsIndex, -1);
  EXPECT_EQ(parameter->Mode, TZTKSelectionAddMode::Normal);
}

TEST_F(SavedSelectionForms, NoActiveDocumentOrABadActiveIndexLeavesEmptyLists) {
  // An empty document list gives two empty boxes, and the parameter says -1 for no selection.
  TLoadSelectionForm load(NoServices(), std::make_shared<TKitDocuments>());
  EXPECT_EQ(load.SourceDocumentBox->count(), 0);
  EXPECT_EQ(load.SourceSelectionBox->count(), 0);
  EXPECT_EQ(std::dynamic_pointer_cast<TLoadSelectionCommandParameter>(load.GetParameter())->SelectionsIndex, -1);
  // Even a null document list is accepted. "New" is still offered, and with no counter to read the
  // name starts at "Selection 1".
  TSaveSelectionForm save(NoServices(), nullptr);
  EXPECT_EQ(save.DestinationSelectionBox->count(), 1);
  EXPECT_EQ(std::dynamic_pointer_cast<TSaveSelectionCommandParameter>(save.GetParameter())->Name,
            QStringLiteral("Selection 1"));
  // A document whose saved selections are gone: nothing is selected, nothing breaks.
  const auto active = Open(3, QStringLiteral("a.vmd"), 64, 32, {QStringLiteral("One")});
  // Cleared before the form is built, so the document is open and active but has no entry to
  // select.
  active->Data()->Selections().Clear();
  TLoadSelectionForm emptied(NoServices(), Documents);
  EXPECT_EQ(emptied.SourceSelectionBox->currentIndex(), -1);
}

TEST(AddGuideForm, PositionsSnapToWholePixelsInTheChosenUnit) {
  auto preferences = std::make_shared<TStandInPreferences>();
  preferences->SetValue(TPreferencesEntry::DefaultUnit, QStringLiteral("Inch"));
  // 300 is the resolution used to convert between the unit shown and whole pixels.
  TAddGuideForm form({preferences, nullptr, nullptr, nullptr}, 300);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("New Guide"));
  EXPECT_TRUE(form.HorizontalBtn->isChecked());
  EXPECT_EQ(form.PosUnitBox->currentText(), QStringLiteral("inches"));
  // A pixel is about 0.0033 inches here, so fewer decimals could not tell neighbouring pixels
  // apart.
  EXPECT_EQ(form.PosEdit->decimals(), 4);
  // 1.5 inches at 300 dpi are 450 pixels, which convert back to exactly 1.5.
  form.PosEdit->setValue(1.5);
  EXPECT_EQ(form.Model().Value(), 450);
  EXPECT_EQ(form.PosEdit->value(), 1.5);
  // Index 0 is pixels. The position stays the same and is only shown again as 450, without
  // decimals.
  form.PosUnitBox->setCurrentIndex(0);
  EXPECT_EQ(form.PosEdit->value(), 450);
  EXPECT_EQ(form.PosEdit->decimals(), 0);
  form.PosUnitBox->setCurrentIndex(1);
  // 0.001 inches are 0.3 pixels, which snap to 0.
  form.PosEdit->setValue(0.001);
  EXPECT_EQ(form.Model().Value(), 0);
  form.PosEdit->setValue(1.0);
  form.VerticalBtn->click();
  const auto parameter = std::dynamic_pointer_cast<TAddGuideCommandParameter>(form.GetParameter());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->Orientation, TZTKGuideOrientation::Vertical);
  // The parameter carries pixels, not the 1.0 inch shown in the edit.
  EXPECT_EQ(parameter->Position, 300);
}

TEST(AddGuideModel, ADamagedResolutionCountsAsSeventyTwo) {
  // Zero and negative resolutions cannot be used for the conversion and are replaced by 72, so one
  // inch becomes 72 pixels and still reads back as 1.0.
  for (int32_t dpi : {0, -1}) {
    TAddGuideModel model(dpi, TMeasurementUnit::Inch);
    model.SetShown(1.0);
    EXPECT_EQ(model.Value(), 72);
    EXPECT_EQ(model.Shown(), 1.0);
  }
  TAddGuideModel model(300, TMeasurementUnit::Millimeter);
  // The input is limited to 9999 in the unit shown before it is converted. At 300 dpi, 9999
  // millimetres are about 118,098 pixels.
  model.SetShown(1e9);
  EXPECT_EQ(model.Value(), MeasurementToPixels(TMeasurementUnit::Millimeter, 9999.0f, 300));
}

} // namespace SelectionFormsTests
