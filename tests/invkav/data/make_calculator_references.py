#!/usr/bin/env python3
"""Writes calculator_references.tsv: the exact answers of a grid of calculator problems.

For each problem the inputs are typed as the calculator reads them (decimal texts, held in
single precision); the references are computed here once, with mpmath (50 digits), for the
inputs as the calculator holds them (the single-precision values of the texts):

  root   the roots in the parameter sought of F(...) = A, each with dF/dparameter there:
         root:slope;root:slope
  pair   the two neighbouring whole numbers between which F passes A, with F at each:
         value:F;value:F
  none   no root in the range the section searches (its line says why)
  table  fractile-table rows from the first area A1 with increment h: each row's area A
         (A1 + i·h rounded to single precision) and its fractile: A:x;A:x;...

Run: python3 make_calculator_references.py > calculator_references.tsv
(mpmath 1.3; the run takes about four minutes).
"""

import struct
import sys

import mpmath as mp

mp.mp.dps = 50


def single(text):
    return struct.unpack("f", struct.pack("f", float(text)))[0]


def S(text):
    return mp.mpf(single(text))


# Distribution functions of the calculator, exact.
def beta_fraction(a, b, x):
    """The continued fraction of I_x(a, b) (modified Lentz), for x < (a + 1)/(a + b + 2)."""
    tiny = mp.mpf(10) ** -300
    eps = mp.mpf(10) ** -45
    c, d = mp.mpf(1), 1 - (a + b) * x / (a + 1)
    d = 1 / (d if abs(d) > tiny else tiny)
    h = d
    for m in range(1, 10**6):
        m2 = 2 * m
        for num in (m * (b - m) * x / ((a + m2 - 1) * (a + m2)), -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1))):
            d = 1 + num * d
            d = 1 / (d if abs(d) > tiny else tiny)
            c = 1 + num / c
            c = c if abs(c) > tiny else tiny
            h *= d * c
        if abs(d * c - 1) < eps:
            break
    front = mp.exp(a * mp.log(x) + b * mp.log(1 - x) - mp.log(a) - (mp.loggamma(a) + mp.loggamma(b) - mp.loggamma(a + b)))
    return front * h


def ibeta(a, b, x):
    """I_x(a, b), from the continued fraction on the side where it converges fast."""
    if x <= 0:
        return mp.mpf(0)
    if x >= 1:
        return mp.mpf(1)
    if x < (a + 1) / (a + b + 2):
        return beta_fraction(a, b, x)
    return 1 - beta_fraction(b, a, 1 - x)


def binomial_cdf(r, n, p):
    if p <= 0:
        return mp.mpf(1)
    if r >= n:
        return mp.mpf(1)
    if r < 0:
        return mp.mpf(0)
    if p >= 1:
        return mp.mpf(0)
    return ibeta(n - r, r + 1, 1 - p)


def poisson_cdf(r, m):
    if r < 0:
        return mp.mpf(0)
    return mp.gammainc(r + 1, m, mp.inf, regularized=True)


def hypergeometric_cdf(r, n, N, K):
    r, n, K = mp.floor(r), mp.floor(n), mp.floor(K)
    if N <= 0 or n <= 0 or K <= 0:
        return mp.mpf(1)
    lo = max(0, n + K - N)
    hi = min(n, K)
    if r < lo:
        return mp.mpf(0)
    if r >= hi:
        return mp.mpf(1)
    total = mp.binomial(N, n)
    if r - lo <= hi - r:
        s = mp.fsum(mp.binomial(K, i) * mp.binomial(N - K, n - i) for i in range(int(lo), int(r) + 1))
        return s / total
    s = mp.fsum(mp.binomial(K, i) * mp.binomial(N - K, n - i) for i in range(int(r) + 1, int(hi) + 1))
    return 1 - s / total


def lower_gamma(a, z):
    """P(a, z), the regularized lower incomplete gamma function; above the shape from the upper
    function (mpmath's series for the lower one does not converge there for large shapes)."""
    if z > a:
        return 1 - mp.gammainc(a, z, mp.inf, regularized=True)
    return mp.gammainc(a, 0, z, regularized=True)


