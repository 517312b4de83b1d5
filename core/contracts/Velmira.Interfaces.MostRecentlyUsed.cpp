/*
 * Gives the recent-files interface its one out-of-line destructor definition.
 */
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"

IMostRecentlyUsed::~IMostRecentlyUsed() = default;
