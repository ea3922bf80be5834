/*
 * Builds and combines 4 x 4 transforms stored column-major, so element (row r, column c) lives in
 * m[r + 4c]. Every factory starts from the identity that the default constructor sets and
 * overwrites only the entries it needs. Products, point and direction transforms all read through
 * that same layout. Inversion computes the adjugate in double, takes the determinant by expanding
 * along the first column, and divides; on failure it writes the identity instead of a partial
 * result.
 */
#include "render/ZoMatrix4x4.h"

#include <cmath>
#include <cstring>

// The ones sit at m[0], m[5], m[10] and m[15], which form the diagonal in both row- and
// column-major order.
ZoMatrix4x4::ZoMatrix4x4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

ZoMatrix4x4 ZoMatrix4x4::Translation(float x, float y, float z) {
    ZoMatrix4x4 t;
    // m[12..14] are rows 0 to 2 of column 3, so Translation(2, 3, 4).TransformPoint({1, 1, 1})
    // gives {3, 4, 5}.
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return t;
}

ZoMatrix4x4 ZoMatrix4x4::Scaling(float x, float y, float z) {
    ZoMatrix4x4 s;
    s.m[0] = x;
    s.m[5] = y;
    s.m[10] = z;
    return s;
}

ZoMatrix4x4 ZoMatrix4x4::Rotation(float degrees, const ZoVector3f32& axis) {
    ZoMatrix4x4 r;
    ZoVector3f32 a = axis.Normalized();
    // When the normalised axis equals a default-constructed vector, r has not been touched yet, so
    // the identity is returned.
    if (a == ZoVector3f32())
        return r;
    // The conversion is done in double before cos and sin; for 90 degrees, c is close to 0 and s
    // is 1.
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    const float t = 1.0f - c;
    // Rodrigues' form c*I + t*a*a^T + s*[a]x. For axis (0, 0, 1) at 90 degrees, c = 0, s = 1 and t
    // = 1, so At(1, 0) = 1 and At(0, 1) = -1, which maps the x axis onto y.
    r.At(0, 0) = a.x * a.x * t + c;
    r.At(0, 1) = a.x * a.y * t - a.z * s;
    r.At(0, 2) = a.x * a.z * t + a.y * s;
    r.At(1, 0) = a.y * a.x * t + a.z * s;
    r.At(1, 1) = a.y * a.y * t + c;
    r.At(1, 2) = a.y * a.z * t - a.x * s;
    r.At(2, 0) = a.z * a.x * t - a.y * s;
    r.At(2, 1) = a.z * a.y * t + a.x * s;
    r.At(2, 2) = a.z * a.z * t + c;
    return r;
}

ZoMatrix4x4 ZoMatrix4x4::Orthographic(float left, float right, float bottom, float top, float nearZ,
                                      float farZ) {
    ZoMatrix4x4 o;
    // With left 0 and right 800, m[0] = 0.0025 and m[12] = -1, so x = 0 maps to -1 and x = 800
    // maps to +1; z = -nearZ maps to -1 and z = -farZ to +1.
    const float w = right - left;
    const float h = top - bottom;
    const float d = farZ - nearZ;
    // A flat extent would divide by zero: that axis is left unscaled.
    if (w != 0.0f) {
        o.m[0] = 2.0f / w;
        o.m[12] = -(right + left) / w;
    }
    if (h != 0.0f) {
        o.m[5] = 2.0f / h;
        o.m[13] = -(top + bottom) / h;
    }
    if (d != 0.0f) {
        o.m[10] = -2.0f / d;
        o.m[14] = -(farZ + nearZ) / d;
    }
    return o;
}

ZoMatrix4x4 ZoMatrix4x4::operator*(const ZoMatrix4x4& n) const {
    ZoMatrix4x4 p;
    // Each entry of the product is row r of this matrix dotted with column c of n; because points
    // are column vectors, n acts on them first.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += At(r, k) * n.At(k, c);
            p.At(r, c) = sum;
        }
    }
    return p;
}

