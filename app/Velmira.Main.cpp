// The program's main block.

#include "app/Velmira.Modules.h"
#include "core/Velmira.Application.h"

int main() {
  RegisterModules();
  TApplicationHelper::Bootstrap();
  TApplicationHelper::SetState(TApplicationState::Starting);
  TApplicationHelper::SetState(TApplicationState::Finalizing);
  return 0;
}
