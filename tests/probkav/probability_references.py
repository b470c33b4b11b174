"""Reference probabilities, variances and quantiles for tests/probkav, computed once with
mpmath at 40 digits and written into probability_references.h (run: python3
probability_references.py > probability_references.h). Every distribution is written out here
from its definition, independently of the programs' library."""
import mpmath as mp

mp.mp.dps = 40
inf = mp.inf


def binom_pmf(n, p, r):
    return mp.binomial(n, r) * p**r * (1 - p) ** (n - r)


def hyper_pmf(n, N, K, r):
    return mp.binomial(K, r) * mp.binomial(N - K, n - r) / mp.binomial(N, n)


def pois_pmf(m, r):
    return mp.exp(-m) * m**r / mp.factorial(r)


def discrete_cdf(pmf, lo, r):
    return mp.fsum(pmf(k) for k in range(lo, int(r) + 1)) if r >= lo else mp.mpf(0)


def discrete_sf(pmf, r, hi):
    return mp.fsum(pmf(k) for k in range(int(r) + 1, hi + 1))


def normal_cdf(x, mu=0, s=1):
    return mp.ncdf(x, mu, s)


def normal_sf(x, mu=0, s=1):
    return mp.ncdf(-x, -mu, s)


def gamma_cdf(r, L, x):
    return mp.gammainc(r, 0, L * x, regularized=True)


def gamma_sf(r, L, x):
    return mp.gammainc(r, L * x, inf, regularized=True)


def beta_cdf(a, b, x):
    return mp.betainc(a, b, 0, x, regularized=True)


def beta_sf(a, b, x):
    return mp.betainc(a, b, x, 1, regularized=True)


def student_cdf(nu, t):
    # F(t) = 1 - I_{nu/(nu+t^2)}(nu/2, 1/2)/2 for t > 0
    w = nu / (nu + t * t)
    half = mp.betainc(nu / 2, mp.mpf(1) / 2, 0, w, regularized=True) / 2
    return 1 - half if t > 0 else half


def student_sf(nu, t):
    return student_cdf(nu, -t)


def fisher_cdf(n1, n2, y):
    return beta_cdf(n1 / 2, n2 / 2, n1 * y / (n1 * y + n2))


def fisher_sf(n1, n2, y):
    return beta_sf(n1 / 2, n2 / 2, n1 * y / (n1 * y + n2))


def nc_weights(theta, terms=400):
    lam = theta / 2
    return [(j, mp.exp(-lam) * lam**j / mp.factorial(j)) for j in range(terms)]


def ncchi2_cdf(nu, theta, x):
    return mp.fsum(w * gamma_cdf(nu / 2 + j, mp.mpf(1) / 2, x) for j, w in nc_weights(theta))


def ncchi2_sf(nu, theta, x):
    return mp.fsum(w * gamma_sf(nu / 2 + j, mp.mpf(1) / 2, x) for j, w in nc_weights(theta))


def ncf_cdf(n1, n2, theta, y):
    z = n1 * y / (n1 * y + n2)
    return mp.fsum(w * beta_cdf(n1 / 2 + j, n2 / 2, z) for j, w in nc_weights(theta))


def ncf_sf(n1, n2, theta, y):
    z = n1 * y / (n1 * y + n2)
    return mp.fsum(w * beta_sf(n1 / 2 + j, n2 / 2, z) for j, w in nc_weights(theta))


def nct_cdf(nu, delta, t):
    # P(Z + delta <= t*sqrt(V/nu)), V chi-square(nu): integrate over s = sqrt(V/nu)
    def dens_s(s):
        v = nu * s * s
        return 2 * nu * s * mp.exp((nu / 2 - 1) * mp.log(v) - v / 2 - (nu / 2) * mp.log(2) - mp.loggamma(nu / 2))
    return mp.quad(lambda s: normal_cdf(t * s - delta) * dens_s(s), [0, 0.5, 1, 2, inf])


