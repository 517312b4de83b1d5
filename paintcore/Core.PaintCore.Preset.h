#pragma once
// Carries a preset's data (a captured brush, paper, colour list or image stamp) to the engine
// without loading it until a stroke needs it. Copies of a preset share one loaded value, so
// the paint settings may be copied freely and the data is still loaded once.

#include <functional>
#include <memory>
#include <utility>

template <class T>
class TPaintCorePreset {
public:
  using TCreateFunc = std::function<T()>;

  // A preset that carries no data.
  TPaintCorePreset() = default;
  explicit TPaintCorePreset(TCreateFunc createFunc) : FState(std::make_shared<TState>()) {
    FState->CreateFunc = std::move(createFunc);
  }

  bool IsDataAvailable() const { return FState && FState->CreateFunc; }
  bool IsDataCreated() const { return FState && FState->Created; }
  // Loads the data on first use; an error of the create function propagates and a later
  // call tries again. Without data an empty value.
  const T& Data() const {
    if (!IsDataAvailable()) return Empty();
    if (!FState->Created) {
      FState->Data = FState->CreateFunc();
      FState->Created = true;
    }
    return FState->Data;
  }
  // Lets change modify or release the loaded value; nothing without data.
  template <class F>
  void Change(F&& change) {
    if (IsDataAvailable()) change(FState->Data);
  }

private:
  struct TState {
    T Data{};
    bool Created = false;
    TCreateFunc CreateFunc;
  };
  static const T& Empty() {
    static const T empty{};
    return empty;
  }

  std::shared_ptr<TState> FState;
};
