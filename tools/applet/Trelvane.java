// The applet of exported game pages: shows the game's board and steps through its moves.

import java.applet.Applet;
import java.awt.BorderLayout;
import java.awt.Button;
import java.awt.Canvas;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics;
import java.awt.Image;
import java.awt.Panel;
import java.awt.event.ActionEvent;
import java.awt.event.ActionListener;
import java.awt.event.KeyAdapter;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;

/**
 * Replays the game given by the parameters "game" (moves such as f5d6c3), "board" (the start
 * position, 100 cells) and "atmove" ("black" or "white", the colour that moves first). The buttons
 * go to the start, one move back, one move forward and to the end; a click on the board goes one
 * move forward, and the arrow, Home and End keys do the same as the buttons.
 */
public class Trelvane extends Applet {
  private static final long serialVersionUID = 1L;

  private TrelvaneGame game;
  private int shown;
  private BoardView view;
  private Button first;
  private Button back;
  private Button forward;
  private Button last;

  @Override
  public void init() {
    game = new TrelvaneGame(getParameter("board"), getParameter("atmove"), getParameter("game"));
    setLayout(new BorderLayout());
    setBackground(BACKGROUND);
    view = new BoardView();
    add(view, BorderLayout.CENTER);
    Panel buttons = new Panel();
    first = addButton(buttons, "|<", 0);
    back = addButton(buttons, "<", -1);
    forward = addButton(buttons, ">", 1);
    last = addButton(buttons, ">|", Integer.MAX_VALUE);
    add(buttons, BorderLayout.SOUTH);
    KeyAdapter keys = new KeyAdapter() {
      @Override
      public void keyPressed(KeyEvent event) {
        switch (event.getKeyCode()) {
          case KeyEvent.VK_HOME: show(0); break;
          case KeyEvent.VK_LEFT: show(shown - 1); break;
          case KeyEvent.VK_RIGHT: show(shown + 1); break;
          case KeyEvent.VK_END: show(game.size() - 1); break;
          default: break;
        }
      }
    };
    view.addKeyListener(keys);
    view.addMouseListener(new MouseAdapter() {
      @Override
      public void mousePressed(MouseEvent event) {
        view.requestFocus();
        show(shown + 1);
      }
    });
    show(0);
  }

  @Override
  public String getAppletInfo() {
    return "Trelvane: replays an Othello game exported by Gvorna";
  }

  @Override
  public String[][] getParameterInfo() {
    return new String[][] {
      {"game", "moves", "the moves, such as f5d6c3"},
      {"board", "100 characters", "start position: # black, O white, - empty, ring included"},
      {"atmove", "black or white", "the colour that moves first"},
    };
  }

  private Button addButton(Panel panel, String label, final int step) {
    Button button = new Button(label);
    button.addActionListener(new ActionListener() {
      @Override
      public void actionPerformed(ActionEvent event) {
        if (step == 0) {
          show(0);
        } else if (step == Integer.MAX_VALUE) {
          show(game.size() - 1);
        } else {
          show(shown + step);
        }
      }
    });
    panel.add(button);
    return button;
  }

  private void show(int index) {
    shown = Math.max(0, Math.min(index, game.size() - 1));
    first.setEnabled(shown > 0);
    back.setEnabled(shown > 0);
    forward.setEnabled(shown < game.size() - 1);
    last.setEnabled(shown < game.size() - 1);
    view.repaint();
  }

  /** The board with its coordinates and a line for the move, the disc counts and the side to move. */
  private final class BoardView extends Canvas {
    private static final long serialVersionUID = 1L;
    static final int SQUARE = 31;
    static final int MARGIN = 14;
    static final int BOARD = 8 * SQUARE;

    private Image buffer;

    BoardView() {
      setPreferredSize(new Dimension(2 * MARGIN + BOARD, 2 * MARGIN + BOARD + 40));
    }

    @Override
    public void update(Graphics g) {
      paint(g);
    }

