#pragma once

#include "base/geometry.h"
#include "engine/card.h"
#include "engine/engine.h"

// What the panel reads of the engine's last search. The engine copies these out under its
// lock, so each call gives one consistent value.
class PanelSource {
 public:
  virtual ~PanelSource() = default;
  virtual CardList DisplayList() const = 0;
  virtual int ShownDeadwood() const = 0;
  virtual Point ResultPoint(int which) const = 0;
};

class EnginePanelSource : public PanelSource {
 public:
  explicit EnginePanelSource(const Engine& engine) : engine_(engine) {}
  CardList DisplayList() const override { return engine_.DisplayList(); }
  int ShownDeadwood() const override { return engine_.ShownDeadwood(); }
  Point ResultPoint(int which) const override { return engine_.ResultPoint(which); }

 private:
  const Engine& engine_;
};
