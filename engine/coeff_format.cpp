// Conversions of the coefficient file's 16-bit values.
#include "coeff_format.h"

#include <cmath>

std::int16_t truncate_to_short(double value) {
  if (!std::isfinite(value))
    return 0;
  // fmod is exact, so the low 16 bits of the truncated value survive whatever its size.
  return wrap_to_short(static_cast<long long>(std::fmod(std::trunc(value), 65536.0)));
}
