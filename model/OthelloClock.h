// The chess clock of one game.
#pragma once

// The clock's whole state, field for field, for copying it out and back in.
struct _TimeStruct {
  long blackAllowance;  // seconds; 0 or less means no limit
  long whiteAllowance;
  double blackUsed;  // seconds used, summed over completed thinking spans
  double whiteUsed;
  double blackStart;  // the time at which the clock was last started
  double whiteStart;
  bool blackRunning;
  bool whiteRunning;
  bool blackTimedOut;       // overran the allowance and was given the extension
  bool blackTimedOutAgain;  // overran the extended allowance as well
  bool blackTimedOutFirst;  // overran before the other side did
  bool whiteTimedOut;
  bool whiteTimedOutAgain;
  bool whiteTimedOutFirst;
  bool active;  // both allowances were positive when the clock was last set
};

// A time allowance per side in whole seconds of calendar time, the time each side has used and
// its time-out state. A side that first overruns its allowance is given EXTENSION more seconds;
// overrunning those as well, it has timed out again.
class OthelloClock {
 public:
  static constexpr long EXTENSION = 120;
  // Room for the longest remaining-time or used-time text and its terminator.
  static constexpr int TIME_TEXT_SIZE = 13;

  // The source of the current calendar time in seconds.
  using TimeSource = double (*)();
  // Replaces the system clock for every game clock; null restores the system clock.
  static void SetTimeSource(TimeSource source);

  // Inactive: no allowances, nothing used, every flag clear.
  OthelloClock();

  void ResetClock(long blackAllowance, long whiteAllowance);
  void ResetClock(const _TimeStruct *state);
  void GetStruct(_TimeStruct *state) const;
  // Takes a side's overrun back: extension and time-out flags removed, used time cleared.
  void ResetBlackClock();
  void ResetWhiteClock();
  // Adds seconds to a side's allowance.
  void AddBlackTime(long seconds);
  void AddWhiteTime(long seconds);

  void StartBlackClock();
  void StopBlackClock();
  void StartWhiteClock();
  void StopWhiteClock();

  // Allowance minus time used, the running span included; negative once past the limit.
  int BlackSecondsLeft() const;
  int WhiteSecondsLeft() const;
  // The remaining time as " m:ss" or "h:mm:ss" into a buffer of TIME_TEXT_SIZE bytes; empty
  // without a limit, "0:00" once timed out again. Notices an overrun.
  void GetRemainingBlackTime(char *text);
  void GetRemainingWhiteTime(char *text);
  // The used time in the same forms; notes (without extension) a side past its allowance.
  void GetUsedBlackTime(char *text);
  void GetUsedWhiteTime(char *text);

  bool BlackTimeRunning() const { return state.blackRunning; }
  bool WhiteTimeRunning() const { return state.whiteRunning; }
  bool BlackTimedOut() const { return state.blackTimedOut; }
  bool WhiteTimedOut() const { return state.whiteTimedOut; }
  bool BlackTimedOutAgain() const { return state.blackTimedOutAgain; }
  bool WhiteTimedOutAgain() const { return state.whiteTimedOutAgain; }
  bool BlackTimedOutFirst() const { return state.blackTimedOutFirst; }
  bool WhiteTimedOutFirst() const { return state.whiteTimedOutFirst; }
  bool IsActive() const { return state.active; }

 private:
  // Where one side's fields lie in the state, so that every rule is written once for both sides.
  struct Side {
    long _TimeStruct::*allowance;
    double _TimeStruct::*used;
    double _TimeStruct::*start;
    bool _TimeStruct::*running;
    bool _TimeStruct::*timedOut;
    bool _TimeStruct::*timedOutAgain;
    bool _TimeStruct::*timedOutFirst;
  };
  static const Side BLACK;
  static const Side WHITE;

  void Start(const Side &side);
  void Stop(const Side &side, const Side &other);
  double Remaining(const Side &side) const;
  int SecondsLeft(const Side &side) const;
  // The overrun rule: the first overrun gives the extension, a later one is timed out again.
  void Overrun(const Side &side, const Side &other);
  void ResetSide(const Side &side, const Side &other);
  void AddTime(const Side &side, long seconds);
  void RemainingText(const Side &side, const Side &other, char *text);
  void UsedText(const Side &side, char *text);

  _TimeStruct state;
};
