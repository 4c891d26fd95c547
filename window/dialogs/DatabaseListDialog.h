// The dialog that lists the loaded Thor databases: the player and tournament lists with their
// numbers of names, and every game database with its year and number of games.
#pragma once

#include "window/dialogs/ModalDialog.h"

class DisplayInterface;
class ThorData;

// Usage:
//   DatabaseListDialog dialog(window, language, &data);
//   dialog.ShowModal();
// ShowModal returns wxID_OK however the dialog is closed.
class DatabaseListDialog : public ModalDialog {
 public:
  DatabaseListDialog(wxWindow *parent, const Language &language, const ThorData *data);
};

// Shows the dialog for the main window that owns the data; installed with
// SetDatabaseListPresenter, so that loading a database configuration ends by showing what loaded.
void PresentDatabaseList(DisplayInterface *owner, const ThorData &data);