def chi_square_cdf(x, nu):
    return lower_gamma(nu / 2, x / 2)


def student_cdf(t, nu):
    tail = ibeta(nu / 2, mp.mpf(1) / 2, nu / (nu + t * t)) / 2
    return 1 - tail if t > 0 else tail


def snedecor_cdf(y, n1, n2):
    return ibeta(n1 / 2, n2 / 2, n1 * y / (n1 * y + n2))


def gamma_cdf(x, r, L):
    return lower_gamma(r, L * x)


def beta_cdf(x, a, b):
    return ibeta(a, b, x)


def noncentral_student_cdf(t, nu, delta):
    """P(T ≤ t) for t > 0 and T = (Z + δ)/√(V/ν): Φ(−δ) and the integral over z of
    φ(z)·P(V ≥ ν((z + δ)/t)²), smooth in z."""
    def integrand(z):
        return mp.npdf(z) * mp.gammainc(nu / 2, nu * ((z + delta) / t) ** 2 / 2, mp.inf, regularized=True)

    points = [-delta] + [mp.mpf(b) for b in (-10, -5, -2, 0, 2, 5, 10) if b > -delta] + [mp.inf]
    return mp.ncdf(-delta) + mp.quad(integrand, points)


def root_between(f, A, lo, hi):
    """The root of f = A in [lo, hi] (f monotone there) by bisection to 1E-30 relative, on a
    logarithmic scale where both ends are positive and far apart."""
    flo = f(lo) - A
    for _ in range(400):
        mid = mp.sqrt(lo * hi) if lo > 0 and hi > 4 * lo else (lo + hi) / 2
        fm = f(mid) - A
        if fm == 0:
            return mid
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
        if hi - lo <= abs(mid) * mp.mpf(10) ** -30:
            break
    return (lo + hi) / 2


def slope(f, x):
    h = abs(x) * mp.mpf(10) ** -20 + mp.mpf(10) ** -40
    return (f(x + h) - f(x - h)) / (2 * h)


def roots(f, A, lo, hi, samples=400, logarithmic=True):
    """Every root of f = A in [lo, hi], from the sign changes over a grid of samples."""
    if logarithmic:
        grid = [lo * (hi / lo) ** (mp.mpf(k) / samples) for k in range(samples + 1)]
    else:
        grid = [lo + (hi - lo) * mp.mpf(k) / samples for k in range(samples + 1)]
    values = [f(u) - A for u in grid]
    found = []
    for k in range(samples):
        if values[k] == 0:
            found.append(grid[k])
        elif (values[k] > 0) != (values[k + 1] > 0):
            found.append(root_between(f, A, grid[k], grid[k + 1]))
    return found


def whole_pair(f, A, lo, hi):
    """The neighbouring whole numbers k, k + 1 in [lo, hi] between which f (monotone) passes A:
    one with f at or above A, the other below. A value within the working precision's noise
    of A is A itself (F(3 / 7 ; .5) = .5 exactly)."""
    lo, hi = int(lo), int(hi)

    def below(k):
        return f(k) < A * (1 - mp.mpf(10) ** -40)

    below_lo = below(lo)
    if below(hi) == below_lo:
        return None
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if below(mid) == below_lo:
            lo = mid
        else:
            hi = mid
    return lo, hi


def fmt(x):
    return mp.nstr(x, 20, min_fixed=-1, max_fixed=-1)


rows = []


def root_row(code, key, texts, f, A, lo, hi, logarithmic=True, samples=None):
    """The roots of f = A in [lo, hi]: by bisection where f is monotone there (samples is
    None), else from a scan of `samples` points."""
    if samples is None:
        fl, fh = f(lo) - A, f(hi) - A
        found = [] if (fl > 0) == (fh > 0) else [root_between(f, A, lo, hi)]
    else:
        found = roots(f, A, lo, hi, samples, logarithmic)
    if not found:
        rows.append(("none", code, key, texts, ""))
        return
    rows.append(("root", code, key, texts, ";".join(fmt(x) + ":" + fmt(slope(f, x)) for x in found)))


