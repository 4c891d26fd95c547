// The menus of the main window, top to bottom, with the label rule and the look-ups over them.
#include "CommandTable.h"

#include <array>
#include <cassert>

#include "CommandId.h"

namespace {

using enum UpdateRule;

// Appends entries in menu order.
class MenuWriter {
 public:
  // Each writer builds one MenuSpec. Every entry carries the writer's key and the extended flag in
  // force when it was added.
  explicit MenuWriter(MenuKey key) : spec{key, {}} {}

  MenuWriter &Item(int id, UpdateRule rule = Always) { return Add(ItemKind::Normal, id, rule); }
  MenuWriter &Check(int id, UpdateRule rule = Always) { return Add(ItemKind::Check, id, rule); }
  // The range is inclusive: Checks(ID_TIME_NONE, ID_TIME_USER) adds five check items, 59 to 63.
  // Ids need no enum name, so the depth range 43 to 58 adds sixteen items.
  MenuWriter &Checks(int first, int last, UpdateRule rule = Always) {
    for (int id = first; id <= last; id++)
      Check(id, rule);
    return *this;
  }
  // Inclusive like Checks: Items(ID_IMPORT_TEXT, ID_IMPORT_PGN) adds ids 11, 12 and 13.
  MenuWriter &Items(int first, int last, UpdateRule rule = Always) {
    for (int id = first; id <= last; id++)
      Item(id, rule);
    return *this;
  }
  // A submenu entry's rule is Always, so the update handlers never disable it.
  MenuWriter &Submenu(int id, MenuKey menu) {
    spec.entries.push_back({ItemKind::Submenu, id, Always, menu, extended});
    return *this;
  }
  MenuWriter &Separator() {
    // A separator has id 0, and its submenu field is simply the menu's own key.
    spec.entries.push_back({ItemKind::Separator, 0, Always, spec.key, extended});
    return *this;
  }
  // The entries that follow appear only in the extended Database menu, until Standard().
  MenuWriter &Extended() {
    extended = true;
    return *this;
  }
  MenuWriter &Standard() {
    extended = false;
    return *this;
  }
  // Moves the spec out; the writer is not used again afterwards.
  MenuSpec Done() { return std::move(spec); }

 private:
  MenuWriter &Add(ItemKind kind, int id, UpdateRule rule) {
    spec.entries.push_back({kind, id, rule, spec.key, extended});
    return *this;
  }

