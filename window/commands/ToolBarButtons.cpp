// The tool bar's buttons: pictures, commands and separators.
#include "ToolBarButtons.h"

#include <array>

#include "CommandId.h"

namespace {

// One entry per button, in the bar's left-to-right order. The third field puts a separator after
// nine buttons (LoadGame, SelfPlay, SUpBoard, Rotate90, Learn, TakeBack, EvalRepl, GotoEnd and
// swtchcol), which splits the bar into groups; the last button, Stopth, has none.
constexpr std::array<ToolButton, 24> BUTTONS = {{
    {"NewGame", ID_NEW_GAME, false},        {"NewOpen", ID_NEW_PRACTICE, false},
    {"PrToGame", ID_PROCEED_GAME, false},   {"GameToPr", ID_PROCEED_PRACTICE, false},
    {"SaveGame", ID_SAVE_GAME, false},      {"LoadGame", ID_LOAD_GAME, true},
    {"Replay", ID_REPLAY, false},           {"Analyze", ID_ANALYZE, false},
    {"Retrogra", ID_RETROGRADE, false},     {"SelfPlay", ID_SELF_PLAY, true},
    {"SUpBoard", ID_SETUP_BOARD, true},     {"Stable", ID_HIGHLIGHT_STABLE, false},
    {"TranspDD", ID_REFLECT_UPWARD, false}, {"TranspUD", ID_REFLECT_DOWNWARD, false},
    {"Rotate90", ID_ROTATE, true},          {"Learn", ID_LEARN_GAME, true},
    {"GotoStrt", ID_GOTO_START, false},     {"TakeBack", ID_TAKE_BACK, true},
    {"BrkRepl", ID_BREAK_REPLAY, false},    {"EvalRepl", ID_EVALUATE_REPLAY, true},
    {"StepForw", ID_STEP_FORWARD, false},   {"GotoEnd", ID_GOTO_END, true},
    {"swtchcol", ID_SWITCH_COLORS, true},   {"Stopth", ID_FORCE_MOVE, false},
}};

}  // namespace

// The span views this static array, so it stays valid for the whole run and callers never own or
// free it.
std::span<const ToolButton> ToolBarButtons() { return BUTTONS; }