def pair_row(code, key, texts, f, A, lo, hi):
    pair = whole_pair(f, A, lo, hi)
    if pair is None:
        rows.append(("none", code, key, texts, ""))
        return
    rows.append(("pair", code, key, texts, ";".join("%d:%s" % (k, fmt(f(k))) for k in pair)))


def table_row(code, texts, quantile, A1, h, n, key="2"):
    refs = []
    for i in range(int(single(n))):
        A = single(single(A1) + i * single(h))
        if A >= 1:
            break
        refs.append(fmt(mp.mpf(A)) + ":" + fmt(quantile(mp.mpf(A))))
    rows.append(("table", code, key, texts + [A1, h, n], ";".join(refs)))


# The binomial p (code 1, option 2): A, n, r.
for A in ["1E-12", "1E-6", ".001", ".05", ".5", ".95", ".999", ".99999"]:
    for n, r in [("1", "0"), ("10", "3"), ("100", "0"), ("100", "50"), ("1000", "1"), ("100000", "30000")]:
        a, nn, rr = S(A), S(n), S(r)
        root_row(1, "2", [A, n, r], lambda p: binomial_cdf(rr, nn, p), a, mp.mpf(0), mp.mpf(1))

# The binomial n (option 3: A, r, p) and r (option 4: A, n, p).
for A in ["1E-12", "1E-6", ".05", ".5", ".95", ".999999"]:
    for r, p in [("3", ".5"), ("0", ".1"), ("10", ".01"), ("100", ".3")]:
        a, rr, pp = S(A), S(r), S(p)
        pair_row(1, "3", [A, r, p], lambda n: binomial_cdf(rr, mp.mpf(n), pp), a, int(rr), 10**9)
    for n, p in [("10", ".1"), ("100", ".3"), ("10000", ".5"), ("1000000", ".01")]:
        a, nn, pp = S(A), S(n), S(p)
        pair_row(1, "4", [A, n, p], lambda r: binomial_cdf(mp.mpf(r), nn, pp), a, -1, int(nn))

# The hypergeometric K (option 2: A, N, n, r), n (3: A, N, K, r), N (4: A, n, K, r), r (5: A, n, N, K).
for A in ["1E-9", ".05", ".5", ".95", ".999999"]:
    for N, n, r in [("100", "10", "2"), ("10000000", "1000", "10"), ("50000", "500", "40")]:
        a, NN, nn, rr = S(A), S(N), S(n), S(r)
        pair_row(3, "2", [A, N, n, r], lambda K: hypergeometric_cdf(rr, nn, NN, mp.mpf(K)), a, int(rr), int(NN))
    for N, K, r in [("100", "25", "2"), ("100000", "100", "3")]:
        a, NN, KK, rr = S(A), S(N), S(K), S(r)
        pair_row(3, "3", [A, N, K, r], lambda n: hypergeometric_cdf(rr, mp.mpf(n), NN, KK), a, int(rr), int(NN))
    for n, K, r in [("10", "25", "2"), ("100", "10", "3")]:
        a, nn, KK, rr = S(A), S(n), S(K), S(r)
        pair_row(3, "4", [A, n, K, r], lambda N: hypergeometric_cdf(rr, nn, mp.mpf(N), KK), a, int(max(nn, KK)), 16777215)
    for n, N, K in [("10", "100", "20"), ("1000", "10000000", "500000")]:
        a, nn, NN, KK = S(A), S(n), S(N), S(K)
        pair_row(3, "5", [A, n, N, K], lambda r: hypergeometric_cdf(mp.mpf(r), nn, NN, KK), a, -1, int(min(nn, KK)))

# The Poisson r (code 5, option 3): A, m.
for A in ["1E-20", "1E-15", "1E-6", ".05", ".5", ".95", ".999999"]:
    for m in [".5", "4", "100", "10000"]:
        a, mm = S(A), S(m)
        pair_row(5, "3", [A, m], lambda r: poisson_cdf(mp.mpf(r), mm), a, -1, 10**7)

