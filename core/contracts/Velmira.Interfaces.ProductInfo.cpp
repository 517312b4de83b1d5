#include "core/contracts/Velmira.Interfaces.ProductInfo.h"

IProductInfo::~IProductInfo() = default;