  MenuSpec spec;
  bool extended = false;
};

// Export lists the text item before the SGF item although their ids run the other way (15 before
// 14). The HTML to board PNG range then adds ids 16 to 21.
std::vector<MenuSpec> FileMenus() {
  return {
      MenuWriter(MenuKey::File)
          .Item(ID_LOAD_GAME, GameOrPractice)
          .Items(ID_SAVE_GAME, ID_RELEASE_GAME, Awake)
          .Separator()
          .Items(ID_ENTER_GAME_TEXT, ID_ENTER_TRANSCRIPT, GameOrPractice)
          .Submenu(ID_IMPORT_MENU, MenuKey::Import)
          .Submenu(ID_EXPORT_MENU, MenuKey::Export)
          .Separator()
          .Item(ID_EXIT)
          .Done(),
      MenuWriter(MenuKey::Import).Items(ID_IMPORT_TEXT, ID_IMPORT_PGN, GameOrPractice).Done(),
      MenuWriter(MenuKey::Export)
          .Item(ID_EXPORT_GAME_TEXT, Awake)
          .Item(ID_EXPORT_GAME_SGF, Awake)
          .Items(ID_EXPORT_GAME_HTML, ID_EXPORT_BOARD_PNG, Awake)
          .Done(),
  };
}

MenuSpec GameMenu() {
  return MenuWriter(MenuKey::Game)
      .Items(ID_NEW_GAME, ID_NEW_PRACTICE, Awake)
      .Item(ID_REPLAY, GameOrPractice)
      .Items(ID_ANALYZE, ID_RETROGRADE, Analyze)
      .Item(ID_SELF_PLAY, GameOrPractice)
      .Separator()
      .Item(ID_PROCEED_GAME, ProceedAsGame)
      .Item(ID_PROCEED_PRACTICE, ProceedAsPractice)
      .Separator()
      .Item(ID_SETUP_BOARD, GameOrPractice)
      .Done();
}

// Under rule Awake only the five computer function checks can be disabled; Spy stays enabled.
std::vector<MenuSpec> EngineSettingsMenus() {
  return {
      MenuWriter(MenuKey::EngineSettings)
          .Submenu(ID_FUNCTION_MENU, MenuKey::Function)
          .Submenu(ID_DEPTH_MENU, MenuKey::SearchDepth)
          .Submenu(ID_TIME_MENU, MenuKey::Time)
          .Submenu(ID_BOOK_MENU, MenuKey::Book)
          .Submenu(ID_MIDGAME_MENU, MenuKey::Midgame)
          .Submenu(ID_POSITION_TABLE_MENU, MenuKey::PositionTable)
          .Done(),
      MenuWriter(MenuKey::Function)
          .Checks(ID_FUNCTION_RANDOM, ID_FUNCTION_INACTIVE, Awake)
          .Separator()
          .Check(ID_SPY)
          .Done(),
      MenuWriter(MenuKey::SearchDepth).Checks(ID_DEPTH_FIRST, ID_DEPTH_LAST, Awake).Done(),
      MenuWriter(MenuKey::Time).Checks(ID_TIME_NONE, ID_TIME_USER, Awake).Done(),
      MenuWriter(MenuKey::Book)
          .Check(ID_USE_BOOK)
          .Separator()
          .Checks(ID_HUMAN_OPENINGS, ID_FORCE_OPENING)
          .Separator()
          .Checks(ID_BOOK_RANDOM_FIRST, ID_BOOK_RANDOM_LAST)
          .Separator()
          .Check(ID_PRACTICE_BOOK_ONLY)
          .Done(),
      MenuWriter(MenuKey::Midgame).Checks(ID_MIDGAME_FIRST, ID_MIDGAME_LAST).Done(),
      MenuWriter(MenuKey::PositionTable).Checks(ID_HASH_FIRST, ID_HASH_LAST).Done(),
  };
}

// Both submenu entries use ID_OPTIONS_SUBMENU. They differ only by the menu they open, and
// LabelSlot uses that to pick each label.
std::vector<MenuSpec> OptionsMenus() {
  return {
      MenuWriter(MenuKey::Options)
          .Checks(ID_VIEW_MOVES, ID_SHOW_MOVE_COUNT)
          .Separator()
          .Checks(ID_EVALS_ON_BOARD, ID_GRAPH_WINDOW)
          .Separator()
          .Item(ID_FULL_SCREEN)
          .Separator()
          .Checks(ID_AUTO_FORCE, ID_PAUSE)
          .Separator()
          .Submenu(ID_OPTIONS_SUBMENU, MenuKey::Language)
          .Separator()
          .Submenu(ID_OPTIONS_SUBMENU, MenuKey::Animation)
          .Done(),
      MenuWriter(MenuKey::Language).Checks(ID_LANGUAGE_FIRST, ID_LANGUAGE_LAST).Done(),
      MenuWriter(MenuKey::Animation).Checks(ID_ANIMATION_NONE, ID_ANIMATION_SLOW).Done(),
  };
}

MenuSpec ToolsMenu() {
  return MenuWriter(MenuKey::Tools)
      .Item(ID_TAKE_BACK, StepBack)
      .Item(ID_GOTO_START, GotoStart)
      .Item(ID_STEP_FORWARD, StepForward)
      .Item(ID_GOTO_END, GotoEnd)
      .Items(ID_GOTO_MOVE, ID_EVALUATE_REPLAY, Replay)
      .Separator()
      .Item(ID_EDIT_INFO, Awake)
      .Separator()
      .Items(ID_REFLECT_DOWNWARD, ID_ROTATE, Awake)
      .Separator()
      .Item(ID_SWITCH_COLORS, Awake)
      .Separator()
      .Item(ID_HIGHLIGHT_STABLE, Awake)
      .Separator()
      .Item(ID_FORCE_MOVE, StopThinking)
      .Done();
}

// The two Lookup entries and their separator come first but are extended, so the unextended menu
// opens with ID_LOAD_GAME_DB. Extending puts them back on top, because ExtendDatabaseMenu rebuilds
// the menu in this table order.
MenuSpec DatabaseMenu() {
  return MenuWriter(MenuKey::Database)
      .Extended()
      .Item(ID_LOOKUP_THIS, LookupThisPosition)
      .Check(ID_LOOKUP_ALL, Lookup)
      .Separator()
      .Standard()
      .Item(ID_LOAD_GAME_DB, Awake)
      .Item(ID_LOAD_PLAYER_DB, PlayerLoadable)
      .Item(ID_LOAD_TOURNAMENT_DB, TournamentLoadable)
      .Items(ID_LOAD_DB_CONFIG, ID_DISPLAY_LOADED, Awake)
      .Extended()
      .Items(ID_PLAYER_RESTRICT, ID_YEAR_RESTRICT, Lookup)
      .Separator()
      .Checks(ID_DISPLAY_FREQUENCIES, ID_DISP_PROG_PROG, Lookup)
      .Separator()
      .Item(ID_SORT_ORDER, Lookup)
      .Separator()
      .Checks(ID_LIST_FIRST_100, ID_LIST_FIRST_1000, Lookup)
      .Done();
}

std::vector<MenuSpec> BookAndHelpMenus() {
  return {
      MenuWriter(MenuKey::BookLearning)
          .Item(ID_LEARN_GAME, LearnGame)
          .Separator()
          .Item(ID_NEGAMAX_BOOK, NegamaxBook)
          .Separator()
          .Item(ID_LEARNING_PARAMETERS, Awake)
          .Done(),
      MenuWriter(MenuKey::Help).Items(ID_ABOUT, ID_ONLINE_HELP).Done(),
  };
}

// The menus come out in MenuKey order, File to Help, 18 in all. Look-ups go by key, not by
// position.
std::vector<MenuSpec> BuildMenus() {
  std::vector<MenuSpec> menus;
  const auto append = [&menus](std::vector<MenuSpec> more) {
    for (MenuSpec &menu : more)
      menus.push_back(std::move(menu));
  };
  append(FileMenus());
  append({GameMenu()});
  append(EngineSettingsMenus());
  append(OptionsMenus());
  append({ToolsMenu(), DatabaseMenu()});
  append(BookAndHelpMenus());
  return menus;
}

// A title's text slot is its index here: File is 0, Database is 5 and Help is 7.
constexpr std::array<MenuKey, 8> MENU_BAR = {
    MenuKey::File,  MenuKey::Game,     MenuKey::EngineSettings, MenuKey::Options,
    MenuKey::Tools, MenuKey::Database, MenuKey::BookLearning,   MenuKey::Help};

// Slots of the Database, Book Learning and Help labels, ids 128 to 151.
constexpr std::array<int, 24> LATE_LABEL_SLOTS = {140, 141, 134, 135, 136, 137, 138, 139,
                                                  142, 143, 144, 145, 146, 147, 148, 149,
                                                  150, 151, 152, 153, 154, 155, 156, 157};

// The two Options submenus share one id; their labels are told apart by the menu they open.
constexpr int LANGUAGE_SUBMENU_SLOT = 107;
constexpr int ANIMATION_SUBMENU_SLOT = 108;

}  // namespace

