#pragma once
// Blocking of user interaction while a command or a tool gesture runs. Each member is counted;
// the main window is blocked while Application's count is above zero.

#include "engine/base/ZTK.EnumSet.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

enum class TInteraction : uint8_t { MainMenu, Palettes, DocumentSwitching, Application };
using TInteractions = TZTKEnumSet<TInteraction>;

inline constexpr int32_t InteractionCount = int32_t(TInteraction::Application) + 1;

// The ids of the palettes that a block of the palettes or the main menu leaves alone.
using TBlockExceptions = QStringList;

inline TBlockExceptions MakeBlockExceptions(const QString& id) { return TBlockExceptions{id}; }
inline TBlockExceptions MakeBlockExceptions(std::initializer_list<QString> ids) { return TBlockExceptions(ids); }
// Whether an element equals id exactly, letter case included.
inline bool BlockExceptionsContain(const TBlockExceptions& exceptions, const QString& id) {
  return exceptions.contains(id, Qt::CaseSensitive);
}

class IUserInteraction {
public:
  virtual ~IUserInteraction() = default;
  virtual void Block(TInteractions interactions) = 0;
  virtual void Unblock(TInteractions interactions) = 0;
  virtual bool IsBlocked(TInteraction interaction) = 0;
  // Blocks with palette ids left alone; the exceptions of the block that takes a member from
  // unblocked to blocked hold until it is unblocked.
  virtual void Block(TInteractions interactions, const TBlockExceptions& exceptions) = 0;
  // True when any member of the set is blocked; an empty set is never blocked.
  bool IsBlocked(TInteractions interactions) {
    for (int32_t i = 0; i < InteractionCount; ++i) {
      if (interactions.Contains(TInteraction(i)) && IsBlocked(TInteraction(i)))
        return true;
    }
    return false;
  }
};

// What the members' objects do when their member is blocked and unblocked; every registered
// implementation is told, on the main thread.
class IBlockableMainMenu {
public:
  virtual ~IBlockableMainMenu() = default;
  virtual void BlockMainMenu(const TBlockExceptions& exceptions) = 0;
  virtual void UnblockMainMenu() = 0;
};

class IBlockablePalette {
public:
  virtual ~IBlockablePalette() = default;
  virtual void BlockPalette(const TBlockExceptions& exceptions) = 0;
  virtual void UnblockPalette() = 0;
};

class IBlockableDocumentSwitching {
public:
  virtual ~IBlockableDocumentSwitching() = default;
  virtual void BlockDocumentSwitching() = 0;
  virtual void UnblockDocumentSwitching() = 0;
};

class IBlockableMainWindow {
public:
  virtual ~IBlockableMainWindow() = default;
  virtual void BlockMainWindow() = 0;
  virtual void UnblockMainWindow() = 0;
};
