// Fixed window ids of the side panels' controls and commands; the main window's command table
// shares the Start button's.
#pragma once

enum PanelId {
  ID_START_BUTTON = 153,
  ID_LIST = 155,
  ID_SETUP_PANEL = 156,
  ID_SETUP_CLEAR = 157,
  ID_SETUP_OK = 158,
  ID_SETUP_CANCEL = 159,
  ID_SETUP_DISC_TYPE_BOX = 160,
  ID_SETUP_SIDE_TO_MOVE_BOX = 161,
  ID_SETUP_BLACK_TO_MOVE = 162,
  ID_SETUP_WHITE_TO_MOVE = 163,
  ID_SETUP_BLACK_DISC = 164,
  ID_SETUP_WHITE_DISC = 165,
  ID_SETUP_ERASE_DISC = 166,
  ID_SETUP_OPENING = 167,
  ID_COPY_LIST = 227,
};
