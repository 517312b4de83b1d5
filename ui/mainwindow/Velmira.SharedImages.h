#pragma once
// The shared pictures, read from the program's resources.

#include "ui/mainwindow/Velmira.Interfaces.SharedImages.h"

class TSharedImages : public ISharedImages {
public:
  // The About picture is a Windows bitmap among the image resources.
  void LoadAboutImage(QImage& bitmap) override;
};

// Registers ISharedImages as a singleton.
void RegisterSharedImagesTypes();
