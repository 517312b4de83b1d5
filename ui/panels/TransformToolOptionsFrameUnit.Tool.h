#pragma once
// What the transform option frame needs of the transform tool it is bound to: apply and cancel,
// the messages the tool sends when a transformation begins or ends and when its values change,
// the tool's name, and its scale, skew and angle. One adapter per transform tool; each fetches
// its tool anew for every call, so that a frame never keeps a tool alive.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Lookup.h"

#include <QString>

#include <functional>
#include <memory>

class TTransformToolOptionsFrameTool {
public:
  explicit TTransformToolOptionsFrameTool(std::shared_ptr<TToolLookup> toolsHelper);
  virtual ~TTransformToolOptionsFrameTool() = default;

  virtual void Apply() = 0;
  virtual void Cancel() = 0;
  virtual TMessageClass GetStateChangedMessage() const = 0;
  virtual TMessageClass GetSettingsChangedMessage() const = 0;
  // From a state message of this tool: true when a transformation began, false when it ended.
  virtual bool GetStateChangedMessageValue(const TMessageBase& message) const = 0;
  virtual TToolName GetToolName() const = 0;
  // 1.0 is 100 %; (0, 0) and 0 without the tool or while it transforms nothing.
  virtual TFloatPoint GetScale() const = 0;
  virtual void SetScale(TFloatPoint value) = 0;
  virtual TFloatPoint GetSkew() const = 0;
  virtual void SetSkew(TFloatPoint value) = 0;
  // Degrees.
  virtual float GetAngle() const = 0;
  virtual void SetAngle(float value) = 0;

protected:
  std::shared_ptr<TToolLookup> FToolsHelper;
};

// An adapter class: its name (which names the frame bound to it) and how to make one.
struct TTransformToolOptionsFrameToolClass {
  QString ClassName;
  std::function<std::unique_ptr<TTransformToolOptionsFrameTool>(std::shared_ptr<TToolLookup>)> Create;
};

// The adapter over the tool interface I: forwards every call to the tool of that interface,
// fetched anew, and answers the neutral value without it.
template <class I>
class TTransformToolOptionsFrameToolOf : public TTransformToolOptionsFrameTool {
public:
  using TTransformToolOptionsFrameTool::TTransformToolOptionsFrameTool;

  void Apply() override { Call([](I& tool) { tool.Apply(); }); }
  void Cancel() override { Call([](I& tool) { tool.Cancel(); }); }
  TFloatPoint GetScale() const override { return Read<TFloatPoint>([](I& tool) { return tool.GetScale(); }); }
  void SetScale(TFloatPoint value) override { Call([value](I& tool) { tool.SetScale(value); }); }
  TFloatPoint GetSkew() const override { return Read<TFloatPoint>([](I& tool) { return tool.GetSkew(); }); }
  void SetSkew(TFloatPoint value) override { Call([value](I& tool) { tool.SetSkew(value); }); }
  float GetAngle() const override { return Read<float>([](I& tool) { return tool.GetAngle(); }); }
  void SetAngle(float value) override { Call([value](I& tool) { tool.SetAngle(value); }); }

protected:
  std::shared_ptr<I> Tool() const { return FToolsHelper->template GetTool<I>(); }

private:
  template <class F>
  void Call(F call) const {
    if (const auto tool = Tool())
      call(*tool);
  }
  template <class R, class F>
  R Read(F read) const {
    const auto tool = Tool();
    return tool ? read(*tool) : R{};
  }
};
