// The catchment editor's contour steps on the current record: the circle's
// thinning and shape, the exchange order of weights, deleting and adding
// contours within their limits.
#include <gtest/gtest.h>

#include <cmath>

#include "catfix.h"
#include "common/mapcom.h"
#include "files/catfile.h"
#include "files/geompred.h"
#include "sites/catdef.h"

namespace {

using namespace catfix;

struct Contours : testing::Test, InScratch {
  Replies replies;
  catdef::Editor e;
  void SetUp() override {
    std::memset(&CATCOM, 0, sizeof CATCOM);
    MAPCOM.MAPPRJ = 0;
  }
  // Contours with these weights, point 1 of contour c at x = c.
  void weights(std::vector<float> w) {
    CATCOM.V.NCONT = static_cast<int32_t>(w.size());
    for (size_t c = 0; c < w.size(); ++c) {
      CATCOM.V.CWT[c] = w[c];
      CATCOM.V.NCPTS[c] = static_cast<int32_t>(c + 4);
      CATCOM.V.CX[c][0] = static_cast<float>(c + 1);
    }
  }
  std::vector<float> firstX() {
    std::vector<float> out;
    for (int32_t c = 0; c < CATCOM.V.NCONT; ++c) out.push_back(CATCOM.V.CX[c][0]);
    return out;
  }
};

}  // namespace

// Equal weights are not kept in their order: the exchange sort decides.
TEST_F(Contours, ExchangeOrderOfWeights) {
  weights({0.3f, 0.5f, 0.5f, 0.7f});
  catdef::orderContours();
  EXPECT_EQ(std::vector<float>(CATCOM.V.CWT, CATCOM.V.CWT + 4), (std::vector<float>{0.7f, 0.5f, 0.5f, 0.3f}));
  EXPECT_EQ(firstX(), (std::vector<float>{4, 3, 2, 1}));  // 0.5b before 0.5a
  EXPECT_EQ(CATCOM.V.NCPTS[0], 7);
  weights({0.3f, 0.8f});
  catdef::orderContours();
  EXPECT_EQ(firstX(), (std::vector<float>{2, 1}));
}

TEST_F(Contours, DeletingAndAddingWithinTheLimits) {
  weights({1.0f, 0.6f, 0.3f});
  e.contour = 2;
  ASSERT_TRUE(catdef::deleteContour(e));
  EXPECT_EQ(CATCOM.V.NCONT, 2);
  EXPECT_EQ(std::vector<float>(CATCOM.V.CWT, CATCOM.V.CWT + 2), (std::vector<float>{1.0f, 0.3f}));
  weights({1.0f});
  EXPECT_FALSE(catdef::deleteContour(e));
  EXPECT_EQ(replies.messages.back(), "CANT DELETE ONLY CONTOUR");
  weights({1.0f, 0.8f, 0.6f, 0.4f, 0.2f});
  EXPECT_FALSE(catdef::addCircleContour(e));
  EXPECT_EQ(replies.messages.back(), "TOO MANY CONTOURS");
  EXPECT_EQ(CATCOM.V.NCONT, 5);
  // A radius out of range is asked again; a map of another projection is refused.
  weights({1.0f});
  CATCOM.V.LOCN[1] = 10.0f;
  replies.answers = {"0.001", "600", "100", "0", "2", "0.4"};
  ASSERT_TRUE(catdef::addCircleContour(e));
  EXPECT_EQ(CATCOM.V.NCONT, 2);
  EXPECT_FLOAT_EQ(CATCOM.V.CWT[1], 0.4f);
  // 181 points, and a closing copy when the last one missed the first by a rounding.
  EXPECT_GE(CATCOM.V.NCPTS[1], 181);
  EXPECT_LE(CATCOM.V.NCPTS[1], 182);
  EXPECT_EQ(CATCOM.V.CX[1][CATCOM.V.NCPTS[1] - 1], CATCOM.V.CX[1][0]);
  MAPCOM.MAPPRJ = 3;
  float r = 0;
  EXPECT_FALSE(catdef::askRadius(r));
  EXPECT_EQ(replies.messages.back(), "MAP NOT LAT. LONG.");
}

// 181 points from (c - 1) x 90 degrees, half-axes d / cos(lat) and d;
// thinned below 0.001 so that a tiny radius is refused.
TEST_F(Contours, Circles) {
  CATCOM.V.LOCN[0] = 20.0f;
  CATCOM.V.LOCN[1] = 60.0f;
  e.contour = 2;
  ASSERT_TRUE(catdef::makeCircle(e, 100.0f));
  const auto& b = e.ring;
  ASSERT_EQ(b.x.size(), 181u);
  const float d = KMTODG(100.0f);
  EXPECT_NEAR(b.x[0], 20.0f, 1e-5);  // contour 2 starts north
  EXPECT_NEAR(b.y[0], 60.0f + d, 1e-5);
  EXPECT_NEAR(b.x[45], 20.0f - 2.0f * d, 1e-4);  // twice as wide in x at 60 degrees
  EXPECT_EQ(b.x.back(), b.x[0]);
  EXPECT_EQ(b.y.back(), b.y[0]);
  EXPECT_FALSE(catdef::makeCircle(e, 0.01f));
  EXPECT_EQ(replies.messages.back(), "RADIUS TOO SMALL");
}
