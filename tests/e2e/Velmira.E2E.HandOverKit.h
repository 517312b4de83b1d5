#pragma once
// Preset files handed to the running program by a later start, as a person does who opens
// them from the file manager while the program runs.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <memory>

// The step in which a later start hands the file over and the running program reports the
// import with a message that begins with report, answered with OK.
inline TRoadStep HandOverStep(const char* name, const TRoot& root, std::unique_ptr<TProgram>& start, const QString& file,
                              const QString& report) {
  return {name, [&root, &start, file] { start = std::make_unique<TProgram>(root, QStringList{file}); },
          [report] { return AnswerMessage(report, ModalResult::OK); }, {}, 3000, 60000, true};
}

// Whether the later start ended by itself and cleanly once it had handed its file over.
inline bool HandedOver(const std::unique_ptr<TProgram>& start) {
  return start && (start->Process().state() == QProcess::NotRunning || start->Process().waitForFinished(10000)) &&
         start->Process().exitStatus() == QProcess::NormalExit && start->Process().exitCode() == 0;
}

// Walks the importing start's road and ends the process: 0 when the road reached its end, the
// import arrived and the later start handed over cleanly; the case expects
// "code 0 step Exit imported 1 handed 1".
[[noreturn]] inline void WalkImportingStart(const std::vector<TRoadStep>& steps, const bool& imported,
                                            const std::unique_ptr<TProgram>& start) {
  const auto [code, at] = WalkRoad(steps);
  const bool handedOver = HandedOver(start);
  std::fprintf(stderr, "code %d step %s imported %d handed %d\n", code, at, int(imported), int(handedOver));
  std::_Exit(code == 0 && imported && handedOver ? 0 : 3);
}
