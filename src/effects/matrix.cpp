/*
 * Changes a matrix by multiplying each new step on the left, so it acts after the steps already
 * there. Set and LookAt overwrite the matrix instead.
 */
#include "effects/matrix.hpp"

#include <glm/ext/matrix_transform.hpp>

namespace snooker::Matrix {
namespace {

void rotateAbout(Mat4& mat, Vec3 axis, float radians) {
    mat = glm::rotate(Mat4(1), -radians, axis) * mat;
}

}  // namespace

void Set(Mat4& mat, std::span<const float> vals) {
    if (vals.size() < 16) return;
    // Values 0 to 3 fill the first column, and 12 to 14 land in the translation.
    for (int i = 0; i < 16; ++i) mat[i / 4][i % 4] = vals[static_cast<std::size_t>(i)];
}

void Translate(Mat4& mat, Vec3 p) {
    mat = glm::translate(Mat4(1), p) * mat;
}

void Scale(Mat4& mat, Vec3 s, bool trans) {
    mat = glm::scale(Mat4(1), s) * mat;
    // The product above has already scaled the translation, so 3 scaled by 2 becomes 6 and then
    // 12.
    if (trans) SetTrans(mat, GetTrans(mat) * s);
}

void RotateX(Mat4& mat, float ang) {
    rotateAbout(mat, kRight, ang);
}

void RotateY(Mat4& mat, float ang) {
    rotateAbout(mat, kUp, ang);
}

void RotateZ(Mat4& mat, float ang) {
    rotateAbout(mat, kForward, ang);
}

void Rotate(Mat4& mat, Vec3 rot) {
    RotateX(mat, rot.x);
    RotateY(mat, rot.y);
    RotateZ(mat, rot.z);
}

void LookAt(Mat4& mat, Vec3 source_pos, Vec3 target_pos, Vec3 up) {
    const Vec3 forward = normalized(target_pos - source_pos);
    const Vec3 right = normalized(glm::cross(up, forward));
    // Widening from 3x3 drops any earlier translation.
    mat = Mat4(glm::mat3(right, normalized(glm::cross(forward, right)), forward));
}

}  // namespace snooker::Matrix