def nct_sf(nu, delta, t):
    def dens_s(s):
        v = nu * s * s
        return 2 * nu * s * mp.exp((nu / 2 - 1) * mp.log(v) - v / 2 - (nu / 2) * mp.log(2) - mp.loggamma(nu / 2))
    return mp.quad(lambda s: normal_sf(t * s - delta) * dens_s(s), [0, 0.5, 1, 2, inf])


M = mp.mpf
# code: (parameters, cdf(x), sf(x)) where sf(x) = P(X > x); discrete ones also pmf(r).
dists = {
    1: ((20, 0.3), lambda x: discrete_cdf(lambda k: binom_pmf(20, M(0.3), k), 0, x),
        lambda x: discrete_sf(lambda k: binom_pmf(20, M(0.3), k), x, 20)),
    3: ((10, 50, 20), lambda x: discrete_cdf(lambda k: hyper_pmf(10, 50, 20, k), 0, x),
        lambda x: discrete_sf(lambda k: hyper_pmf(10, 50, 20, k), x, 10)),
    5: ((4.5,), lambda x: discrete_cdf(lambda k: pois_pmf(M(4.5), k), 0, x),
        lambda x: 1 - discrete_cdf(lambda k: pois_pmf(M(4.5), k), 0, x) if x < 30 else
        mp.fsum(pois_pmf(M(4.5), k) for k in range(int(x) + 1, int(x) + 400))),
    6: ((), lambda x: normal_cdf(x), lambda x: normal_sf(x)),
    7: ((50, 10), lambda x: normal_cdf(x, 50, 10), lambda x: normal_sf(x, 50, 10)),
    8: ((0.5, 0.75), lambda x: normal_cdf(mp.log(x), M(0.5), M(0.75)), lambda x: normal_sf(mp.log(x), M(0.5), M(0.75))),
    9: ((2.5, 0.5), lambda x: gamma_cdf(M(2.5), M(0.5), x), lambda x: gamma_sf(M(2.5), M(0.5), x)),
    10: ((1.5, 2), lambda x: 1 - mp.exp(-(x / 2) ** M(1.5)), lambda x: mp.exp(-(x / 2) ** M(1.5))),
    11: ((1, 2), lambda x: -mp.expm1(-mp.exp((x - 1) / M(2))), lambda x: mp.exp(-mp.exp((x - 1) / M(2)))),
    12: ((1, 2), lambda x: mp.exp(-mp.exp(-(x - 1) / M(2))), lambda x: -mp.expm1(-mp.exp(-(x - 1) / M(2)))),
    13: ((2, 3), lambda x: 1 - (2 / x) ** 3, lambda x: (2 / x) ** 3),
    14: ((2, 5), lambda x: beta_cdf(2, 5, x), lambda x: beta_sf(2, 5, x)),
    15: ((3, 2), lambda x: gamma_sf(3, 2 / x, 1), lambda x: gamma_cdf(3, 2 / x, 1)),
    16: ((2, 4, 3), lambda x: beta_cdf(2, 4, x / (x + 3)), lambda x: beta_sf(2, 4, x / (x + 3))),
    17: ((5,), lambda x: gamma_cdf(M(2.5), M(0.5), x), lambda x: gamma_sf(M(2.5), M(0.5), x)),
    18: ((7,), lambda x: student_cdf(M(7), x), lambda x: student_sf(M(7), x)),
    19: ((5, 12), lambda x: fisher_cdf(5, 12, x), lambda x: fisher_sf(5, 12, x)),
    20: ((4, 3), lambda x: ncchi2_cdf(4, 3, x), lambda x: ncchi2_sf(4, 3, x)),
    21: ((6, 1.5), lambda x: nct_cdf(6, M(1.5), x), lambda x: nct_sf(6, M(1.5), x)),
    22: ((4, 10, 2.5), lambda x: ncf_cdf(4, 10, M(2.5), x), lambda x: ncf_sf(4, 10, M(2.5), x)),
}

