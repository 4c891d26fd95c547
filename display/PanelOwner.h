// What every panel and side window of the display asks of the main window that owns it. The main
// window (window/) implements this, so the display never depends on it; tests use small owners.
#pragma once

class Language;

class PanelOwner {
 public:
  // The texts the panels show; the owner's current language.
  virtual const Language *GetLanguage() const = 0;

  // Dispatches pending window events and idle processing until none remain. Commands reach the
  // controller from here, nested inside whatever called it.
  virtual void SleepingAction() = 0;

 protected:
  ~PanelOwner() = default;
};
