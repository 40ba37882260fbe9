// Operations that change a 4x4 matrix in place. Each new step is applied after what is there.
#pragma once

#include "shared/game.hpp"

#include <span>

namespace snooker::Matrix {

/// Column by column. Fewer than 16 values change nothing.
void Set(Mat4& mat, std::span<const float> vals);

void Translate(Mat4& mat, Vec3 p);
inline void Translate(Mat4& mat, float x, float y, float z) {
    Translate(mat, {x, y, z});
}
/// With `trans` the translation is scaled a second time.
void Scale(Mat4& mat, Vec3 s, bool trans);

inline Vec3 GetTrans(const Mat4& mat) {
    return mat[3];
}
inline void SetTrans(Mat4& mat, Vec3 p) {
    mat[3] = {p, mat[3].w};
}
inline void NoTrans(Mat4& mat) {
    SetTrans(mat, kZero);
}

// In radians, and the other way round than an object turns.
void RotateX(Mat4& mat, float ang);
void RotateY(Mat4& mat, float ang);
void RotateZ(Mat4& mat, float ang);
/// About x, then y, then z.
void Rotate(Mat4& mat, Vec3 rot);

/// Replaces it with the rotation whose forward axis runs from the source to the target.
void LookAt(Mat4& mat, Vec3 source_pos, Vec3 target_pos, Vec3 up = kUp);

}  // namespace snooker::Matrix
