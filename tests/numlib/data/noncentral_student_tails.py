# Reference values of the noncentral Student distribution function for
# tests/numlib/noncentral_student_tails_test.cpp:
#   /usr/bin/python3 noncentral_student_tails.py
# F(t; NU, d) = E[Phi(t*S - d)], S = sqrt(V/NU), V ~ chi-square(NU), by mpmath quadrature
# in x = ln s at 40 digits over pieces of 0.1 from -40 to 4
# (0.01 near the peak); 1 - F = E[Phi(d - t*S)] likewise, so that both
# tails keep their digits. Prints F and 1 - F, 17 digits each.
import mpmath
mpmath.mp.dps = 40
def f32(x):
    import struct
    return struct.unpack('f', struct.pack('f', x))[0]
def integral(a, b, NU):
    # E[Phi(a*S + b)]
    NU = mpmath.mpf(NU)
    c = mpmath.log(2) + NU / 2 * mpmath.log(NU / 2) - mpmath.loggamma(NU / 2)
    def g(x):
        s = mpmath.exp(x)
        if NU * s * s > 10 ** 6 or x < -400: return mpmath.mpf(0)
        return mpmath.ncdf(a * s + b) * mpmath.exp(c + NU * x - NU * s * s / 2)
    # pieces of 0.1, and of 0.01 within 3 of the integrand's peak (found on a grid of 0.01)
    peak = max(range(-4000, 401), key=lambda k: float(mpmath.log(mpmath.ncdf(a * mpmath.exp(k / 100.0) + b)) + NU * k / 100.0 - NU * mpmath.exp(k / 50.0) / 2)) / 100.0
    pts = sorted(set([mpmath.mpf(k) / 10 for k in range(-400, 41)] + [mpmath.mpf(round(peak * 100) + k) / 100 for k in range(-300, 301)]))
    return mpmath.quad(g, [-mpmath.inf] + pts + [mpmath.inf])
def F(t, NU, d):
    t, NU, d = mpmath.mpf(f32(t)), mpmath.mpf(f32(NU)), mpmath.mpf(f32(d))
    return integral(t, -d, NU), integral(-t, d, NU)
far = {1: 1e12, 3: 1e6, 10: 100, 30: 20, 100: 12}
cases = []
for NU in (1, 3, 10, 30, 100):
    for d in (-2, -0.5, 0.5, 1, 2, 5):
        T = far[NU]
        for t in (-T, -T / 4, d, T / 4, T):
            cases.append((t, NU, d))
cases += [(-6.70687, 10, 1), (-6.701569, 10, 1), (13.29696, 10, 1), (13.3065, 10, 1),
          (-19.49869, 3, 2), (-19.56955, 3, 2), (268.2717, 3, 2), (267.3033, 3, 2),
          (-12.48623, 10, 1), (-11.0877, 10, 1), (1, 10, 1)]
def row(case):
    (t, NU, d) = case
    lo, up = F(t, NU, d)
    return ('{%.9g, %g, %g, %s, %s},' % (f32(t), NU, d, mpmath.nstr(lo, 17, min_fixed=0, max_fixed=0), mpmath.nstr(up, 17, min_fixed=0, max_fixed=0)))
if __name__ == '__main__':
    import multiprocessing
    with multiprocessing.Pool(12) as pool:
        for line in pool.map(row, cases): print(line)