// Built once, on the first call. The vector, and the entry pointers FindCommand returns into it,
// stay valid for the rest of the run.
const std::vector<MenuSpec> &AllMenus() {
  static const std::vector<MenuSpec> menus = BuildMenus();
  return menus;
}

// Linear search by key; with the table as built, every key is found. Without assertions, the
// fallback returns the first menu, File.
const MenuSpec &MenuOf(MenuKey key) {
  for (const MenuSpec &menu : AllMenus())
    if (menu.key == key)
      return menu;
  assert(false && "every menu key has a menu");
  return AllMenus().front();
}

std::span<const MenuKey> MenuBarMenus() { return MENU_BAR; }

// The index in MENU_BAR. A submenu key such as Import asserts, and yields 0 without assertions.
int MenuBarTitleSlot(MenuKey key) {
  for (std::size_t i = 0; i < MENU_BAR.size(); i++)
    if (MENU_BAR[i] == key)
      return static_cast<int>(i);
  assert(false && "a menu of the menu bar");
  return 0;
}

// Worked examples: ID_LOAD_GAME 2 gives 8 and ID_TAKE_BACK 114 gives 120. The two export ids trade
// the slots that id + 6 would give: SGF 14 gets 21 and text 15 gets 20. Ids 128 to 151 index the
// 24-entry table, so ID_LOOKUP_THIS gives 140 and ID_ONLINE_HELP gives 157.
int CommandLabelSlot(int id) {
  if (id == ID_EXPORT_GAME_SGF)
    return 21;
  if (id == ID_EXPORT_GAME_TEXT)
    return 20;
  if (id >= ID_LOOKUP_THIS && id <= ID_ONLINE_HELP)
    return LATE_LABEL_SLOTS[id - ID_LOOKUP_THIS];
  return id + 6;
}

// Only the shared Options submenu id needs the opened menu to choose its slot. Other submenu ids
// use id + 6, so ID_IMPORT_MENU 8 gives 14.
int LabelSlot(const MenuEntry &entry) {
  if (entry.kind == ItemKind::Submenu && entry.id == ID_OPTIONS_SUBMENU)
    return entry.submenu == MenuKey::Language ? LANGUAGE_SUBMENU_SLOT : ANIMATION_SUBMENU_SLOT;
  return CommandLabelSlot(entry.id);
}

// Scans every menu and returns the first command entry with the id. Submenu entries are skipped,
// so ID_OPTIONS_SUBMENU and the other submenu ids give null.
const MenuEntry *FindCommand(int id) {
  for (const MenuSpec &menu : AllMenus())
    for (const MenuEntry &entry : menu.entries)
      if (entry.id == id && entry.kind != ItemKind::Submenu && entry.kind != ItemKind::Separator)
        return &entry;
  return nullptr;
}

// Ids with no entry, such as the board keys, get Always, which the update handlers leave enabled.
UpdateRule RuleOf(int id) {
  const MenuEntry *entry = FindCommand(id);
  return entry != nullptr ? entry->rule : Always;
}
