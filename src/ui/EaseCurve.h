#pragma once
// The thirty ease curves of the toolkit's tweens (Robert Penner's easing equations with their usual
// constants), by id:
//   0 and any id outside 1..30   linear
//   1  2  3   sine       in, out, in-out        16 17 18  exponential  in, out, in-out
//   4  5  6   quadratic  in, out, in-out        19 20 21  circular     in, out, in-out
//   7  8  9   cubic      in, out, in-out        22 23 24  elastic (period 1.0) in, out, in-out
//   10 11 12  quartic    in, out, in-out        25 26 27  back (overshoot)     in, out, in-out
//   13 14 15  quintic    in, out, in-out        28 29 30  bounce       in, out, in-out
// Window openings use 26 (back out), which overshoots slightly before settling at 1.

namespace ease {

constexpr int LINEAR = 0;
constexpr int BACK_OUT = 26;

// The eased progress for progress t (0 at the start, 1 at the end).
float Apply(int id, float t);

}  // namespace ease
