// The light, the shading functions and the anti-aliasing weights, against the values the pictures
// are built from.
#include <gtest/gtest.h>

#include "display/renderer/AntiAliasMap.h"
#include "display/renderer/Lighting.h"

using namespace lighting;

TEST(Lighting, LightComesFromTheUpperLeftAndShadowsFallToTheLowerRight) {
  EXPECT_NEAR(LightSourceProjection(1, 0, 0), -0.31943, 1e-5);
  EXPECT_NEAR(LightSourceProjection(0, 1, 0), -0.35751, 1e-5);
  EXPECT_NEAR(LightSourceProjection(0, 0, 1), 0.87758, 1e-5);
  EXPECT_NEAR(SHADOW_X, 0.363988, 1e-6);
  EXPECT_NEAR(SHADOW_Y, 0.407381, 1e-6);
}

TEST(Lighting, IntensitiesOfTheShadingModel) {
  EXPECT_NEAR(BouknightIntensity(LightSourceProjection(0, 0, 1)), 0.93879, 1e-5);
  EXPECT_EQ(BouknightIntensity(-0.3), 0.5);
  EXPECT_EQ(BouknightIntensity(1), 1.0);
  EXPECT_EQ(PhongIntensity(1, 0.4, 20), 0.0) << "the mirrored light points away";
  // Straight up, the mirrored light reaches the viewer at the light's own angle.
  EXPECT_NEAR(PhongIntensity(1, cosElevation, 1), cosElevation, 1e-12);
}

TEST(AntiAliasMap, GaussianWeightsOverThePixel) {
  const struct {
    int side;
    double corner;
    double total;
  } cases[] = {{1, 1.0, 1.0}, {3, 0.499352, 5.824000}, {5, 0.367879, 15.824923}};
  for (const auto &c : cases) {
    const AntiAliasMap map(c.side, c.side);
    EXPECT_NEAR(map.GetWeight(0, 0), c.corner, 1e-6) << c.side;
    EXPECT_NEAR(map.GetWeight(c.side - 1, c.side - 1), c.corner, 1e-6) << c.side;
    EXPECT_NEAR(map.GetWeight(c.side / 2, c.side / 2), 1.0, 1e-12) << c.side;
    EXPECT_NEAR(map.GetTotalWeight(), c.total, 1e-6) << c.side;
  }
  EXPECT_NEAR(AntiAliasMap(3, 3).GetWeight(0, 1), 0.706648, 1e-6);
}
