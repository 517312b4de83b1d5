/* A library without PLGMain. */
#include <stdint.h>

int32_t tp_bad_noentry_value = 1;
