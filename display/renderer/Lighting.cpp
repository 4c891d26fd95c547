// The one light of the board graphics.
#include "display/renderer/Lighting.h"

#include <algorithm>
#include <cmath>

namespace lighting {

// These are computed once at static initialisation from the angles in the header.
const double cosElevation = std::cos(ELEVATION);
const double sinElevation = std::sin(ELEVATION);
const double cosAzimuth = std::cos(AZIMUTH);
const double sinAzimuth = std::sin(AZIMUTH);

// The light's horizontal components are divided by its vertical one: tan 0.5 ≈ 0.546 times -cos
// 2.3 ≈ 0.666 gives ≈ 0.364.
const double SHADOW_X = -sinElevation * cosAzimuth / cosElevation;
const double SHADOW_Y = sinElevation * sinAzimuth / cosElevation;

double LightSourceProjection(double x, double y, double z) {
  // This is the dot product with the light direction (sinE cosA, -sinE sinA, cosE); the y term is
  // negated because y runs downward.
  return x * sinElevation * cosAzimuth - y * sinElevation * sinAzimuth + z * cosElevation;
}

double BouknightIntensity(double projection) {
  // Negative projections are clamped to 0; a projection of 0.6 gives 0.5 + 0.3 = 0.8.
  return AMBIENT + std::max(projection, 0.0) * (1 - AMBIENT);
}

double PhongIntensity(double nz, double projection, double exponent) {
  // This is the z component of the light mirrored about the normal (2(N·L)N - L), that is, its
  // cosine with a viewer looking down z.
  const double base = 2 * projection * nz - cosElevation;
  return base > 0 ? std::pow(base, exponent) : 0;
}

}  // namespace lighting
