// The command ids of the main window: one per menu item, tool bar button, accelerator and button.
#pragma once

// A menu item, its tool bar button and its accelerators share one id, and so one handler and one
// update rule. The numbers are fixed: the settings file stores the ids of the chosen options.
enum CommandId : int {
  ID_NOTHING = 1,  // Escape and Return: nothing happens

  // File.
  ID_LOAD_GAME = 2,
  ID_SAVE_GAME = 3,
  ID_SAVE_GAME_AS = 4,
  ID_RELEASE_GAME = 5,
  ID_ENTER_GAME_TEXT = 6,
  ID_ENTER_TRANSCRIPT = 7,
  ID_IMPORT_MENU = 8,
  ID_EXPORT_MENU = 9,
  ID_EXIT = 10,
  ID_IMPORT_TEXT = 11,
  ID_IMPORT_SGF = 12,
  ID_IMPORT_PGN = 13,
  ID_EXPORT_GAME_SGF = 14,
  ID_EXPORT_GAME_TEXT = 15,
  ID_EXPORT_GAME_HTML = 16,
  ID_EXPORT_GAME_EPS = 17,
  ID_EXPORT_GAME_PNG = 18,
  ID_EXPORT_BOARD_EPS = 19,
  ID_EXPORT_BOARD_BMP = 20,
  ID_EXPORT_BOARD_PNG = 21,

  // Game.
  ID_NEW_GAME = 22,
  ID_NEW_PRACTICE = 23,
  ID_REPLAY = 24,
  ID_ANALYZE = 25,
  ID_RETROGRADE = 26,
  ID_SELF_PLAY = 27,
  ID_PROCEED_GAME = 28,
  ID_PROCEED_PRACTICE = 29,
  ID_SETUP_BOARD = 30,

  // Engine settings: the submenu entries, then their items.
  ID_FUNCTION_MENU = 31,
  ID_DEPTH_MENU = 32,
  ID_TIME_MENU = 33,
  ID_BOOK_MENU = 34,
  ID_MIDGAME_MENU = 35,
  ID_POSITION_TABLE_MENU = 36,
  ID_FUNCTION_RANDOM = 37,
  ID_FUNCTION_BLACK = 38,
  ID_FUNCTION_WHITE = 39,
  ID_FUNCTION_OBSERVE = 40,
  ID_FUNCTION_INACTIVE = 41,
  ID_SPY = 42,
  ID_DEPTH_FIRST = 43,  // "1 move"
  ID_DEPTH_USER_DEFINED = 55,
  ID_DEPTH_TIME_DEPENDENT = 56,
  ID_DEPTH_LAST = 58,  // solving for the exact score
  ID_TIME_NONE = 59,
  ID_TIME_BLITZ = 60,
  ID_TIME_STANDARD = 61,
  ID_TIME_LONG = 62,
  ID_TIME_USER = 63,
  ID_USE_BOOK = 64,
  ID_HUMAN_OPENINGS = 65,
  ID_THOR_OPENINGS = 66,
  ID_FORCE_OPENING = 67,
  ID_BOOK_RANDOM_FIRST = 68,  // no book randomness
  ID_BOOK_RANDOM_LAST = 72,   // huge
  ID_PRACTICE_BOOK_ONLY = 73,
  ID_MIDGAME_FIRST = 74,  // no midgame randomness
  ID_MIDGAME_LAST = 78,   // huge
  ID_HASH_FIRST = 79,     // 0.5 MB
  ID_HASH_LAST = 88,      // 256 MB

  // Options.
  ID_VIEW_MOVES = 89,
  ID_VIEW_SCORES = 90,
  ID_MARK_LAST = 91,
  ID_SHOW_PRINCIPAL = 92,
  ID_SHOW_STATISTICS = 93,
  ID_SHOW_MOVE_COUNT = 94,
  ID_EVALS_ON_BOARD = 95,
  ID_ANALYSIS_WINDOW = 96,
  ID_GRAPH_WINDOW = 97,
  ID_FULL_SCREEN = 98,
  ID_AUTO_FORCE = 99,
  ID_PAUSE = 100,
  ID_OPTIONS_SUBMENU = 101,  // both submenu entries of the Options menu
  ID_LANGUAGE_FIRST = 103,   // English
  ID_LANGUAGE_LAST = 110,    // Spanish
  ID_ANIMATION_NONE = 111,
  ID_ANIMATION_FAST = 112,
  ID_ANIMATION_SLOW = 113,

  // Tools.
  ID_TAKE_BACK = 114,
  ID_GOTO_START = 115,
  ID_STEP_FORWARD = 116,
  ID_GOTO_END = 117,
  ID_GOTO_MOVE = 118,
  ID_BREAK_REPLAY = 119,
  ID_EVALUATE_REPLAY = 120,
  ID_EDIT_INFO = 121,
  ID_REFLECT_DOWNWARD = 122,
  ID_REFLECT_UPWARD = 123,
  ID_ROTATE = 124,
  ID_SWITCH_COLORS = 125,
  ID_HIGHLIGHT_STABLE = 126,
  ID_FORCE_MOVE = 127,

  // Database.
  ID_LOOKUP_THIS = 128,
  ID_LOOKUP_ALL = 129,
  ID_LOAD_GAME_DB = 130,
  ID_LOAD_PLAYER_DB = 131,
  ID_LOAD_TOURNAMENT_DB = 132,
  ID_LOAD_DB_CONFIG = 133,
  ID_SAVE_DB_CONFIG = 134,
  ID_DISPLAY_LOADED = 135,
  ID_PLAYER_RESTRICT = 136,
  ID_TOURNAMENT_RESTRICT = 137,
  ID_YEAR_RESTRICT = 138,
  ID_DISPLAY_FREQUENCIES = 139,
  ID_DISPLAY_WIN_RATES = 140,
  ID_DISP_HUMAN_HUMAN = 141,
  ID_DISP_HUMAN_PROG = 142,
  ID_DISP_PROG_PROG = 143,
  ID_SORT_ORDER = 144,
  ID_LIST_FIRST_100 = 145,
  ID_LIST_FIRST_1000 = 146,

  // Book learning and help.
  ID_LEARN_GAME = 147,
  ID_NEGAMAX_BOOK = 148,
  ID_LEARNING_PARAMETERS = 149,
  ID_ABOUT = 150,
  ID_ONLINE_HELP = 151,

  // The tool bar itself and the keys of the board; the Start button's id, 153, is the
  // information panel's (display/panels/PanelIds.h).
  ID_TOOL_BAR = 154,
  ID_KEY_SPACE = 168,
  ID_KEY_B = 170,
  ID_KEY_W = 171,
  ID_KEY_UP = 172,
  ID_KEY_RIGHT = 173,
  ID_KEY_DOWN = 174,
  ID_KEY_LEFT = 175,

  // The menu commands lie in this range.
  ID_MENU_COMMAND_FIRST = ID_LOAD_GAME,
  ID_MENU_COMMAND_LAST = ID_ONLINE_HELP,
};
