#pragma once
// The "File Information" window as a service: lists the active document's Exif data. Any
// thread may call; the window runs modally on the main thread.

class IFileInformationForm {
public:
  virtual ~IFileInformationForm() = default;
  virtual void Show() = 0;
};