# The gamma shape r (code 9, option 3): A, x, L.
for A in [".01", ".1", ".5", ".9", ".99"]:
    for x, L in [("2", "1"), (".5", ".01"), ("10", "3"), ("100", "2")]:
        a, xx, LL = S(A), S(x), S(L)
        root_row(9, "3", [A, x, L], lambda r: gamma_cdf(xx, r, LL), a, mp.mpf(10) ** -6, mp.mpf(10) ** 6)

# The chi-square Nu (code 17, option 2): A, x.
for A in [".001", ".05", ".3", ".5", ".7", ".95", ".99", ".999"]:
    for x in [".1", ".5", "1", "5", "30"]:
        a, xx = S(A), S(x)
        root_row(17, "2", [A, x], lambda nu: chi_square_cdf(xx, nu), a, mp.mpf(10) ** -6, mp.mpf(10) ** 6)
# Large degrees of freedom: Nu close to x.
for A in [".05", ".5", ".99999"]:
    a = S(A)
    root_row(17, "2", [A, "1E6"], lambda nu: chi_square_cdf(mp.mpf(10) ** 6, nu), a, mp.mpf(9) * 10**5,
             mp.mpf(11) * 10**5)

# The Student Nu (code 18, option 2): A, t, for A between .5 and Φ(t).
for t in ["1", "2", "3", "-1", "-2"]:
    for A in [".55", ".6", ".7", ".8", ".9", ".95", ".975", ".45", ".4", ".3", ".2", ".1", ".05"]:
        a, tt = S(A), S(t)
        phi = mp.ncdf(tt)
        if not (min(phi, mp.mpf(1) / 2) < a < max(phi, mp.mpf(1) / 2)):
            continue
        root_row(18, "2", [A, t], lambda nu: student_cdf(tt, nu), a, mp.mpf(10) ** -6, mp.mpf(10) ** 7)

# The Fisher-Snedecor N1 (code 19, option 2): A, y, α; every root from .01 to 399980.
for A, y, alpha in [(".95", "2", "1"), (".9", "3", "1"), (".8", "2", "3"), (".0105", "5", ".01"), (".5", "2", "1"),
                    (".99", "1.5", "10"), (".05", ".5", ".5"), (".7", ".8", "2"), (".9", "2", ".1"), (".6", "3", "5")]:
    a, yy, al = S(A), S(y), S(alpha)
    root_row(19, "2", [A, y, alpha], lambda n1: snedecor_cdf(yy, n1, al * n1), a, mp.mpf("0.01"), mp.mpf(399980),
             samples=2000)

# The gamma rate L (code 9, option 2): A, x, r.
for A in [".01", ".5", ".95"]:
    for x, r in [("2", "1"), (".5", "3.5"), ("10", "40")]:
        a, xx, rr = S(A), S(x), S(r)
        root_row(9, "2", [A, x, r], lambda L: gamma_cdf(xx, rr, L), a, mp.mpf(10) ** -8, mp.mpf(10) ** 8)
    # A large shape: L·x close to r.
    a, xx, rr = S(A), S("1E-5"), S("1E5")
    root_row(9, "2", [A, "1E-5", "1E5"], lambda L: gamma_cdf(xx, rr, L), a, mp.mpf(9) * 10**9, mp.mpf(11) * 10**9)

# The gamma table (code 9, option 4): r, L, then A1, h, n.
for r, L in [("1", "1"), (".5", "3"), ("7", ".2")]:
    rr, LL = S(r), S(L)
    table_row(9, [r, L], lambda A: root_between(lambda x: gamma_cdf(x, rr, LL), A, mp.mpf(10) ** -30, mp.mpf(10) ** 6),
              ".05", ".15", "7", key="4")
