/*
 * Holds the out-of-line virtual destructor of the single-instance contract.
 */
#include "app/environment/Velmira.Interfaces.SingleInstance.h"

ISingleInstance::~ISingleInstance() = default;
