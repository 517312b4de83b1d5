#pragma once
// What the shell's services ask of the brush library.

#include <QUuid>

class IBrushLibrary {
public:
  virtual ~IBrushLibrary() = default;
  // Whether the library holds a brush variant with this identifier.
  virtual bool HasVariant(const QUuid& id) = 0;
};
