"""Periodic and one-shot value tracks for authoring poses."""
import math


class Periodic:
    """A value over one cycle (phase 0..1) through keyed points, with smooth
    (Catmull-Rom) segments that wrap around the cycle."""

    def __init__(self, points):
        self.points = sorted(points)

    def __call__(self, phase):
        pts = self.points
        n = len(pts)
        if n == 1:
            return pts[0][1]
        phase %= 1.0
        i = max(k for k in range(n) if pts[k][0] <= phase) if phase >= pts[0][0] else n - 1

        def at(k):
            t, v = pts[k % n]
            return t + (k // n) * 1.0, v
        t0, v0 = at(i - 1)
        t1, v1 = at(i)
        t2, v2 = at(i + 1)
        t3, v3 = at(i + 2)
        if phase < t1:
            phase += 1.0
        span = t2 - t1
        u = (phase - t1) / span
        m1 = (v2 - v0) / (t2 - t0) * span
        m2 = (v3 - v1) / (t3 - t1) * span
        u2, u3 = u * u, u * u * u
        return (2 * u3 - 3 * u2 + 1) * v1 + (u3 - 2 * u2 + u) * m1 + (-2 * u3 + 3 * u2) * v2 + (u3 - u2) * m2


def wave(mean, amplitude, shift=0.0):
    """mean + amplitude * cos(2 pi (phase - shift))."""
    return lambda phase: mean + amplitude * math.cos(2 * math.pi * (phase - shift))


class Keyed:
    """A value through keyed (time, value) points with the engine's smooth curve:
    cubic segments whose slopes follow the neighbours and flatten at peaks."""

    def __init__(self, points):
        self.points = sorted(points)
        n = len(self.points)
        self.slopes = [0.0] * n
        for i in range(1, n - 1):
            (t0, v0), (_, v1), (t2, v2) = self.points[i - 1], self.points[i], self.points[i + 1]
            if (v1 - v0) * (v2 - v1) > 0:
                self.slopes[i] = (v2 - v0) / (t2 - t0)

    def __call__(self, t):
        pts = self.points
        if t <= pts[0][0]:
            return pts[0][1]
        if t >= pts[-1][0]:
            return pts[-1][1]
        i = max(k for k in range(len(pts)) if pts[k][0] <= t)
        (ta, a), (tb, b) = pts[i], pts[i + 1]
        span = tb - ta
        u = (t - ta) / span
        u2, u3 = u * u, u * u * u
        return ((2 * u3 - 3 * u2 + 1) * a + (u3 - 2 * u2 + u) * span * self.slopes[i] + (-2 * u3 + 3 * u2) * b +
                (u3 - u2) * span * self.slopes[i + 1])
