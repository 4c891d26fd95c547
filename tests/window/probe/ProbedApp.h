// The program with a probe inside: started as the program is, with the probe made for its main
// window once that exists and gone before the program ends.
#pragma once

#include <memory>

#include "window/app/Kvorna.h"
#include "window/frame/OthelloWindow.h"

// Probe is made from the main window's pointer.
template <typename Probe>
class ProbedApp : public Kvorna {
 public:
  bool OnInit() override {
    if (!Kvorna::OnInit())
      return false;
    probe = std::make_unique<Probe>(dynamic_cast<OthelloWindow *>(GetTopWindow()));
    return true;
  }
  int OnExit() override {
    probe.reset();
    return Kvorna::OnExit();
  }

 private:
  std::unique_ptr<Probe> probe;
};
