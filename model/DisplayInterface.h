// What the controller needs of the main window: the window implements this, so the game model
// and the controller never depend on the windowing library.
#pragma once

class Language;

class DisplayInterface {
 public:
  // The current text record of the window.
  virtual const Language *GetLanguage() const = 0;

 protected:
  ~DisplayInterface() = default;
};
