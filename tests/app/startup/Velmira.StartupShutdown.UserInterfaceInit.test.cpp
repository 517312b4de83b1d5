#include "app/startup/Velmira.StartupShutdown.UserInterfaceInit.h"

#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <gtest/gtest.h>

TEST(UserInterfaceInitTask, StyleNames) {
  const struct {
    TVariantValue Value;
    TOVTFMXStyleType Expected;
  } cases[] = {{TVariantValue("Dark"), TOVTFMXStyleType::Dark},
               {TVariantValue("darklight"), TOVTFMXStyleType::DarkLight},
               {TVariantValue("LIGHTDARK"), TOVTFMXStyleType::LightDark},
               {TVariantValue("SystemDefault"), TOVTFMXStyleType::SystemDefault},
               {TVariantValue("Light"), TOVTFMXStyleType::Light},
               {TVariantValue("Darker"), TOVTFMXStyleType::Light},
               {TVariantValue(true), TOVTFMXStyleType::Light},
               {TVariantValue(), TOVTFMXStyleType::Light}};
  for (const auto& c : cases)
    EXPECT_EQ(StyleTypeFromName(c.Value), c.Expected);
}