# Points of each code: a left point, a right point (a < b) and a far point in the upper tail.
points = {
    1: (4, 8, 19), 3: (2, 6, 10 - 1), 5: (2, 7, 25), 6: (-1, 1, 9), 7: (40, 60, 150),
    8: (1, 3, 200), 9: (2, 8, 120), 10: (1, 3, 14), 11: (-2, 2, 5.5), 12: (0, 4, 150),
    13: (2.5, 4, 1e6), 14: (0.1, 0.4, 0.99), 15: (0.5, 1.5, 1e4), 16: (0.5, 2, 1e5),
    17: (2, 8, 100), 18: (-1, 2, 60), 19: (0.5, 2, 80), 20: (3, 10, 80), 21: (0.5, 3, 40),
    22: (0.8, 3, 60),
}


def e(v):
    return mp.nstr(v, 17, min_fixed=1, max_fixed=0) if v != 0 else "0.0"


print("// Generated by probability_references.py (mpmath " + mp.__version__ + ", 40 digits): F(x) = P(X <= x)")
print("// and G(x) = P(X > x) of every code at three points (a, b and a far point of the upper")
print("// tail), and P(a <= X <= b) computed as F(b) - F(a) in 40 digits. Do not edit by hand.")
print("#pragma once")
print("#include <array>")
print("struct ReferenceCase { int code; std::array<double, 3> parameters; double a, b, far; double Fa, Gb, interval, Gfar; };")
print("inline constexpr ReferenceCase kReferenceCases[] = {")
for code, (params, cdf, sf) in dists.items():
    a, b, far = points[code]
    Fa, Fb, Gb, Gfar = cdf(M(a)), cdf(M(b)), sf(M(b)), sf(M(far))
    ps = list(params) + [0] * (3 - len(params))
    print("    {%d, {%s}, %r, %r, %r, %s, %s, %s, %s}," % (code, ", ".join(repr(float(p)) for p in ps), float(a), float(b),
                                                       float(far), e(Fa), e(Gb), e(Fb - Fa), e(Gfar)))
print("};")

# Variances from E[X^2] - E[X]^2 at 40 digits (the cancellation that a double would suffer is
# harmless there), including means far from 0 beside a small spread.
def raw_moments(code, p):
    P = [M(v) for v in p]
    if code == 1:
        n, q = P; m = n * q; return m, n * (n - 1) * q * q + m
    if code == 3:
        n, N, K = P; m = n * K / N; return m, n * (n - 1) * K * (K - 1) / (N * (N - 1)) + m
    if code == 5:
        m, = P; return m, m * m + m
    if code == 7:
        mu, s = P; return mu, mu * mu + s * s
    if code == 8:
        mu, s = P; return mp.exp(mu + s * s / 2), mp.exp(2 * mu + 2 * s * s)
    if code == 9:
        r, L = P; return r / L, r * (r + 1) / L**2
    if code == 10:
        w, b = P; return b * mp.gamma(1 + 1 / w), b * b * mp.gamma(1 + 2 / w)
    if code in (11, 12):
        th, b = P; sgn = 1 if code == 11 else -1
        m = th - sgn * b * mp.euler; return m, m * m + b * b * mp.pi**2 / 6
    if code == 13:
        th, b = P; return b * th / (b - 1), b * th * th / (b - 2)
    if code == 14:
        a, b = P; return a / (a + b), a * (a + 1) / ((a + b) * (a + b + 1))
    if code == 15:
        r, lam = P; return lam / (r - 1), lam * lam / ((r - 1) * (r - 2))
    if code == 16:
        a, b, tau = P; return tau * a / (b - 1), tau * tau * a * (a + 1) / ((b - 1) * (b - 2))
    if code == 17:
        nu, = P; return nu, nu * nu + 2 * nu
    if code == 18:
        nu, = P; return mp.mpf(0), nu / (nu - 2)
    if code == 19:
        n1, n2 = P; return n2 / (n2 - 2), n2 * n2 * (n1 + 2) / (n1 * (n2 - 2) * (n2 - 4))
    if code == 20:
        nu, th = P; m = nu + th; return m, m * m + 2 * (nu + 2 * th)
    if code == 21:
        nu, d = P; m = d * mp.sqrt(nu / 2) * mp.gamma((nu - 1) / 2) / mp.gamma(nu / 2); return m, nu * (1 + d * d) / (nu - 2)
    if code == 22:
        n1, n2, th = P; r = n2 / n1
        return r * (n1 + th) / (n2 - 2), r * r * ((n1 + th)**2 + 2 * (n1 + 2 * th)) / ((n2 - 2) * (n2 - 4))


