#pragma once
// The program's pictures that windows show.

class QImage;

class ISharedImages {
public:
  virtual ~ISharedImages();
  // Fills the image with the About picture; raises EVelmiraError when it cannot be read.
  virtual void LoadAboutImage(QImage& bitmap) = 0;
};
