// The game an exported page hands to the applet, replayed into one position per move.

import java.util.ArrayList;
import java.util.List;

/**
 * Replays a game from the page's parameters: the start board as 100 cells ('#' black, 'O' white,
 * anything else empty; index 10 * row + column, ring included), the colour that moves first and the
 * moves as letter-digit pairs. Passes are inserted where a side has no legal move; the replay stops
 * at the first move that is not legal, so a damaged parameter still shows the legal part.
 */
final class TrelvaneGame {
  static final int EMPTY = 0;
  static final int BLACK = 1;
  static final int WHITE = 2;

  private static final int[] DIRECTIONS = {-10, -9, 1, 11, 10, 9, -1, -11};

  /** One position of the replay: the board, the side to move and the square just played. */
  static final class Position {
    final int[] cells;
    final int sideToMove;
    final int lastMove;  // cell of the last disc placed, or -1
    final int moveNumber;  // moves played so far, passes not counted

    Position(int[] cells, int sideToMove, int lastMove, int moveNumber) {
      this.cells = cells;
      this.sideToMove = sideToMove;
      this.lastMove = lastMove;
      this.moveNumber = moveNumber;
    }

    int count(int colour) {
      int n = 0;
      for (int row = 1; row <= 8; row++) {
        for (int column = 1; column <= 8; column++) {
          if (cells[10 * row + column] == colour) {
            n++;
          }
        }
      }
      return n;
    }

    boolean isLegal(int cell, int colour) {
      return flipCount(cells, cell, colour) > 0;
    }

    boolean hasMove(int colour) {
      for (int row = 1; row <= 8; row++) {
        for (int column = 1; column <= 8; column++) {
          if (isLegal(10 * row + column, colour)) {
            return true;
          }
        }
      }
      return false;
    }

    boolean isGameOver() {
      return !hasMove(BLACK) && !hasMove(WHITE);
    }
  }

  private final List<Position> positions = new ArrayList<Position>();

  TrelvaneGame(String board, String atMove, String game) {
    int side = "white".equalsIgnoreCase(atMove == null ? "" : atMove.trim()) ? WHITE : BLACK;
    Position position = new Position(parseBoard(board), side, -1, 0);
    positions.add(position);
    String moves = game == null ? "" : game.trim();
    for (int i = 0; i + 1 < moves.length(); i += 2) {
      int cell = cellOf(moves.charAt(i), moves.charAt(i + 1));
      if (cell < 0) {
        break;
      }
      if (!position.isLegal(cell, position.sideToMove)) {
        int other = opponent(position.sideToMove);
        if (position.hasMove(position.sideToMove) || !position.isLegal(cell, other)) {
          break;
        }
        position = new Position(position.cells, other, position.lastMove, position.moveNumber);
      }
      position = play(position, cell);
      positions.add(position);
    }
  }

  /** Number of positions: the start and one after every move. */
  int size() {
    return positions.size();
  }

  Position at(int index) {
    return positions.get(index);
  }

  static int opponent(int colour) {
    return colour == BLACK ? WHITE : BLACK;
  }

  /** The cell of a square such as "f5" or "F5", or -1. */
  static int cellOf(char letter, char digit) {
    char lower = Character.toLowerCase(letter);
    if (lower < 'a' || lower > 'h' || digit < '1' || digit > '8') {
      return -1;
    }
    return 10 * (digit - '0') + (lower - 'a' + 1);
  }

  static String squareName(int cell) {
    return "" + (char) ('a' + cell % 10 - 1) + (char) ('0' + cell / 10);
  }

  private static int[] parseBoard(String board) {
    int[] cells = new int[100];
    if (board == null || board.length() != 100) {
      cells[44] = WHITE;
      cells[55] = WHITE;
      cells[45] = BLACK;
      cells[54] = BLACK;
      return cells;
    }
    for (int row = 1; row <= 8; row++) {
      for (int column = 1; column <= 8; column++) {
        char c = board.charAt(10 * row + column);
        cells[10 * row + column] = c == '#' ? BLACK : c == 'O' ? WHITE : EMPTY;
      }
    }
    return cells;
  }

  private static boolean onBoard(int cell) {
    return cell >= 11 && cell <= 88 && cell % 10 >= 1 && cell % 10 <= 8;
  }

  private static int flipCount(int[] cells, int cell, int colour) {
    if (!onBoard(cell) || cells[cell] != EMPTY) {
      return 0;
    }
    int total = 0;
    for (int direction : DIRECTIONS) {
      int run = 0;
      int at = cell + direction;
      while (onBoard(at) && cells[at] == opponent(colour)) {
        run++;
        at += direction;
      }
      if (run > 0 && onBoard(at) && cells[at] == colour) {
        total += run;
      }
    }
    return total;
  }

  private static Position play(Position position, int cell) {
    int colour = position.sideToMove;
    int[] cells = position.cells.clone();
    for (int direction : DIRECTIONS) {
      int at = cell + direction;
      while (onBoard(at) && cells[at] == opponent(colour)) {
        at += direction;
      }
      if (onBoard(at) && cells[at] == colour) {
        for (int back = at - direction; back != cell; back -= direction) {
          cells[back] = colour;
        }
      }
    }
    cells[cell] = colour;
    Position after = new Position(cells, opponent(colour), cell, position.moveNumber + 1);
    if (!after.hasMove(after.sideToMove) && after.hasMove(colour)) {
      return new Position(cells, colour, cell, after.moveNumber);
    }
    return after;
  }
}
