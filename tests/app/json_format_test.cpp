/*
 * Pins how JSON numbers print: at most four decimals, no negative zero, null for non-finite
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/json_format.hpp"

using app::JsonFormat;

TEST(JsonFormatTest, NumbersPrintWithoutFloatNoise) {
    // 0.1f widens to about 0.10000000149 as a double, hence the rounding.
    const std::pair<double, const char*> cases[] = {
        {1.0, "1"},       {0.1f, "0.1"},   {-2.5, "-2.5"},          {1.0 / 3, "0.3333"},
        {-0.00001, "0"},  {1e12, "1000000000000"}, {NAN, "null"}, {INFINITY, "null"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(JsonFormat::Number(value).dump(), text) << value;
    EXPECT_EQ(JsonFormat::Vector(platform::Vec3(0.2f, 540, -0.0f)).dump(), "[0.2,540,0]");
}