    @Override
    public void paint(Graphics screen) {
      Dimension size = getSize();
      if (buffer == null || buffer.getWidth(null) != size.width
          || buffer.getHeight(null) != size.height) {
        buffer = createImage(Math.max(1, size.width), Math.max(1, size.height));
      }
      Graphics g = buffer.getGraphics();
      g.setColor(BACKGROUND);
      g.fillRect(0, 0, size.width, size.height);
      TrelvaneGame.Position position = game.at(shown);
      int left = Math.max(MARGIN, (size.width - BOARD) / 2);
      drawCoordinates(g, left);
      drawBoard(g, left, position);
      drawStatus(g, left, position);
      g.dispose();
      screen.drawImage(buffer, 0, 0, null);
    }

    private void drawCoordinates(Graphics g, int left) {
      g.setColor(Color.DARK_GRAY);
      g.setFont(new Font("SansSerif", Font.PLAIN, 10));
      FontMetrics metrics = g.getFontMetrics();
      for (int i = 0; i < 8; i++) {
        String letter = String.valueOf((char) ('a' + i));
        int x = left + i * SQUARE + (SQUARE - metrics.stringWidth(letter)) / 2;
        g.drawString(letter, x, MARGIN - 3);
        String digit = String.valueOf((char) ('1' + i));
        int y = MARGIN + i * SQUARE + (SQUARE + metrics.getAscent()) / 2 - 1;
        g.drawString(digit, left - 3 - metrics.stringWidth(digit), y);
      }
    }

    private void drawBoard(Graphics g, int left, TrelvaneGame.Position position) {
      g.setColor(GREEN);
      g.fillRect(left, MARGIN, BOARD, BOARD);
      g.setColor(Color.BLACK);
      for (int i = 0; i <= 8; i++) {
        g.drawLine(left + i * SQUARE, MARGIN, left + i * SQUARE, MARGIN + BOARD);
        g.drawLine(left, MARGIN + i * SQUARE, left + BOARD, MARGIN + i * SQUARE);
      }
      for (int row = 1; row <= 8; row++) {
        for (int column = 1; column <= 8; column++) {
          int cell = 10 * row + column;
          int x = left + (column - 1) * SQUARE;
          int y = MARGIN + (row - 1) * SQUARE;
          int disc = position.cells[cell];
          if (disc != TrelvaneGame.EMPTY) {
            g.setColor(disc == TrelvaneGame.BLACK ? Color.BLACK : Color.WHITE);
            g.fillOval(x + 3, y + 3, SQUARE - 6, SQUARE - 6);
            g.setColor(Color.BLACK);
            g.drawOval(x + 3, y + 3, SQUARE - 6, SQUARE - 6);
          }
          if (cell == position.lastMove) {
            g.setColor(Color.RED);
            g.fillRect(x + SQUARE / 2 - 2, y + SQUARE / 2 - 2, 5, 5);
          }
        }
      }
    }

    private void drawStatus(Graphics g, int left, TrelvaneGame.Position position) {
      g.setColor(Color.BLACK);
      g.setFont(new Font("SansSerif", Font.PLAIN, 12));
      int y = MARGIN + BOARD + 18;
      String move = position.lastMove < 0 ? "Start"
          : "Move " + position.moveNumber + ": " + TrelvaneGame.squareName(position.lastMove);
      g.drawString(move, left, y);
      String counts = "Black " + position.count(TrelvaneGame.BLACK)
          + "  White " + position.count(TrelvaneGame.WHITE);
      g.drawString(counts, left + BOARD - g.getFontMetrics().stringWidth(counts), y);
      String state = position.isGameOver() ? "Game over"
          : (position.sideToMove == TrelvaneGame.BLACK ? "Black" : "White") + " to move";
      g.drawString(state, left, y + 16);
    }
  }

  static final Color BACKGROUND = new Color(0xFF, 0xFF, 0xCC);
  static final Color GREEN = new Color(0x1E, 0x7A, 0x3C);
}
