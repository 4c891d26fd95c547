#!/usr/bin/env python3
"""Picks endgame benchmark positions from Thor game databases, and records their exact scores.

Replays games of the given .wtb files and takes, from games spread evenly over the files, the
position with the requested number of empty squares (20 to 26, in turn). Prints one line per
position: 64 squares a1..h8 ('X' black, 'O' white, '-' empty), the side to move ('X' or 'O') and
a comment naming the game it came from.

The exact scores are the engine's own solves, recorded once and then kept: run the benchmark on
the new positions and let this script put each solved score after its side to move,

    tools/endgame_positions.py 20 ../shared/thor/WTH_201[4-8].wtb > new.txt
    build/release/bench/engine_bench endgame new.txt > solved.txt
    tools/endgame_positions.py --scores new.txt solved.txt > bench/endgame_positions.txt

after which every run of the endgame modes checks its results against them.

usage: tools/endgame_positions.py COUNT FILE.wtb...
       tools/endgame_positions.py --scores POSITIONS BENCH_OUTPUT
"""
import struct
import sys

OFFSETS = (1, -1, 9, -9, 10, -10, 11, -11)


def flips(board, square, colour):
    result = []
    for offset in OFFSETS:
        run = []
        cell = square + offset
        while board.get(cell) == 2 - colour:
            run.append(cell)
            cell += offset
        if run and board.get(cell) == colour:
            result += run
    return result


def has_move(board, colour):
    return any(board[s] == 1 and flips(board, s, colour) for s in board)


def start_board():
    board = {10 * r + c: 1 for r in range(1, 9) for c in range(1, 9)}
    board[44] = board[55] = 2
    board[45] = board[54] = 0
    return board


def position_before(moves, empties):
    """The board and side to move with `empties` empty squares, or None when the record is
    corrupt, ends earlier, or the side to move has no legal move there."""
    board = start_board()
    side = 0
    for move in moves:
        if 60 - sum(1 for v in board.values() if v != 1) + 4 == empties:
            break
        if not has_move(board, side):
            side = 2 - side
        flipped = flips(board, move, side) if board.get(move) == 1 else []
        if not flipped:
            return None
        for cell in flipped + [move]:
            board[cell] = side
        side = 2 - side
    if sum(1 for v in board.values() if v == 1) != empties:
        return None
    if not has_move(board, side):
        side = 2 - side
        if not has_move(board, side):
            return None
    return board, side


def games(path):
    data = open(path, "rb").read()
    count = struct.unpack_from("<I", data, 4)[0]
    for index in range(count):
        record = data[16 + 68 * index: 16 + 68 * (index + 1)]
        if len(record) < 68:
            return
        yield index, [m for m in record[8:] if m != 0]


def usage():
    sys.stderr.write("usage: " + __doc__.split("usage: ", 1)[1])
    sys.exit(2)


def add_scores(positions_path, bench_path):
    """Prints the positions file with the score of each position's benchmark row (in order)."""
    scores = []
    for row in open(bench_path):
        fields = row.split()
        if len(fields) >= 4 and fields[0].isdigit():
            scores.append(int(fields[3]))
    index = 0
    for line in open(positions_path):
        text, semicolon, comment = line.rstrip("\n").partition(";")
        if not text.strip():
            print(line, end="")
            continue
        if index >= len(scores):
            sys.exit("%s: fewer solved rows than positions" % bench_path)
        cells, side = text.split()[:2]
        print("%s %s %+d %s%s" % (cells, side, scores[index], semicolon, comment))
        index += 1


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--scores":
        add_scores(sys.argv[2], sys.argv[3])
        return
    if len(sys.argv) < 3 or not sys.argv[1].isdigit():
        usage()
    wanted = int(sys.argv[1])
    files = sys.argv[2:]
    per_file = -(-wanted // len(files))
    chosen = 0
    for path in files:
        taken = 0
        all_games = list(games(path))
        step = max(1, len(all_games) // (per_file + 1))
        for index, moves in all_games[step::step]:
            if taken == per_file or chosen == wanted:
                break
            empties = 20 + chosen % 7
            found = position_before(moves, empties)
            if found is None:
                continue
            board, side = found
            cells = "".join("X-O"[board[10 * r + c]] for r in range(1, 9) for c in range(1, 9))
            print(cells, "XO"[side // 2], "%s#%d" % (path.split("/")[-1], index))
            taken += 1
            chosen += 1


if __name__ == "__main__":
    main()
