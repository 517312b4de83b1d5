/*
 * Checks that the enabled sources behave as a set: enabling Application twice keeps one entry,
 * disabling PaintCore a second time changes nothing, and the set is empty both at the start and
 * after the last source is disabled.
 */
#include "app/standins/Velmira.StandIn.UnhandledExceptionHandler.h"

#include <gtest/gtest.h>

TEST(TStandInUnhandledExceptionHandler, KeepsWhichSourcesAreEnabled) {
  TStandInUnhandledExceptionHandler handler;
  EXPECT_TRUE(handler.Enabled().IsEmpty());
  handler.Enable({TExceptionSource::Application});
  handler.Enable({TExceptionSource::Application, TExceptionSource::PaintCore});
  EXPECT_EQ(handler.Enabled(), (TExceptionSources{TExceptionSource::Application, TExceptionSource::PaintCore}));
  handler.Disable({TExceptionSource::PaintCore});
  handler.Disable({TExceptionSource::PaintCore});
  EXPECT_EQ(handler.Enabled(), (TExceptionSources{TExceptionSource::Application}));
  handler.Disable({TExceptionSource::Application});
  EXPECT_TRUE(handler.Enabled().IsEmpty());
}
