// The loaded-databases dialog as the game model sees it: ThorData shows it after a database
// configuration was loaded. The window layer installs a presenter that shows the modal dialog;
// without one (programs without windows, tests) nothing is shown.
#pragma once

class DisplayInterface;
class ThorData;

// Shows what data has loaded, for the owning window, and returns when the user has seen it.
using DatabaseListPresenter = void (*)(DisplayInterface *owner, const ThorData &data);

// Installs a presenter; nullptr restores the default, which shows nothing. Returns the previous
// one.
DatabaseListPresenter SetDatabaseListPresenter(DatabaseListPresenter presenter);

// Shows the loaded databases through the installed presenter.
void ShowDatabaseList(DisplayInterface *owner, const ThorData &data);
