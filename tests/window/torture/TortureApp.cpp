// The program with the re-entrancy torture inside: started as the program is, then driven by the
// torture until it closes itself.
#include <memory>

#include "TortureDriver.h"
#include "window/app/Kvorna.h"
#include "window/frame/OthelloWindow.h"

class TortureApp : public Kvorna {
 public:
  bool OnInit() override {
    driver = std::make_unique<TortureDriver>();
    if (!Kvorna::OnInit())
      return false;
    driver->Drive(dynamic_cast<OthelloWindow *>(GetTopWindow()));
    return true;
  }
  int OnExit() override {
    driver.reset();
    return Kvorna::OnExit();
  }

 private:
  std::unique_ptr<TortureDriver> driver;
};

wxIMPLEMENT_APP(TortureApp);
