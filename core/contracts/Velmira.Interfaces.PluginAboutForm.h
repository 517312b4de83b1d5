#pragma once
// The about box of a plug-in: three lines of the plug-in's own text, shown modally.

#include <QString>

class IPluginAboutForm {
public:
  virtual ~IPluginAboutForm() = default;
  // Shows the box on the main thread and returns when the user closed it; any thread may call.
  virtual void Show(const QString& title, const QString& secondLine, const QString& comment) = 0;
};
