/*
 * Checks that the main window is found by its object name at each call, and that the registered
 * type gives a fresh access object per resolution. Without such a window the answers are an empty
 * rectangle and handle 0.
 */
#include "app/environment/Velmira.MainFormAccess.h"

#include "core/Core.TypesRegistry.h"
#include "core/Velmira.Application.h"
#include "tests/app/TestApplication.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(MainFormAccess, AnswersTheMainWindowsRectangleAndHandleOrNothingWithoutOne) {
  TestApplication();
  TMainFormAccess access;
  EXPECT_EQ(access.GetLocation(), TRect{});
  EXPECT_EQ(access.GetHandle(), 0u);

  QWidget other;
  other.setObjectName(QStringLiteral("Other"));
  other.show();
  EXPECT_EQ(access.GetHandle(), 0u) << "only the window named MainForm counts";

  QWidget mainForm;
  mainForm.setObjectName(QStringLiteral("MainForm"));
  mainForm.setGeometry(100, 50, 800, 600);
  mainForm.show();
  const TRect location = access.GetLocation();
  // The position is compared with what the widget reports, since a window manager may place it
  // elsewhere than at 100, 50.
  EXPECT_EQ(location.Left, mainForm.x());
  EXPECT_EQ(location.Top, mainForm.y());
  EXPECT_EQ(location.Width(), 800);
  EXPECT_EQ(location.Height(), 600);
  EXPECT_EQ(access.GetHandle(), uint64_t(mainForm.winId()));
  EXPECT_NE(access.GetHandle(), 0u);

  double scale = 0;
  EXPECT_TRUE(TScreenAccess().GetScale(scale));
  EXPECT_GT(scale, 0.0);

  // Close asks the main window only.
  access.Close();
  EXPECT_FALSE(mainForm.isVisible());
  EXPECT_TRUE(other.isVisible());
}

TEST(MainFormAccess, EachResolutionGivesANewAccessObject) {
  RegisterMainFormAccessTypes();
  TContainer container;
  TApplicationHelper::Bootstrap(container, TTypesRegistry::Instance());
  EXPECT_NE(container.Resolve<IMainForm>(), container.Resolve<IMainForm>());
}
