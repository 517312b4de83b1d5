#include "core/contracts/Velmira.Interfaces.StandardResources.h"

IStandardResources::~IStandardResources() = default;
