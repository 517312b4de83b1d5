/* Registers one entry point of each kind: a filter, a file loader, a file saver, a
 * dummy with an about box and a selector. A scenario block, when present, chooses the
 * properties, the selector and the answer, and receives every result. */
#include "tests/plugins/TestPlugin.Scenario.h"

/* Pins the packed layout of the plug-in interface at compile time, then acts as a plug-in that its
   caller steers. PLGMain looks up the scenario block on each call; the registration selector goes
   on to Register, which makes six registrations and files their results, while other selectors
   only leave a trace in the scenario. Without a scenario it still registers and answers PLUGIN_OK. */
_Static_assert(sizeof(TPluginMainBlock) == 44, "main block");
_Static_assert(offsetof(TPluginMainBlock, SetBlock) == 12, "SetBlock");
_Static_assert(offsetof(TPluginMainBlock, RegisterBlock) == 28, "RegisterBlock");
_Static_assert(sizeof(TPluginRegisterBlock) == 60, "register block");
_Static_assert(offsetof(TPluginRegisterBlock, RegisterFilter) == 12, "RegisterFilter");
_Static_assert(offsetof(TPluginRegisterBlock, RegisterToSelector) == 52, "RegisterToSelector");
_Static_assert(sizeof(TPluginHostBlock) == 142, "host block");
_Static_assert(offsetof(TPluginHostBlock, GetPreference) == 134, "GetPreference");
_Static_assert(sizeof(TPluginLayerObject) == 280, "layer object");
_Static_assert(sizeof(TPluginConvertBlock) == 116, "convert block");

static int32_t Register(TPluginMainBlock* main, TTestScenario* scenario) {
  TPluginRegisterBlock* reg = main->RegisterBlock;
  int32_t results[6];
  int32_t i;
  if (scenario)
    for (i = 0; i < scenario->PropertiesCalls && i < TP_MAX_PROPERTIES_CALLS; ++i)
      reg->SetProperties(scenario->Properties[i]);
  /* A slot's number is what a reader of scenario->Results goes by, so the order here must stay.
     The last two calls name tp.filter and tp.dummy, which the calls above them register. */
  results[0] = reg->RegisterFilter("tp.filter", u"Test", u"Test filter", 0x1FF);
  results[1] = reg->RegisterFileLoader("tp.loader", u"Test image", u".tpi,.tpx");
  results[2] = reg->RegisterFileSaver("tp.saver", u"Test image", u".tpi", 0xFFFFFFFFu);
  results[3] = reg->RegisterDummy("tp.dummy");
  results[4] = reg->RegisterAbout("tp.filter", u"About the test filter");
  results[5] = reg->RegisterToSelector("tp.dummy", scenario ? scenario->Selector : PLUGIN_SELECTOR_HOST_START);
  if (!scenario)
    return PLUGIN_OK;
  for (i = 0; i < 6; ++i)
    scenario->Results[i] = results[i];
  /* Answered whatever the six results were, so a scenario can make registration fail even when
     each call succeeded. */
  return scenario->ReturnValue;
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  TTestScenario* scenario = (TTestScenario*)MainBlock->GetBlock(TP_SCENARIO_BLOCK);
  if (Selector == PLUGIN_SELECTOR_REGISTER)
    return Register(MainBlock, scenario);
  if (scenario) {
    scenario->Calls++;
    scenario->LastSelector = Selector;
    /* Keeps the pointer and not the text: it can be read only as long as the caller's string
       lives. */
    scenario->LastName = Name;
  }
  return PLUGIN_OK;
}
