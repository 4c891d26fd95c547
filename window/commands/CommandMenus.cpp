// Building and labelling the main window's menus.
#include "CommandMenus.h"

#include <wx/menu.h>

#include "texts/Language.h"

namespace {

// Only Check entries become wx check items; Normal entries, and any other kind passed in, become
// plain items.
wxItemKind KindOf(ItemKind kind) { return kind == ItemKind::Check ? wxITEM_CHECK : wxITEM_NORMAL; }

}  // namespace

// Works on a copy, so the caller's text keeps its marks.
wxString StripAmps(const wxString &text) {
  wxString stripped = text;
  stripped.Replace("&", "");
  return stripped;
}

// Worked example: "&File" gives 'f'; in "A && &B" the '&' at index 2 sees another '&', so the
// extra increment skips the pair, and the '&' at index 5 gives 'b'. A lone '&' at the very end is
// never read as a mark because the loop stops one short of the last character.
wxUniChar Mnemonic(const wxString &text) {
  for (std::size_t i = 0; i + 1 < text.length(); i++) {
    if (text[i] != '&')
      continue;
    if (text[i + 1] != '&')
      return wxString(text[i + 1]).Lower()[0];
    i++;
  }
  return 0;
}

// All 18 menus exist before any item is made, because a submenu entry needs the menu it opens.
// Every item starts with a placeholder label until PopulateMenus runs. Extended Database items are
// created here too but kept in heldBack, which owns them until the menu shows them.
CommandMenus::CommandMenus() {
  for (wxMenu *&menu : menus)
    menu = new wxMenu();
  for (const MenuSpec &spec : AllMenus()) {
    for (const MenuEntry &entry : spec.entries) {
      // The submenu entry is stored, not put in items, so Item and Check never return or touch it.
      if (entry.kind == ItemKind::Submenu) {
        submenuEntries[entry.submenu] = new wxMenuItem(
            Menu(spec.key), entry.id, "dummy", wxEmptyString, wxITEM_NORMAL, Menu(entry.submenu));
      } else if (entry.kind != ItemKind::Separator) {
        auto *item =
            new wxMenuItem(Menu(spec.key), entry.id, "dummy", wxEmptyString, KindOf(entry.kind));
        items[entry.id] = item;
        if (entry.extended)
          heldBack[entry.id].reset(item);
      }
    }
    AppendEntries(spec, false);
  }
}

CommandMenus::~CommandMenus() {
  // Without a menu bar nothing else owns the menus.
  if (!attached)
    for (MenuKey key : MenuBarMenus())
      delete Menu(key);
}

void CommandMenus::AppendEntries(const MenuSpec &spec, bool withExtended) {
  wxMenu *menu = Menu(spec.key);
  for (const MenuEntry &entry : spec.entries) {
    if (entry.extended && !withExtended)
      continue;
    if (entry.kind == ItemKind::Separator) {
      menu->AppendSeparator();
    } else if (entry.kind == ItemKind::Submenu) {
      menu->Append(submenuEntries.at(entry.submenu));
    } else {
      // Ownership passes to the menu: release keeps the item alive, erase drops the empty pointer,
      // and from then on Check may reach the item.
      if (entry.extended) {
        heldBack.at(entry.id).release();
        heldBack.erase(entry.id);
      }
      menu->Append(items.at(entry.id));
    }
  }
}

// attached is set so the destructor leaves the menus to the bar. The bar's positions follow
// MenuBarMenus, which PopulateMenuBar relies on.
wxMenuBar *CommandMenus::CreateMenuBar(const Language &language) {
  auto *bar = new wxMenuBar();
  attached = true;
  for (MenuKey key : MenuBarMenus())
    bar->Append(Menu(key), language.Text(MenuBarTitleSlot(key)));
  return bar;
}

// Held-back items are skipped while the menu is unextended. After ExtendDatabaseMenu the added
// items keep their placeholder label until this runs again.
void CommandMenus::PopulateMenus(const Language &language) {
  for (const MenuSpec &spec : AllMenus()) {
    for (const MenuEntry &entry : spec.entries) {
      if (entry.kind == ItemKind::Separator || (entry.extended && !extended))
        continue;
      wxMenuItem *item =
          entry.kind == ItemKind::Submenu ? submenuEntries.at(entry.submenu) : items.at(entry.id);
      item->SetItemLabel(language.Text(LabelSlot(entry)));
    }
  }
}

// Position i of the bar holds the i-th key, because CreateMenuBar appended the menus in that same
// order.
void CommandMenus::PopulateMenuBar(wxMenuBar *bar, const Language &language) {
  const auto keys = MenuBarMenus();
  for (std::size_t i = 0; i < keys.size(); i++)
    bar->SetMenuLabel(i, language.Text(MenuBarTitleSlot(keys[i])));
}

void CommandMenus::ExtendDatabaseMenu() {
  if (extended)
    return;
  extended = true;
  wxMenu *menu = Menu(MenuKey::Database);
  // Rebuilt in table order: the standard items are taken out and appended again with the others.
  while (menu->GetMenuItemCount() > 0) {
    wxMenuItem *item = menu->FindItemByPosition(0);
    // Separators are destroyed and made anew by AppendEntries. Command items and submenu entries
    // are only detached, so the pointers in items and submenuEntries stay valid for appending them
    // again.
    if (item->IsSeparator())
      menu->Destroy(item);
    else
      menu->Remove(item);
  }
  AppendEntries(MenuOf(MenuKey::Database), true);
}

wxMenuItem *CommandMenus::Item(int id) const {
  const auto found = items.find(id);
  return found != items.end() ? found->second : nullptr;
}

// Held-back items are in no menu yet and are skipped, as are ids with no item, such as submenu
// ids.
void CommandMenus::Check(int id, bool on) {
  if (wxMenuItem *item = Item(id); item != nullptr && !heldBack.contains(id))
    item->Check(on);
}

// Worked example: CheckOne(ID_TIME_NONE, ID_TIME_USER, ID_TIME_BLITZ) checks 60 and unchecks 59,
// 61, 62 and 63.
void CommandMenus::CheckOne(int first, int last, int chosen) {
  for (int id = first; id <= last; id++)
    Check(id, id == chosen);
}
