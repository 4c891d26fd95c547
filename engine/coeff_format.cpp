// Conversions of the coefficient file's 16-bit values.
#include "coeff_format.h"

#include <cmath>

std::int16_t truncate_to_short(double value) {
  if (!std::isfinite(value))
    return 0;
  // Within the range of long long the conversion truncates; beyond it fmod, which is exact, keeps
  // the low 16 bits of the truncated value. The first is much the faster, and adjustments make
  // hundreds of thousands of these.
  if (std::fabs(value) < 0x1p62)
    return wrap_to_short(static_cast<long long>(value));
  return wrap_to_short(static_cast<long long>(std::fmod(std::trunc(value), 65536.0)));
}
