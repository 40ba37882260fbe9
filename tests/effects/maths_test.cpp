/*
 * Noise, matrix and box helpers are checked against fixed numbers, including the odd results that
 * callers may depend on. The noise tests share one global instance, while the matrix tests change
 * a matrix in place and read it back.
 */
#include "effects/box3.hpp"
#include "effects/improved_perlin.hpp"
#include "effects/matrix.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace snooker {
namespace {

TEST(ImprovedPerlin, GivesTheReferenceValues) {
    const ImprovedPerlin& noise = ImprovedPerlin::Instance();
    std::set<int> values;
    // The set drops duplicates, so 256 entries mean that the table holds 256 different values;
    // index 256 then wraps round to the first, 151.
    for (int i = 0; i < 256; ++i) values.insert(noise.Perm(i));
    EXPECT_EQ(values.size(), 256U);
    EXPECT_EQ(noise.Perm(256), 151);

    EXPECT_NEAR(noise.Noise(3.14F, 42, 7), 0.13691996, 1e-6);
    // The noise repeats after 256 cells. The tolerance is wider here because subtracting 256 costs
    // the float some of its digits.
    EXPECT_NEAR(noise.Noise(3.14F - 256, 42, 7), 0.13691996, 1e-4);
    // The hashes of cells 0 and 1 are 151 and 160; those of (0, 0) and (1, 0) are 17 and 119.
    EXPECT_FLOAT_EQ(noise.Noise(0.5F), -0.5F);
    EXPECT_FLOAT_EQ(noise.Noise(0.5F, 0), 0.5F);
    // At whole coordinates the noise is zero, also for negative ones and for those beyond the
    // table's length.
    EXPECT_EQ(noise.Noise(-3) + noise.Noise(5, -2) + noise.Noise(300, 1, -9), 0);
}

TEST(ImprovedPerlin, CountsAFractionOfAnOctaveDifferentlyInOneAndThreeDimensions) {
    const ImprovedPerlin& noise = ImprovedPerlin::Instance();
    // Two and a half octaves give two full ones, weighted 1 and 1/2, and half of the third,
    // weighted 1/4.
    EXPECT_FLOAT_EQ(noise.fBm1(0.3F, 1, 2, 2.5F),
                    noise.Noise(0.3F) + noise.Noise(0.6F) / 2 + 0.5F * noise.Noise(1.2F) / 4);
    // In three dimensions half an octave already gives the first one in full and half of the
    // second, though zero octaves still give 0.
    EXPECT_FLOAT_EQ(noise.fBm1(0.3F, 0.2F, 0.1F, 1, 2, 0.5F),
                    noise.Noise(0.3F, 0.2F, 0.1F) + 0.5F * noise.Noise(0.6F, 0.4F, 0.2F) / 2);
    EXPECT_EQ(noise.fBm1(Vec3(0.3F), 1, 2, 0), 0);
}

TEST(ImprovedPerlin, ASecondInstanceIsAnErrorAndChangesNothing) {
    const ImprovedPerlin* first = &ImprovedPerlin::Instance();
    engine::test::LogCapture log;
    { const ImprovedPerlin second; }
    // The second instance has been both made and destroyed by now, and neither step may disturb
    // the first.
    EXPECT_EQ(&ImprovedPerlin::Instance(), first);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Cannot have two instances of ImprovedPerlin."});
}

TEST(Matrix, SetsTranslatesAndScales) {
    std::vector<float> values(16);
    std::iota(values.begin(), values.end(), 0.0F);
    Mat4 mat(1);
    // Fifteen values are too few for a matrix, so it stays unchanged.
    Matrix::Set(mat, std::span(values).first(15));
    EXPECT_EQ(mat, Mat4(1));
    // The values fill the matrix column by column, which puts 12, 13 and 14 into the translation.
    Matrix::Set(mat, values);
    EXPECT_EQ(Matrix::GetTrans(mat), Vec3(12, 13, 14));

    // Scaling by 2 doubles the translation (1, 2, 3) even without the flag; with it the factor
    // applies twice and gives (4, 8, 12).
    for (const bool trans : {false, true}) {
        mat = Mat4(1);
        Matrix::Translate(mat, 1, 2, 3);
        Matrix::Scale(mat, Vec3(2), trans);
        EXPECT_EQ(Matrix::GetTrans(mat), trans ? Vec3(4, 8, 12) : Vec3(2, 4, 6));
    }
    Matrix::NoTrans(mat);
    EXPECT_EQ(mat[3], Vec4(0, 0, 0, 1));
}

TEST(Matrix, RotatesAndLooks) {
    // Angles are given in quarter turns, and rounding removes the small errors of sine and cosine.
    const auto turned = [](Vec3 quarters, Vec3 point) {
        Mat4 mat(1);
        Matrix::Rotate(mat, quarters * (kPi / 2));
        return glm::round(Vec3(mat * Vec4(point, 1)));
    };
    EXPECT_EQ(turned({1, 0, 0}, kForward), kUp);
    EXPECT_EQ(turned({0, 1, 0}, kRight), kForward);
    EXPECT_EQ(turned({0, 0, 1}, kUp), kRight);
    // The x turn takes forward to up, and the z turn then takes up to right. In the other order z
    // would leave forward alone and the result would be up.
    EXPECT_EQ(turned({1, 0, 1}, kForward), kRight) << "x comes first";

    // Starting from a matrix other than the identity shows that LookAt overwrites all of it.
    Mat4 mat(3);
    Matrix::LookAt(mat, kZero, {0, 0, 5});
    EXPECT_EQ(mat, Mat4(1));
    // Looking straight along the up axis leaves no sideways direction, so the first two columns
    // come out as zero.
    Matrix::LookAt(mat, kZero, {0, 5, 0});
    EXPECT_EQ(mat, Mat4(glm::mat3(kZero, kZero, kUp)));
}

TEST(Box3, NumbersItsCorners) {
    Box3 box;
    box.SetSize({2, 4, 6});
    // The bits of the index choose the signs: 1 flips x, 2 flips z and 4 flips y. Corner 5 is 4 +
    // 1, hence (-1, -2, 3).
    const std::array<Vec3, 8> corners{{{1, 2, 3},
                                       {-1, 2, 3},
                                       {1, 2, -3},
                                       {-1, 2, -3},
                                       {1, -2, 3},
                                       {-1, -2, 3},
                                       {1, -2, -3},
                                       {-1, -2, -3}}};
    EXPECT_EQ(box.verts, corners);
    // An index past the eight corners gives the first of the two vectors.
    EXPECT_EQ(Box3::GetVert({Vec3(1), Vec3(2)}, 8), Vec3(1));
    EXPECT_EQ(box.ToString(), "cen (0.0, 0.0, 0.0) min (-1.0, -2.0, -3.0) max (1.0, 2.0, 3.0)");
}

}  // namespace
}  // namespace snooker
