/*
 * Gives back what the guards took through the manager's ReleaseTile, and logs a std::exception
 * under the guard's name, because an exception that leaves a destructor ends the program.
 */
#include "engine/tiles/ZTK.TileGuards.h"

#include "engine/base/ZTK.Logger.h"

#include <QString>

#include <exception>

namespace {

void ReleaseLogged(TZTKTileManager& manager, pZTKTile tile, const char* holder) {
  try {
    manager.ReleaseTile(tile);
  } catch (const std::exception& e) {
    TZTKLogger::Error(&e, QString::fromLatin1(holder));
  }
}

}  // namespace

TZTKTileLock::~TZTKTileLock() {
  if (FLocked && FTile != nullptr) {
    ReleaseLogged(FManager, FTile, "TZTKTileLock");
  }
}

TZTKTileHold::~TZTKTileHold() {
  if (FTile != nullptr) {
    ReleaseLogged(FManager, FTile, "TZTKTileHold");
  }
}
