// The game clock: running spans, the overrun rule and the time texts.
#include "OthelloClock.h"

#include <climits>
#include <cstdio>
#include <ctime>

#include "BoundedText.h"

namespace {

// Whole seconds from the system calendar clock, as the double that TimeSource returns.
double SystemTime() { return static_cast<double>(std::time(nullptr)); }

// One source shared by every OthelloClock, so SetTimeSource changes it for all of them at once,
// including clocks that are running: a span started under one source is then ended under the
// other.
OthelloClock::TimeSource timeSource = SystemTime;

double Now() { return timeSource(); }

// Seconds as " m:ss", or "h:mm:ss" from an hour on; never negative, and at most the largest
// 32-bit allowance, so that the text fits its buffer.
void FormatTime(double seconds, char *text) {
  constexpr long longest = 2'147'483'647;
  // Clamped before the cast, since a double beyond long's range would not convert; a negative time
  // shows as " 0:00".
  long whole = seconds <= 0 ? 0 : seconds >= longest ? longest : static_cast<long>(seconds);
  // Example: 3725 seconds gives 1 hour, 2 minutes and 5 seconds, so "1:02:05"; 65 gives no hours,
  // so " 1:05". The clamped maximum gives "596523:14:07", 12 characters, which with its terminator
  // fills TIME_TEXT_SIZE.
  long hours = whole / 3600;
  long minutes = whole / 60 % 60;
  long rest = whole % 60;
  char formatted[32];
  if (hours > 0)
    std::snprintf(formatted, sizeof formatted, "%ld:%02ld:%02ld", hours, minutes, rest);
  else
    std::snprintf(formatted, sizeof formatted, "%2ld:%02ld", minutes, rest);
  CopyBoundedText(text, OthelloClock::TIME_TEXT_SIZE, formatted);
}

}  // namespace

// The entries must follow the field order of Side, pairing each Side member with the black field
// of the same name.
const OthelloClock::Side OthelloClock::BLACK = {
    &_TimeStruct::blackAllowance,    &_TimeStruct::blackUsed,     &_TimeStruct::blackStart,
    &_TimeStruct::blackRunning,      &_TimeStruct::blackTimedOut, &_TimeStruct::blackTimedOutAgain,
    &_TimeStruct::blackTimedOutFirst};

const OthelloClock::Side OthelloClock::WHITE = {
    &_TimeStruct::whiteAllowance,    &_TimeStruct::whiteUsed,     &_TimeStruct::whiteStart,
    &_TimeStruct::whiteRunning,      &_TimeStruct::whiteTimedOut, &_TimeStruct::whiteTimedOutAgain,
    &_TimeStruct::whiteTimedOutFirst};

void OthelloClock::SetTimeSource(TimeSource source) {
  timeSource = source != nullptr ? source : SystemTime;
}

OthelloClock::OthelloClock() { ResetClock(0, 0); }

void OthelloClock::ResetClock(long blackAllowance, long whiteAllowance) {
  state = _TimeStruct{};
  state.blackAllowance = blackAllowance;
  state.whiteAllowance = whiteAllowance;
  // A clock is active only when both sides have a limit: allowances of 600 and 0 leave it
  // inactive, though black's remaining-time text still shows.
  state.active = blackAllowance > 0 && whiteAllowance > 0;
}

void OthelloClock::ResetClock(const _TimeStruct *state_) { state = *state_; }

void OthelloClock::GetStruct(_TimeStruct *state_) const { *state_ = state; }

void OthelloClock::ResetBlackClock() { ResetSide(BLACK, WHITE); }
void OthelloClock::ResetWhiteClock() { ResetSide(WHITE, BLACK); }
void OthelloClock::AddBlackTime(long seconds) { AddTime(BLACK, seconds); }
void OthelloClock::AddWhiteTime(long seconds) { AddTime(WHITE, seconds); }
void OthelloClock::StartBlackClock() { Start(BLACK); }
void OthelloClock::StopBlackClock() { Stop(BLACK, WHITE); }
void OthelloClock::StartWhiteClock() { Start(WHITE); }
void OthelloClock::StopWhiteClock() { Stop(WHITE, BLACK); }
int OthelloClock::BlackSecondsLeft() const { return SecondsLeft(BLACK); }
int OthelloClock::WhiteSecondsLeft() const { return SecondsLeft(WHITE); }
void OthelloClock::GetRemainingBlackTime(char *text) { RemainingText(BLACK, WHITE, text); }
void OthelloClock::GetRemainingWhiteTime(char *text) { RemainingText(WHITE, BLACK, text); }
void OthelloClock::GetUsedBlackTime(char *text) { UsedText(BLACK, text); }
void OthelloClock::GetUsedWhiteTime(char *text) { UsedText(WHITE, text); }

