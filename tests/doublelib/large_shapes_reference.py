#!/usr/bin/env python3
"""Reference rows for tests/doublelib/large_shapes_test.cpp: the gamma, chi-square, inverted
gamma and Poisson tables at shapes and means from 1E6 to 1E15, computed with mpmath 1.3.0 at
40 digits, independently of Boost.Math: the regularized incomplete gamma function as the
quadrature of the gamma density over t = a + s*sqrt(a) (agreeing with mpmath's gammainc to 20
digits at a = 1E5, where that still converges), the smaller tail integrated as itself and the
larger as 1 minus it; the points L*x and lambda/x exactly, as fractions of the doubles. H and J
from the identities H = (r/L)*P(r + 1, y), J = r(r + 1)/L^2*P(r + 2, y) (gamma),
E[X^k]*Q(r - k, c) (inverted gamma), m*F(r - 1) and m^2*F(r - 2) + H (Poisson).
Run once; the output is pasted into the test.
"""
from fractions import Fraction
import mpmath as mp

mp.mp.dps = 40


def log_density(a, y):
    return (a - 1) * mp.log(y) - y - mp.loggamma(a)


def tails(a, y):
    """(P(a, y), Q(a, y)) at the exact y."""
    a = mp.mpf(a)
    y = mp.mpf(y)
    r = mp.sqrt(a)
    sy = (y - a) / r
    peak = log_density(a, y) if abs(sy) > 1 else log_density(a, a)

    def g(s):
        t = a + s * r
        return mp.exp(log_density(a, t) - peak) * r if t > 0 else mp.mpf(0)

    if y < a:
        pts = sorted(set(max(sy - 80 + i, -a / r) for i in range(0, 81, 4)))
        pts[-1] = sy
        small = mp.quad(g, pts) * mp.exp(peak)
        return small, 1 - small
    small = mp.quad(g, [sy + i for i in range(0, 81, 4)]) * mp.exp(peak)
    return 1 - small, small


def exact(v):
    return mp.mpf(Fraction(v).numerator) / Fraction(v).denominator


def fmt(v):
    v = float(v)
    return "0.0" if v == 0 else "%.17g" % v


def gamma_row(r, L, x):
    y = exact(L) * exact(x)
    P, Q = tails(r, y)
    f = exact(L) * mp.exp(log_density(r, y))
    H = r / exact(L) * tails(r + 1, y)[0]
    J = r * (r + 1) / exact(L) ** 2 * tails(r + 2, y)[0]
    return f, P, Q, H, J


def inverted_gamma_row(r, lam, x):
    c = exact(lam) / exact(x)
    P, Q = tails(r, c)
    f = mp.exp(log_density(r, c)) * c / exact(x)
    H = exact(lam) / (r - 1) * tails(r - 1, c)[1]
    J = exact(lam) ** 2 / ((r - 1) * (r - 2)) * tails(r - 2, c)[1]
    return f, Q, P, H, J


def poisson_row(m, k):
    m = exact(m)
    P = mp.exp(k * mp.log(m) - m - mp.loggamma(k + 1))
    G, F = tails(k + 1, m)  # F(k) = Q(k + 1, m), G(k) = P(k + 1, m)
    H = m * tails(k, m)[1]
    J = m * m * tails(k - 1, m)[1] + H
    return P, F, G, H, J


def line(name, p, x, row):
    params = ", ".join(repr(float(v)) for v in p)
    print("    {%s, {%s}, %r, {%s}}," % (name, params, float(x), ", ".join(fmt(v) for v in row)))


STANDARD = [-37, -20.5, -5.25, -1.3, 0, 0.7, 3.1, 12.4, 30.2]

# The faults as they were reported, then a spread of shapes typed with many digits.
line("gammaTable", [1e12, 1.0], 1e12, gamma_row(1e12, 1.0, 1e12))
line("poissonTable", [1e12], 1e12, poisson_row(1e12, 10**12))
line("chiSquareTable", [2e12], 2e12, gamma_row(1e12, 0.5, 2e12))
line("invertedGammaTable", [1e12, 1e12], 1.0, inverted_gamma_row(1e12, 1e12, 1.0))
for r, L in [(1234567.891, 3.7182818), (42718359271.5, 0.61803398875), (7391406258123.25, 1.0),
             (987654321098765.0, 2.718281828459045)]:
    for k in STANDARD:
        x = float((r + k * r ** 0.5) / L)
        line("gammaTable", [r, L], x, gamma_row(r, L, x))
for nu in [86421357913.0, 3.3333333333e14]:
    for k in [-30.5, -2.2, 0.4, 8.8, 36.6]:
        x = float(nu + k * (2 * nu) ** 0.5)
        line("chiSquareTable", [nu], x, gamma_row(nu / 2, 0.5, x))
for r, lam in [(5432109876.5, 0.3141592653589793), (8765432109876.0, 271.828182845)]:
    for k in [-25.5, -3.3, 0.2, 4.4, 33.3]:
        c = r + k * r ** 0.5
        x = float(lam / c)
        line("invertedGammaTable", [r, lam], x, inverted_gamma_row(r, lam, x))
for m in [3141592.6535, 42718359271.37, 999999999999999.0]:
    for k in [-36.5, -4.5, -0.5, 1.5, 6.5, 28.5]:
        r = int(round(m + k * m ** 0.5))
        line("poissonTable", [m], r, poisson_row(m, r))
