/*
 * Checks that TGestures follows the main window through messages on a shared messenger. Initialize
 * has to come first, then the initialized and releasing messages attach and detach the window, and
 * Release ends the listening.
 */
#include "app/environment/Velmira.Gestures.h"

#include "app/environment/Velmira.MainFormMessages.h"
#include "app/services/Velmira.Messenger.h"
#include "tests/app/TestApplication.h"

#include <gtest/gtest.h>

TEST(Gestures, FollowTheMainWindowBetweenInitializeAndRelease) {
  TestApplication();
  auto messenger = std::make_shared<TMessenger>();
  TGestures gestures(messenger);
  // Before Initialize nothing listens.
  messenger->SendMessage(nullptr, TMainFormInitializedMessage());
  EXPECT_FALSE(gestures.Disabled());

  gestures.Initialize();
  // The global flag goes with Initialize and Release alone; it is already set although no window
  // has been found.
  EXPECT_TRUE(GlobalDisableStylusGestures());
  // Without a main window the message changes nothing.
  messenger->SendMessage(nullptr, TMainFormInitializedMessage());
  EXPECT_FALSE(gestures.Disabled());
  // A release without a preceding initialisation changes nothing either.
  messenger->SendMessage(nullptr, TMainFormReleasingMessage());
  EXPECT_FALSE(gestures.Disabled());

  QWidget mainForm;
  mainForm.setObjectName(QStringLiteral("MainForm"));
  mainForm.show();
  messenger->SendMessage(nullptr, TMainFormInitializedMessage());
  EXPECT_TRUE(gestures.Disabled());
  EXPECT_EQ(gestures.Handle(), &mainForm);
  // A repeated message keeps the same window attached.
  messenger->SendMessage(nullptr, TMainFormInitializedMessage());
  EXPECT_EQ(gestures.Handle(), &mainForm);
  messenger->SendMessage(nullptr, TMainFormReleasingMessage());
  EXPECT_FALSE(gestures.Disabled());
  EXPECT_EQ(gestures.Handle(), nullptr);

  gestures.Release();
  EXPECT_FALSE(GlobalDisableStylusGestures());
  // The window is still shown, so only the ended subscription can keep the gestures enabled.
  messenger->SendMessage(nullptr, TMainFormInitializedMessage());
  EXPECT_FALSE(gestures.Disabled());
}