// Undoes what Overrun added: the extension is taken off only when timedOut shows it was given.
void OthelloClock::ResetSide(const Side &side, const Side &other) {
  if (state.*side.timedOut)
    state.*side.allowance -= EXTENSION;
  state.*side.timedOut = state.*side.timedOutAgain = state.*side.timedOutFirst = false;
  // With this side's overrun withdrawn, the other side's overrun is now the earlier one.
  if (state.*other.timedOut)
    state.*other.timedOutFirst = true;
  state.*side.used = 0;
}

void OthelloClock::AddTime(const Side &side, long seconds) { state.*side.allowance += seconds; }

void OthelloClock::Start(const Side &side) {
  // A second start would move the span's start forward and lose the time that has already run.
  if (state.*side.running)
    return;
  state.*side.start = Now();
  state.*side.running = true;
}

void OthelloClock::Stop(const Side &side, const Side &other) {
  if (!(state.*side.running))
    return;
  // Example: allowance 300, used 290 and a 15-second span give used 305, which is past 300, so
  // Overrun raises the allowance to 420. Only strictly more than the allowance counts as an
  // overrun.
  state.*side.used += Now() - state.*side.start;
  state.*side.running = false;
  if (state.*side.used > state.*side.allowance)
    Overrun(side, other);
}

void OthelloClock::Overrun(const Side &side, const Side &other) {
  // A side that was already extended gets no second extension; it is only marked as timed out
  // again.
  if (state.*side.timedOut) {
    state.*side.timedOutAgain = true;
    return;
  }
  // Marked first only if the other side has not overrun yet; when both overrun, the earlier one
  // keeps the mark.
  state.*side.timedOutFirst = !(state.*other.timedOut);
  state.*side.timedOut = true;
  state.*side.allowance += EXTENSION;
}

double OthelloClock::Remaining(const Side &side) const {
  // The running span is counted here without being added to used, so reading the time changes
  // nothing.
  double remaining = state.*side.allowance - state.*side.used;
  if (state.*side.running)
    remaining -= Now() - state.*side.start;
  return remaining;
}

int OthelloClock::SecondsLeft(const Side &side) const {
  double remaining = Remaining(side);
  // Clamped so that the cast stays within int's range; the cast truncates toward zero, so -0.7
  // seconds gives 0.
  if (remaining <= INT_MIN)
    return INT_MIN;
  if (remaining >= INT_MAX)
    return INT_MAX;
  return static_cast<int>(remaining);
}

void OthelloClock::RemainingText(const Side &side, const Side &other, char *text) {
  text[0] = '\0';
  // No limit, so the text stays empty.
  if (state.*side.allowance <= 0)
    return;
  double remaining = Remaining(side);
  if (remaining < 0) {
    Overrun(side, other);
    // Remaining was computed before Overrun raised the allowance, so the extension is added here
    // by hand, but not for a side that was already extended. Example: allowance 300 with 430 used
    // gives -130, then -10 after the extension, so the second Overrun marks the side timed out
    // again and the text is "0:00".
    remaining += state.*side.timedOutAgain ? 0 : EXTENSION;
    // An overrun noticed more than the extension late is past the extended allowance too.
    if (remaining < 0)
      Overrun(side, other);
  }
  if (state.*side.timedOutAgain)
    CopyBoundedText(text, TIME_TEXT_SIZE, "0:00");
  else
    FormatTime(remaining, text);
}

void OthelloClock::UsedText(const Side &side, char *text) {
  // Overrun tests timedOut first, so a side marked here counts as already extended: its next
  // overrun sets timedOutAgain instead of adding EXTENSION.
  if (state.*side.used > state.*side.allowance)
    state.*side.timedOut = true;
  FormatTime(state.*side.used, text);
}