variance_cases = [
    (1, (20, 0.3)), (1, (1e10, 0.5)), (3, (10, 50, 20)), (3, (1000, 1e6, 3e5)), (5, (4.5,)), (7, (1e6, 1e-3)),
    (8, (0.5, 0.75)), (8, (3, 1e-4)), (9, (2.5, 0.5)), (9, (1e8, 1)), (10, (1.5, 2)), (10, (1e4, 3)),
    (11, (1e7, 2)), (12, (1, 2)), (13, (2, 3)), (13, (1e5, 50)), (14, (2, 5)), (14, (1e6, 1e6)), (15, (3, 2)),
    (15, (1e6, 2)), (16, (2, 4, 3)), (16, (1e4, 1e5, 1)), (17, (5,)), (18, (7,)), (19, (5, 12)), (19, (1e5, 1e5)),
    (20, (4, 3)), (21, (6, 1.5)), (21, (1e6, 3)), (21, (1e8, 1e4)), (21, (1e12, 1e6)), (21, (1e15, 3e7)),
    (22, (4, 10, 2.5)),
]
print()
print("// Variances from E[X²] − E[X]² in 40 digits (source as above).")
print("struct VarianceCase { int code; std::array<double, 3> parameters; double variance; };")
print("inline constexpr VarianceCase kVarianceCases[] = {")
for code, params in variance_cases:
    m1, m2 = raw_moments(code, params)
    ps = list(params) + [0] * (3 - len(params))
    print("    {%d, {%s}, %s}," % (code, ", ".join(repr(float(p)) for p in ps), e(m2 - m1 * m1)))
print("};")

# Quantiles: x with F(x) = A and x with G(x) = A, by bisection in 40 digits on the functions above.
quantile_cases = [(6, 0.05), (6, 1e-10), (7, 0.975), (9, 0.01), (13, 1e-12), (14, 0.5), (17, 0.95), (18, 1e-6),
                  (19, 0.3), (20, 0.9), (21, 0.02), (22, 0.6), (8, 0.25), (11, 0.7), (16, 0.1), (15, 0.999)]
print()
print("// Quantiles: xLower with F(xLower) = A and xUpper with G(xUpper) = A, by bisection in 40 digits.")
print("struct QuantileCase { int code; std::array<double, 3> parameters; double A, xLower, xUpper; };")
print("inline constexpr QuantileCase kQuantileCases[] = {")
starts = {6: 0, 7: 50, 8: 2, 9: 5, 11: 1, 13: 3, 14: 0.3, 15: 1, 16: 1, 17: 5, 18: 0, 19: 1, 20: 7, 21: 1.5, 22: 1.2}
for code, A in quantile_cases:
    params, cdf, sf = dists[code]
    A = M(A)
    def solve(f, target):
        x0 = M(starts[code])
        # bracket by stepping, then bisect-anderson
        lo, hi = x0, x0
        step = M(1)
        sign_up = f(x0) < target if f is cdf else f(x0) > target
        def below(x):
            return cdf(x) < target if f is cdf else sf(x) > target
        lo = hi = x0
        if below(x0):
            while below(hi): lo = hi; hi = hi + step if code not in (8, 13, 15, 16, 19, 22) else hi * 2; step *= 2
        else:
            while not below(lo):
                hi = lo
                lo = lo - step if code in (6, 7, 11, 18, 21) else lo / 2
                step *= 2
        for _ in range(200):
            mid = (lo + hi) / 2
            if below(mid): lo = mid
            else: hi = mid
        return (lo + hi) / 2
    ps = list(params) + [0] * (3 - len(params))
    print("    {%d, {%s}, %r, %s, %s}," % (code, ", ".join(repr(float(p)) for p in ps), float(A), e(solve(cdf, A)), e(solve(sf, A))))
print("};")
