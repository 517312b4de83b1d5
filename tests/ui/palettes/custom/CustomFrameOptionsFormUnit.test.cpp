// The custom palettes' options dialog: the radio buttons say the control size.

#include "ui/palettes/custom/CustomFrameOptionsFormUnit.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace CustomFrameOptionsFormTests {

// Checks that the size the dialog reports is the one its checked radio button stands for, whether
// code sets it or a click does. The buttons exclude each other, so setting Big must also clear the
// initial Default.
TEST(CustomFrameOptionsForm, TheCheckedButtonIsTheSize) {
  TCustomFrameOptionsForm form(nullptr);
  EXPECT_EQ(form.windowTitle(), "Custom Palette Options");
  EXPECT_EQ(form.ControlSize(), TCommandControlSize::Default);
  EXPECT_TRUE(form.DefaultBtn->isChecked());
  form.SetControlSize(TCommandControlSize::Big);
  EXPECT_TRUE(form.BigBtn->isChecked());
  EXPECT_FALSE(form.DefaultBtn->isChecked()) << "one group";
  EXPECT_EQ(form.ControlSize(), TCommandControlSize::Big);
  form.DefaultBtn->click();
  EXPECT_EQ(form.ControlSize(), TCommandControlSize::Default);
}

} // namespace CustomFrameOptionsFormTests
