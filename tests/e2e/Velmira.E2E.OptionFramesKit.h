#pragma once
// What the option frame roads share: the property bar, the frame it shows and that frame's
// controls, the tools by their facets, and calls posted to the bar's event loop.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/panels/OptionsFrameUnit.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QApplication>

#include <functional>
#include <memory>

namespace OptionFramesKit {

inline TOptionsFrame* Bar() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* bar = window->findChild<TOptionsFrame*>())
      return bar;
  return nullptr;
}

// The attached frame when it is the one of that class and on screen.
inline TToolOptionsFrame* Shown(const char* frameClass) {
  TOptionsFrame* bar = Bar();
  TToolOptionsFrame* frame = bar ? bar->AttachedFrame() : nullptr;
  return frame && frame->isVisible() && frame->objectName() == QString::fromLatin1(frameClass) ? frame : nullptr;
}

template <class T>
T* Control(const char* frameClass, const char* name) {
  TToolOptionsFrame* frame = Shown(frameClass);
  return frame ? frame->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// The named tool by its facet.
template <class I>
std::shared_ptr<I> ToolAs(TToolName name) {
  return std::dynamic_pointer_cast<I>(Service<ITools>()->GetTool(name));
}

inline void Post(const std::function<void()>& call) { QTimer::singleShot(0, Bar(), call); }

// The documents the road changed are not kept.
inline TRoadStep ExitWithoutSaving() {
  return {"File > Exit, not saving", [] { Click("MenuExit"); },
          [] {
            AnswerMessage(QStringLiteral("Save changes"), ModalResult::No);
            return false;
          },
          [] {
            if (Unlocked())
              Click("MenuExit");
          },
          2000, 60000, true};
}

} // namespace OptionFramesKit
