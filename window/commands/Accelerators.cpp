// The accelerator table.
#include "Accelerators.h"

#include <array>

#include <wx/accel.h>
#include <wx/defs.h>

#include "CommandId.h"

namespace {

// The array size must equal the number of entries. Shifted B and W run the same commands as the
// plain letters. Escape and Return are bound to ID_NOTHING, so they run no command.
constexpr std::array<AcceleratorKey, 20> KEYS = {{
    {wxACCEL_CTRL, 'N', ID_NEW_GAME},         {wxACCEL_CTRL, 'Z', ID_TAKE_BACK},
    {wxACCEL_CTRL, 'B', ID_TAKE_BACK},        {wxACCEL_ALT, WXK_LEFT, ID_TAKE_BACK},
    {wxACCEL_CTRL, 'F', ID_STEP_FORWARD},     {wxACCEL_ALT, WXK_RIGHT, ID_STEP_FORWARD},
    {wxACCEL_CTRL, 'W', ID_SWITCH_COLORS},    {wxACCEL_CTRL, 'I', ID_FORCE_MOVE},
    {wxACCEL_CTRL, 'G', ID_GOTO_MOVE},        {wxACCEL_NORMAL, WXK_SPACE, ID_KEY_SPACE},
    {wxACCEL_NORMAL, 'b', ID_KEY_B},          {wxACCEL_SHIFT, 'B', ID_KEY_B},
    {wxACCEL_NORMAL, 'w', ID_KEY_W},          {wxACCEL_SHIFT, 'W', ID_KEY_W},
    {wxACCEL_NORMAL, WXK_LEFT, ID_KEY_LEFT},  {wxACCEL_NORMAL, WXK_RIGHT, ID_KEY_RIGHT},
    {wxACCEL_NORMAL, WXK_UP, ID_KEY_UP},      {wxACCEL_NORMAL, WXK_DOWN, ID_KEY_DOWN},
    {wxACCEL_NORMAL, WXK_ESCAPE, ID_NOTHING}, {wxACCEL_NORMAL, WXK_RETURN, ID_NOTHING},
}};

}  // namespace

// A view of the static table, in its fixed order.
std::span<const AcceleratorKey> Accelerators() { return KEYS; }

bool TakenByFrame(const AcceleratorKey &key) {
  // Shift alone, or no modifier at all, gives false; Shift+B, for example, stays with the board.
  return (key.modifiers & (wxACCEL_CTRL | wxACCEL_ALT)) != 0;
}
