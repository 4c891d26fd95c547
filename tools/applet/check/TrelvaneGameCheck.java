// Checks the applet's replay on games whose outcome is known; run by the archive's build script.

final class TrelvaneGameCheck {
  private static final String START =
      "--------------------------------------------O#--------#O--------------------------------------------";

  private static int failures = 0;

  public static void main(String[] arguments) {
    TrelvaneGame plain = new TrelvaneGame(START, "black", "f5d6c3d3c4f4f6f3");
    expect(plain.size() == 9, "eight moves give nine positions");
    expect(plain.at(1).cells[55] == TrelvaneGame.BLACK, "f5 flips e5");
    expect(plain.at(8).sideToMove == TrelvaneGame.BLACK, "black to move after eight moves");

    TrelvaneGame upper = new TrelvaneGame(START, "black", "F5D6");
    expect(upper.size() == 3, "upper-case moves are read");

    TrelvaneGame damaged = new TrelvaneGame(START, "black", "f5d6a1c3");
    expect(damaged.size() == 3, "the replay stops at an illegal move");

    TrelvaneGame garbage = new TrelvaneGame("short", "white", "zz");
    expect(garbage.size() == 1 && garbage.at(0).count(TrelvaneGame.BLACK) == 2,
        "a bad board parameter falls back to the start position");
    expect(garbage.at(0).sideToMove == TrelvaneGame.WHITE, "white moves first when asked");

    // White to start without a legal move: a pass is inserted and black's c1 takes every white disc.
    StringBuilder board = new StringBuilder(START.replace('O', '-').replace('#', '-'));
    board.replace(11, 19, "#O-O####");
    TrelvaneGame pass = new TrelvaneGame(board.toString(), "white", "c1");
    expect(pass.size() == 2, "black plays c1 after white's inserted pass");
    expect(pass.at(1).count(TrelvaneGame.WHITE) == 0, "c1 takes both white discs");
    expect(pass.at(1).isGameOver(), "the game is over without white discs");

    if (failures > 0) {
      System.err.println(failures + " check(s) failed");
      System.exit(1);
    }
    System.out.println("applet replay checks passed");
  }

  private static void expect(boolean condition, String what) {
    if (!condition) {
      System.err.println("failed: " + what);
      failures++;
    }
  }
}