table_row(9, ["1E5", "2"],
          lambda A: root_between(lambda x: gamma_cdf(x, S("1E5"), S("2")), A, mp.mpf(45000), mp.mpf(55000)),
          ".05", ".15", "7", key="4")

# The chi-square table (code 17, option 3) and the Student table (code 18, option 3): Nu.
for nu in ["1", "5", "30", "100"]:
    nn = S(nu)
    table_row(17, [nu], lambda A: root_between(lambda x: chi_square_cdf(x, nn), A, mp.mpf(10) ** -30, mp.mpf(10) ** 4),
              ".05", ".15", "7", key="3")
for nu in ["1", "5", "30"]:
    nn = S(nu)
    table_row(18, [nu], lambda A: root_between(lambda t: student_cdf(t, nn), A, mp.mpf(-10) ** 3, mp.mpf(10) ** 3),
              ".05", ".15", "7", key="3")

# The Fisher-Snedecor table (code 19, option 3): N1, N2.
for n1, n2 in [("5", "10"), ("2", "30"), ("20", "3")]:
    a1, a2 = S(n1), S(n2)
    table_row(19, [n1, n2], lambda A: root_between(lambda y: snedecor_cdf(y, a1, a2), A, mp.mpf(10) ** -30, mp.mpf(10) ** 4),
              ".05", ".15", "7", key="3")


def noncentral_chi_square_cdf(x, k, lam):
    return mp.nsum(lambda j: mp.exp(-lam / 2) * (lam / 2) ** j / mp.factorial(j) *
                   mp.gammainc(k / 2 + j, 0, x / 2, regularized=True), [0, mp.inf])


def noncentral_snedecor_cdf(y, n1, n2, lam):
    return mp.nsum(lambda j: mp.exp(-lam / 2) * (lam / 2) ** j / mp.factorial(j) *
                   ibeta(n1 / 2 + j, n2 / 2, n1 * y / (n1 * y + n2)), [0, mp.inf])


# The noncentral chi-square (code 20) and Snedecor (code 22) tables.
for nu, th in [("5", "4"), ("5", "0"), ("1", "10")]:
    nn, tt = S(nu), S(th)
    table_row(20, [nu, th],
              lambda A: root_between(lambda x: noncentral_chi_square_cdf(x, nn, tt), A, mp.mpf(10) ** -30, mp.mpf(10) ** 4),
              ".05", ".15", "7")
for n1, n2, th in [("5", "12", "4"), ("2", "30", "10")]:
    a1, a2, tt = S(n1), S(n2), S(th)
    table_row(22, [n1, n2, th],
              lambda A: root_between(lambda y: noncentral_snedecor_cdf(y, a1, a2, tt), A, mp.mpf(10) ** -30, mp.mpf(10) ** 4),
              ".05", ".15", "7")

# The beta (0;1) table (code 14): a, b, then A1, h, n.
for a, b in [("1", "1"), ("2", "3"), (".5", ".5"), ("10", "2"), (".1", "5")]:
    aa, bb = S(a), S(b)
    table_row(14, [a, b], lambda A: root_between(lambda x: beta_cdf(x, aa, bb), A, mp.mpf(0), mp.mpf(1)),
              ".05", ".15", "7")

# The noncentral Student table (code 21): NU, Θ, then A1, h, n.
for nu, delta in [("10", "5000"), ("10", "4500"), ("30", "100")]:
    nn, dd = S(nu), S(delta)
    centre = dd * (1 + 3 / (4 * nn))
    table_row(21, [nu, delta],
              lambda A: root_between(lambda t: noncentral_student_cdf(t, nn, dd), A, centre / 2, centre * 2),
              ".1", ".4", "3")

print("# The exact answers of a grid of calculator problems, written by make_calculator_references.py")
print("# (mpmath %s, 50 digits) for the inputs as the calculator holds them: kind, code, option key," % mp.__version__)
print("# the typed inputs (comma-separated) and the references (see the script).")
for kind, code, key, texts, refs in rows:
    print("%s\t%d\t%s\t%s\t%s" % (kind, code, key, ",".join(texts), refs))
