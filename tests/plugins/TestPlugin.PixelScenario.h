/* What a test asks of tp_pixels.plg, passed as a block under TP_PIXEL_SCENARIO_BLOCK: the
 * plug-in drives the data access, pixel fetcher, area iterator, convert and memory blocks on
 * the active layer of the active document (an RGBA8 layer of at least 300 x 200) and appends
 * every answer to Results, in the order of the test's table. C and C++. */
#ifndef TESTPLUGIN_PIXELSCENARIO_H
#define TESTPLUGIN_PIXELSCENARIO_H

#include "plugins/velmira_plugin.h"

#define TP_PIXEL_SCENARIO_BLOCK 6003
#define TP_PIXEL_MAX_RESULTS 200

typedef struct TPixelScenario {
  int32_t Results[TP_PIXEL_MAX_RESULTS];
  int32_t Count;
} TPixelScenario;

#endif
