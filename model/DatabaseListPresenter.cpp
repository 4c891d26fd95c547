// The replaceable presenter of the loaded-databases dialog.
#include "DatabaseListPresenter.h"

namespace {

void show_nothing(DisplayInterface *, const ThorData &) {}

// Never null, since SetDatabaseListPresenter replaces nullptr with show_nothing, so
// ShowDatabaseList calls it without a check.
DatabaseListPresenter current_presenter = show_nothing;

}  // namespace

DatabaseListPresenter SetDatabaseListPresenter(DatabaseListPresenter presenter) {
  const DatabaseListPresenter previous = current_presenter;
  current_presenter = presenter != nullptr ? presenter : show_nothing;
  return previous;
}

void ShowDatabaseList(DisplayInterface *owner, const ThorData &data) {
  current_presenter(owner, data);
}
