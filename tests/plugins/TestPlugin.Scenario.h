/* What a test asks of the test plug-ins, passed to them as a block under
 * TP_SCENARIO_BLOCK; the plug-ins write what the host answered back into it. C and C++. */
#ifndef TESTPLUGIN_SCENARIO_H
#define TESTPLUGIN_SCENARIO_H

#include "plugins/velmira_plugin.h"

#define TP_SCENARIO_BLOCK 6000
#define TP_MAX_PROPERTIES_CALLS 2

typedef struct TTestScenario {
  int32_t PropertiesCalls;                      /* SetProperties calls before registering */
  int32_t Properties[TP_MAX_PROPERTIES_CALLS];  /* their masks */
  int32_t Selector;                             /* tried with RegisterToSelector on "tp.dummy" */
  int32_t ReturnValue;                          /* what PLGMain answers to selector 0 */
  int32_t Results[6];                           /* filter, loader, saver, dummy, about, selector */
  int32_t Calls;                                /* PLGMain calls with other selectors */
  int32_t LastSelector;
  const char* LastName;
} TTestScenario;

#endif
