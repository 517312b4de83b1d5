/*
 * Defines ILocalization's destructor outside the header; derived destructors call it, so linking
 * needs this unit.
 */
#include "core/contracts/Velmira.Interfaces.Localization.h"

ILocalization::~ILocalization() = default;