ZoMatrix4x4& ZoMatrix4x4::operator*=(const ZoMatrix4x4& n) {
    *this = *this * n;
    return *this;
}

bool ZoMatrix4x4::operator==(const ZoMatrix4x4& o) const {
    for (int i = 0; i < 16; ++i) {
        // The comparison is exact on floats: 0.0f equals -0.0f, and a NaN element makes a matrix
        // unequal even to itself.
        if (m[i] != o.m[i])
            return false;
    }
    return true;
}

ZoVector3f32 ZoMatrix4x4::TransformPoint(const ZoVector3f32& p) const {
    // Each output coordinate reads one row across the four columns (m[0], m[4], m[8], m[12] for
    // x). For every matrix the factories above build, row 3 is 0 0 0 1, so w stays 1.
    float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    if (w == 0.0f)
        w = 1e-9f;
    return {x / w, y / w, z / w};
}

ZoVector3f32 ZoMatrix4x4::TransformDirection(const ZoVector3f32& d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

namespace {

// Cofactors of the transposed matrix (the adjugate), computed in double.
void Adjugate(const float* a, double* inv) {
    // The first cast promotes each product chain to double, so the whole sum of cofactor terms is
    // evaluated in double.
    inv[0] = (double)a[5] * a[10] * a[15] - (double)a[5] * a[11] * a[14] -
             (double)a[9] * a[6] * a[15] + (double)a[9] * a[7] * a[14] +
             (double)a[13] * a[6] * a[11] - (double)a[13] * a[7] * a[10];
    inv[4] = -(double)a[4] * a[10] * a[15] + (double)a[4] * a[11] * a[14] +
             (double)a[8] * a[6] * a[15] - (double)a[8] * a[7] * a[14] -
             (double)a[12] * a[6] * a[11] + (double)a[12] * a[7] * a[10];
    inv[8] = (double)a[4] * a[9] * a[15] - (double)a[4] * a[11] * a[13] -
             (double)a[8] * a[5] * a[15] + (double)a[8] * a[7] * a[13] +
             (double)a[12] * a[5] * a[11] - (double)a[12] * a[7] * a[9];
    inv[12] = -(double)a[4] * a[9] * a[14] + (double)a[4] * a[10] * a[13] +
              (double)a[8] * a[5] * a[14] - (double)a[8] * a[6] * a[13] -
              (double)a[12] * a[5] * a[10] + (double)a[12] * a[6] * a[9];
    inv[1] = -(double)a[1] * a[10] * a[15] + (double)a[1] * a[11] * a[14] +
             (double)a[9] * a[2] * a[15] - (double)a[9] * a[3] * a[14] -
             (double)a[13] * a[2] * a[11] + (double)a[13] * a[3] * a[10];
    inv[5] = (double)a[0] * a[10] * a[15] - (double)a[0] * a[11] * a[14] -
             (double)a[8] * a[2] * a[15] + (double)a[8] * a[3] * a[14] +
             (double)a[12] * a[2] * a[11] - (double)a[12] * a[3] * a[10];
    inv[9] = -(double)a[0] * a[9] * a[15] + (double)a[0] * a[11] * a[13] +
             (double)a[8] * a[1] * a[15] - (double)a[8] * a[3] * a[13] -
             (double)a[12] * a[1] * a[11] + (double)a[12] * a[3] * a[9];
    inv[13] = (double)a[0] * a[9] * a[14] - (double)a[0] * a[10] * a[13] -
              (double)a[8] * a[1] * a[14] + (double)a[8] * a[2] * a[13] +
              (double)a[12] * a[1] * a[10] - (double)a[12] * a[2] * a[9];
    inv[2] = (double)a[1] * a[6] * a[15] - (double)a[1] * a[7] * a[14] -
             (double)a[5] * a[2] * a[15] + (double)a[5] * a[3] * a[14] +
             (double)a[13] * a[2] * a[7] - (double)a[13] * a[3] * a[6];
    inv[6] = -(double)a[0] * a[6] * a[15] + (double)a[0] * a[7] * a[14] +
             (double)a[4] * a[2] * a[15] - (double)a[4] * a[3] * a[14] -
             (double)a[12] * a[2] * a[7] + (double)a[12] * a[3] * a[6];
    inv[10] = (double)a[0] * a[5] * a[15] - (double)a[0] * a[7] * a[13] -
              (double)a[4] * a[1] * a[15] + (double)a[4] * a[3] * a[13] +
              (double)a[12] * a[1] * a[7] - (double)a[12] * a[3] * a[5];
    inv[14] = -(double)a[0] * a[5] * a[14] + (double)a[0] * a[6] * a[13] +
              (double)a[4] * a[1] * a[14] - (double)a[4] * a[2] * a[13] -
              (double)a[12] * a[1] * a[6] + (double)a[12] * a[2] * a[5];
    inv[3] = -(double)a[1] * a[6] * a[11] + (double)a[1] * a[7] * a[10] +
             (double)a[5] * a[2] * a[11] - (double)a[5] * a[3] * a[10] -
             (double)a[9] * a[2] * a[7] + (double)a[9] * a[3] * a[6];
    inv[7] = (double)a[0] * a[6] * a[11] - (double)a[0] * a[7] * a[10] -
             (double)a[4] * a[2] * a[11] + (double)a[4] * a[3] * a[10] +
             (double)a[8] * a[2] * a[7] - (double)a[8] * a[3] * a[6];
    inv[11] = -(double)a[0] * a[5] * a[11] + (double)a[0] * a[7] * a[9] +
              (double)a[4] * a[1] * a[11] - (double)a[4] * a[3] * a[9] -
              (double)a[8] * a[1] * a[7] + (double)a[8] * a[3] * a[5];
    inv[15] = (double)a[0] * a[5] * a[10] - (double)a[0] * a[6] * a[9] -
              (double)a[4] * a[1] * a[10] + (double)a[4] * a[2] * a[9] +
              (double)a[8] * a[1] * a[6] - (double)a[8] * a[2] * a[5];
}

} // namespace

bool ZoMatrix4x4::Invert(ZoMatrix4x4* result) const {
    double inv[16];
    Adjugate(m, inv);
    // Laplace expansion along column 0 of m, using the cofactors held in inv[0], inv[4], inv[8]
    // and inv[12]; since inv is the adjugate, inv / det is the inverse.
    const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    ZoMatrix4x4 out;
    // out is still the identity here, so a zero or non-finite determinant writes the identity.
    // Only an exact zero counts as singular, which is why a tiny determinant is caught later, at
    // the finiteness check.
    if (det == 0.0 || !std::isfinite(det)) {
        *result = out;
        return false;
    }
    for (int i = 0; i < 16; ++i)
        out.m[i] = static_cast<float>(inv[i] / det);
    // Dividing by a tiny determinant in double and narrowing to float can overflow to infinity;
    // the identity is then written rather than the broken out.
    if (!out.IsFinite()) {
        *result = ZoMatrix4x4();
        return false;
    }
    *result = out;
    return true;
}

ZoMatrix4x4 ZoMatrix4x4::Inverse() const {
    ZoMatrix4x4 out;
    // The result flag is ignored on purpose, because a failing Invert has already written the
    // identity into out.
    Invert(&out);
    return out;
}

ZoMatrix4x4 ZoMatrix4x4::Transposed() const {
    ZoMatrix4x4 t;
    // Swaps row and column through At, so the column-major data of t reads as the row-major data
    // of this matrix.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            t.At(r, c) = At(c, r);
    }
    return t;
}

bool ZoMatrix4x4::IsFinite() const {
    // A single NaN or infinity anywhere makes the matrix non-finite.
    for (float v : m) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}
