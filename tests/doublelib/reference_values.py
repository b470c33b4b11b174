#!/usr/bin/python3
"""Reference rows for tests/doublelib/reference_rows_test.cpp, computed with mpmath 1.2.1.

Run once with Debian's /usr/bin/python3 (which has mpmath); the output is pasted into the
test, which needs no Python at run time. Every value comes from the definition of the
distribution, independently of Boost.Math and of the reductions the tables use:

- P(r), f(x), F, G: mpmath's binomial coefficients, gamma, regularized gammainc and betainc,
  erfc, exp and log; the noncentral ones as Poisson mixtures (chi-square, Snedecor) or as an
  integral over the chi-square denominator (Student); G is always summed or integrated as the
  upper tail itself.
- H and J: discrete ones as the sums of k*P(k) and k^2*P(k) over k <= r; continuous ones as
  mpmath.quad of u*f(u) and u^2*f(u) over the support up to x (the far right as E[X^k] less the
  integral beyond x). Where a closed form exists it is computed too and must agree.
"""

import mpmath as mp

mp.mp.dps = 40
inf = mp.inf


def fmt(v):
    if v is None:
        return "kNone"
    v = float(mp.mpf(v))
    return "0.0" if v == 0 else "%.17g" % v


def agree(a, b, what, tol=mp.mpf("1e-25")):
    if a is None or b is None:
        return
    a, b = mp.mpf(a), mp.mpf(b)
    scale = max(abs(a), abs(b))
    if scale != 0 and abs(a - b) > tol * scale:
        raise SystemExit("%s: %s != %s" % (what, mp.nstr(a, 25), mp.nstr(b, 25)))


def quad(g, pts):
    """mp.quad with the integrand scaled to about 1 first: mpmath's tolerance is absolute, so a
    far tail of size 1e-300 would otherwise count as converged at once."""
    samples = []
    for lo, hi in zip(pts, pts[1:]):
        a = lo if lo != -inf else hi - 1
        b = hi if hi != inf else lo + 1
        samples += [a + (b - a) * mp.mpf(i) / 16 for i in range(17)]
    def size(u):
        try:
            v = abs(g(u))
        except ZeroDivisionError:
            return mp.mpf(0)
        return v if mp.isfinite(v) else mp.mpf(0)
    scale = max((size(u) for u in samples), default=mp.mpf(0))
    if scale == 0:
        scale = mp.mpf(1)
    return mp.quad(lambda u: g(u) / scale, pts, maxdegree=10) * scale


# ---------------------------------------------------------------------------------------
# Discrete: sums of the probabilities themselves.

def discrete_sums(pmf, r, lo, hi):
    """F, G, H, J at r by summing pmf outwards from r until the terms no longer count."""
    def run(start, step, power_weight):
        total = mp.mpf(0)
        k = start
        while lo <= k <= hi:
            term = pmf(k) * mp.mpf(k) ** power_weight
            total += term
            if pmf(k) < mp.mpf("1e-60") * max(total, mp.mpf("1e-400")) and abs(k - start) > 50:
                break
            k += step
        return total
    if r < lo:
        return 0, 1, 0, 0
    F = run(min(r, hi), -1, 0)
    H = run(min(r, hi), -1, 1)
    J = run(min(r, hi), -1, 2)
    G = run(r + 1, 1, 0) if r < hi else mp.mpf(0)
    agree(F + G, 1, "F + G")
    return F, G, H, J


def binomial_case(n, p, r):
    n, p = mp.mpf(n), mp.mpf(p)
    pmf = lambda k: mp.binomial(n, k) * p**k * (1 - p) ** (n - k)
    P = pmf(r) if 0 <= r <= n else 0
    F, G, H, J = discrete_sums(pmf, r, 0, int(n))
    if 0 <= r < n < 1000:
        agree(F, mp.betainc(n - r, r + 1, 0, 1 - p, regularized=True), "binomial F")
    return P, F, G, H, J


def hypergeometric_case(n, N, K, r):
    pmf = lambda k: mp.binomial(K, k) * mp.binomial(N - K, n - k) / mp.binomial(N, n)
    lo, hi = max(0, n + K - N), min(n, K)
    P = pmf(r) if lo <= r <= hi else 0
    F, G, H, J = discrete_sums(pmf, r, lo, hi)
    return P, F, G, H, J


def poisson_case(m, r):
    m = mp.mpf(m)
    pmf = lambda k: mp.exp(-m + k * mp.log(m) - mp.loggamma(k + 1))
    P = pmf(r) if r >= 0 else 0
    F, G, H, J = discrete_sums(pmf, r, 0, 10**12)
    if r >= 0:
        agree(G, mp.gammainc(r + 1, 0, m, regularized=True), "poisson G")
    return P, F, G, H, J


# ---------------------------------------------------------------------------------------
# Continuous: H and J by quadrature of the definition.

def moments_by_quad(f, a, x, breaks, scale, mean=None, mean_square=None):
    """(H, J): integrals of u*f and u^2*f from a to x; beyond the last break point, E less the
    integral from x to infinity when the E is given. scale is the distribution's own unit of
    length."""
    # Extra points close to x on either side, so that a far tail's integrand, which lives
    # within a small distance of x, is resolved.
    near = [x + sign * scale * mp.mpf(10) ** k for k in range(-6, 2) for sign in (-1, 1)]

    def integral(power, lo, hi):
        pts = [lo] + sorted(b for b in breaks + near if lo < b < hi) + [hi]
        return quad(lambda u: u**power * f(u), pts)
    out = []
    for power, full in ((1, mean), (2, mean_square)):
        if x <= a:
            out.append(mp.mpf(0))
        elif full is not None and x > max(breaks):
            out.append(full - integral(power, x, inf))
        else:
            out.append(integral(power, a, x))
    return out


def normal_case(mu, sigma, x):
    mu, sigma, x = mp.mpf(mu), mp.mpf(sigma), mp.mpf(x)
    f = lambda u: mp.npdf(u, mu, sigma)
    z = (x - mu) / sigma
    F = mp.erfc(-z / mp.sqrt(2)) / 2
    G = mp.erfc(z / mp.sqrt(2)) / 2
    breaks = [mu - 10 * sigma, mu - 3 * sigma, mu, mu + 3 * sigma, mu + 10 * sigma]
    H, J = moments_by_quad(f, -inf, x, breaks, sigma, mu, mu**2 + sigma**2)
    agree(H, mu * F - sigma**2 * f(x), "normal H", mp.mpf("1e-20"))
    return f(x), F, G, H, J


def log_normal_case(mu, sigma, x):
    mu, sigma, x = mp.mpf(mu), mp.mpf(sigma), mp.mpf(x)
    if x <= 0:
        return 0, 0, 1, 0, 0
    f = lambda u: mp.exp(-((mp.log(u) - mu) ** 2) / (2 * sigma**2)) / (u * sigma * mp.sqrt(2 * mp.pi))
    w = (mp.log(x) - mu) / sigma
    F = mp.erfc(-w / mp.sqrt(2)) / 2
    G = mp.erfc(w / mp.sqrt(2)) / 2
    # Quadrature over s = ln u: u^k f(u) du = e^(k s) phi((s - mu)/sigma)/sigma ds.
    g = lambda s, k: mp.exp(k * s) * mp.npdf(s, mu, sigma)
    pts = lambda hi: [-inf, mu - 10 * sigma] + [b for b in (mu, mu + sigma, mu + 2 * sigma) if b < hi] + [hi]
    H = quad(lambda s: g(s, 1), pts(mp.log(x)))
    J = quad(lambda s: g(s, 2), pts(mp.log(x)))
    agree(H, mp.exp(mu + sigma**2 / 2) * mp.erfc(-(w - sigma) / mp.sqrt(2)) / 2, "log-normal H", mp.mpf("1e-20"))
    return f(x), F, G, H, J


def gamma_case(r, L, x):
    r, L, x = mp.mpf(r), mp.mpf(L), mp.mpf(x)
    if x < 0:
        return 0, 0, 1, 0, 0
    f = lambda u: mp.exp(r * mp.log(L) + (r - 1) * mp.log(u) - L * u - mp.loggamma(r))
    fx = (inf if r < 1 else (L if r == 1 else 0)) if x == 0 else f(x)
    F = mp.gammainc(r, 0, L * x, regularized=True)
    G = mp.gammainc(r, L * x, inf, regularized=True)
    mode = max((r - 1) / L, mp.mpf(0))
    sd = mp.sqrt(r) / L
    H, J = moments_by_quad(f, 0, x, [mode, r / L, r / L + 10 * sd, r / L + 40 * sd], sd, r / L, r * (r + 1) / L**2)
    agree(H, r / L * mp.gammainc(r + 1, 0, L * x, regularized=True), "gamma H", mp.mpf("1e-20"))
    return (None if fx == inf else fx), F, G, H, J


def weibull_case(w, beta, x):
    w, beta, x = mp.mpf(w), mp.mpf(beta), mp.mpf(x)
    if x < 0:
        return 0, 0, 1, 0, 0
    f = lambda u: w / beta * (u / beta) ** (w - 1) * mp.exp(-((u / beta) ** w))
    fx = (inf if w < 1 else (1 / beta if w == 1 else 0)) if x == 0 else f(x)
    y = (x / beta) ** w
    # Quadrature over t = (u/ß)^w: u^k f(u) du = ß^k t^(k/w) e^(-t) dt.
    mom = lambda k: quad(lambda t: beta**k * t ** (k / w) * mp.exp(-t), [0, min(y, 1), y] if y > 1 else [0, y])
    full = lambda k: beta**k * mp.gamma(1 + k / w)
    H = mom(1) if y < 50 else full(1) - quad(lambda t: beta * t ** (1 / w) * mp.exp(-t), [y, inf])
    J = mom(2) if y < 50 else full(2) - quad(lambda t: beta**2 * t ** (2 / w) * mp.exp(-t), [y, inf])
    F = -mp.expm1(-y)
    G = mp.exp(-y)
    return (None if fx == inf else fx), F, G, H, J


def gumbel_case(theta, beta, x, minimum):
    theta, beta, x = mp.mpf(theta), mp.mpf(beta), mp.mpf(x)
    # e^(z - e^z)/ß, left as 0 where e^z passes 10^6 (far below any value of interest).
    density = lambda z: mp.mpf(0) if z > 14 else mp.exp(z - mp.exp(z)) / beta
    if minimum:
        f = lambda u: density((u - theta) / beta)
        t = mp.exp((x - theta) / beta)
        F, G = -mp.expm1(-t), mp.exp(-t)
        mean = theta - mp.euler * beta
    else:
        f = lambda u: density(-(u - theta) / beta)
        t = mp.exp(-(x - theta) / beta)
        F, G = mp.exp(-t), -mp.expm1(-t)
        mean = theta + mp.euler * beta
    mean_square = mean**2 + mp.pi**2 * beta**2 / 6
    breaks = [theta + k * beta for k in (-40, -8, -3, 0, 3, 8, 40)]
    H, J = moments_by_quad(f, -inf, x, breaks, beta, mean, mean_square)
    if not minimum:
        agree(H, x * F - beta * mp.e1(t), "Gumbel maximum H", mp.mpf("1e-18"))
    return f(x), F, G, H, J


def pareto_case(theta, b, x):
    theta, b, x = mp.mpf(theta), mp.mpf(b), mp.mpf(x)
    if x < theta:
        return 0, 0, 1, 0, 0
    f = lambda u: b * theta**b / u ** (b + 1)
    G = (theta / x) ** b
    # Quadrature over s = ln(u/Θ): u^k f(u) du = b Θ^k e^((k - b) s) ds.
    s = mp.log(x / theta)
    mom = lambda k: quad(lambda v: b * theta**k * mp.exp((k - b) * v), [0, s]) if s > 0 else mp.mpf(0)
    return f(x), 1 - G, G, mom(1), mom(2)


def beta_case(a, b, x):
    a, b, x = mp.mpf(a), mp.mpf(b), mp.mpf(x)
    B = mp.beta(a, b)
    f = lambda u: u ** (a - 1) * (1 - u) ** (b - 1) / B
    if x < 0:
        return 0, 0, 1, 0, 0
    if x > 1:
        return 0, 1, 0, a / (a + b), a * (a + 1) / ((a + b) * (a + b + 1))
    fx = None if (x == 0 and a < 1) or (x == 1 and b < 1) else (f(x) if 0 < x < 1 else (b if a == 1 and x == 0 else (a if b == 1 else 0)))
    F = mp.betainc(a, b, 0, x, regularized=True)
    G = mp.betainc(b, a, 0, 1 - x, regularized=True)
    H = quad(lambda u: u * f(u), [0, x / 2, x]) if x > 0 else mp.mpf(0)
    J = quad(lambda u: u * u * f(u), [0, x / 2, x]) if x > 0 else mp.mpf(0)
    return fx, F, G, H, J


def inverted_gamma_case(r, lam, x):
    r, lam, x = mp.mpf(r), mp.mpf(lam), mp.mpf(x)
    if x <= 0:
        return 0, 0, 1, 0, 0
    c = lam / x
    f = lambda u: mp.exp(r * mp.log(lam) - (r + 1) * mp.log(u) - lam / u - mp.loggamma(r))
    F = mp.gammainc(r, c, inf, regularized=True)
    G = mp.gammainc(r, 0, c, regularized=True)
    # Quadrature over g = λ/u: u^k f(u) du = λ^k g^(r - k - 1) e^(-g) / Γ(r) dg over g ≥ c.
    mom = lambda k: quad(lambda g: lam**k * g ** (r - k - 1) * mp.exp(-g) / mp.gamma(r), [c, c + 1, c + 10, inf])
    H, J = mom(1), mom(2)
    agree(H, lam * mp.gammainc(r - 1, c, inf) / mp.gamma(r), "inverted gamma H", mp.mpf("1e-18"))
    agree(J, lam**2 * mp.gammainc(r - 2, c, inf) / mp.gamma(r), "inverted gamma J", mp.mpf("1e-18"))
    return f(x), F, G, H, J


def inverted_beta_case(a, b, tau, x):
    a, b, tau, x = mp.mpf(a), mp.mpf(b), mp.mpf(tau), mp.mpf(x)
    if x <= 0:
        return 0, 0, 1, 0, 0
    B = mp.beta(a, b)
    f = lambda u: tau**b * u ** (a - 1) / ((u + tau) ** (a + b) * B)
    w, wc = x / (x + tau), tau / (x + tau)
    F = mp.betainc(a, b, 0, w, regularized=True)
    G = mp.betainc(b, a, 0, wc, regularized=True)
    # Quadrature over s = ln(u/τ): u^k f(u) du = τ^k e^((a + k) s) (1 + e^s)^(-a - b) / B ds.
    g = lambda s, k: tau**k * mp.exp((a + k) * s - (a + b) * mp.log1p(mp.exp(s))) / B
    s = mp.log(x / tau)
    pts = [-inf] + [p for p in (-5, 0, 5) if p < s] + [s]
    H = quad(lambda v: g(v, 1), pts)
    J = quad(lambda v: g(v, 2), pts)
    agree(H, tau * mp.betainc(a + 1, b - 1, 0, w) / B, "inverted beta H", mp.mpf("1e-18"))
    agree(J, tau**2 * mp.betainc(a + 2, b - 2, 0, w) / B, "inverted beta J", mp.mpf("1e-18"))
    return (None if a < 1 and x == 0 else f(x)), F, G, H, J


def student_case(nu, t):
    nu, t = mp.mpf(nu), mp.mpf(t)
    f = mp.gamma((nu + 1) / 2) / (mp.sqrt(nu * mp.pi) * mp.gamma(nu / 2)) * (1 + t * t / nu) ** (-(nu + 1) / 2)
    tail = mp.betainc(nu / 2, mp.mpf(1) / 2, 0, nu / (nu + t * t), regularized=True) / 2  # Pr{T > |t|}
    F, G = (tail, 1 - tail) if t < 0 else (1 - tail, tail)
    return f, F, G, None, None


def fisher_case(n1, n2, y):
    n1, n2, y = mp.mpf(n1), mp.mpf(n2), mp.mpf(y)
    if y < 0:
        return 0, 0, 1, None, None
    if y == 0:
        fy = None if n1 < 2 else (1 if n1 == 2 else 0)
    else:
        fy = mp.exp((n1 / 2) * mp.log(n1 / n2) + (n1 / 2 - 1) * mp.log(y) - ((n1 + n2) / 2) * mp.log1p(n1 * y / n2)) / mp.beta(n1 / 2, n2 / 2)
    F = mp.betainc(n1 / 2, n2 / 2, 0, n1 * y / (n1 * y + n2), regularized=True)
    G = mp.betainc(n2 / 2, n1 / 2, 0, n2 / (n1 * y + n2), regularized=True)
    return fy, F, G, None, None


def poisson_weights(theta):
    lam = mp.mpf(theta) / 2
    j = 0
    while True:
        w = mp.exp(-lam + j * mp.log(lam) - mp.loggamma(j + 1)) if lam > 0 else (1 if j == 0 else 0)
        yield j, w
        j += 1
        if j > lam + 60 * mp.sqrt(lam + 1) + 60:
            return


def noncentral_chi_square_case(nu, theta, y):
    nu, y = mp.mpf(nu), mp.mpf(y)
    f = F = G = mp.mpf(0)
    for j, w in poisson_weights(theta):
        k = nu / 2 + j
        f += w * mp.exp((k - 1) * mp.log(y / 2) - y / 2 - mp.loggamma(k)) / 2
        F += w * mp.gammainc(k, 0, y / 2, regularized=True)
        G += w * mp.gammainc(k, y / 2, inf, regularized=True)
    return f, F, G, None, None


def noncentral_snedecor_case(n1, n2, theta, y):
    n1, n2, y = mp.mpf(n1), mp.mpf(n2), mp.mpf(y)
    x, xc = n1 * y / (n1 * y + n2), n2 / (n1 * y + n2)
    f = F = G = mp.mpf(0)
    for j, w in poisson_weights(theta):
        a = n1 / 2 + j
        b = n2 / 2
        f += w * mp.exp((a - 1) * mp.log(x) + (b - 1) * mp.log(xc)) / mp.beta(a, b) * n1 * n2 / (n1 * y + n2) ** 2
        F += w * mp.betainc(a, b, 0, x, regularized=True)
        G += w * mp.betainc(b, a, 0, xc, regularized=True)
    return f, F, G, None, None


def noncentral_student_case(nu, delta, t):
    """T = (Z + δ)/√(V/ν): integrals over the chi-square V of the normal probabilities, taken over
    s = |t|·√(V/ν) so that the part of V that matters is resolved for any t."""
    nu, delta, t = mp.mpf(nu), mp.mpf(delta), mp.mpf(t)
    log_chi = lambda v: (nu / 2 - 1) * mp.log(v) - v / 2 - (nu / 2) * mp.log(2) - mp.loggamma(nu / 2)
    Phi = lambda z: mp.erfc(-z / mp.sqrt(2)) / 2
    if t == 0:
        f = quad(lambda v: mp.npdf(delta) * mp.sqrt(v / nu) * mp.exp(log_chi(v)), [0, nu / 4, nu, 4 * nu, 20 * nu + 200, inf])
        return f, Phi(-delta), Phi(delta), None, None
    sign = 1 if t > 0 else -1
    # v = ν·s²/t², dv = 2ν·s/t² ds; T ≤ t when Z ≤ sign·s − δ.
    weight = lambda s: mp.exp(log_chi(nu * s**2 / t**2)) * 2 * nu * s / t**2
    pts = [0] + sorted(set(p for p in [abs(t) * k for k in (0.25, 1, 4, 20)] + [1, 40, abs(delta) + 10] if p > 0)) + [inf]
    f = quad(lambda s: mp.npdf(sign * s - delta) * s / abs(t) * weight(s), pts)
    below = quad(lambda s: Phi(sign * s - delta) * weight(s), pts)
    above = quad(lambda s: Phi(delta - sign * s) * weight(s), pts)
    F, G = below, above
    agree(F + G, 1, "noncentral Student F + G", mp.mpf("1e-20"))
    return f, F, G, None, None


CASES = {
    "binomialTable": (binomial_case, [
        ((10, 0.3), [-1, 1, 3, 5, 9, 10, 12]),
        ((1, 0.3), [0, 1]),
        ((2000000, 0.4), [799000, 801500, 825000]),
    ]),
    "hypergeometricTable": (hypergeometric_case, [
        ((10, 50, 20), [-1, 2, 4, 6, 9, 10]),
        ((500000, 2000000, 1000000), [249000, 251000, 261000]),
        ((5000000, 10000000, 5000000), [2496000, 2500000, 2523000]),
    ]),
    "poissonTable": (poisson_case, [
        ((4,), [-1, 0, 2, 4, 7, 150]),
        ((1000000,), [999000, 1001000, 1035000]),
    ]),
    "standardNormalTable": (lambda x: normal_case(0, 1, x), [
        ((), [-37, -3, -0.5, 0.7, 2, 37]),
    ]),
    "normalTable": (normal_case, [
        ((100, 15), [-20, 0, 70, 95, 110, 160, 625]),
    ]),
    "logNormalTable": (log_normal_case, [
        ((0, 1), [-1, 0.2, 1.5, 5, 1e13]),
        ((2, 0.25), [5, 9, 40]),
    ]),
    "gammaTable": (gamma_case, [
        ((3, 2), [-1, 0, 0.3, 1, 2.5, 300]),
        ((0.5, 1), [0, 0.01, 2]),
    ]),
    "weibullTable": (weibull_case, [
        ((2, 3), [-1, 1, 2.5, 4, 78]),
        ((0.5, 1), [0, 0.1, 10, 490000]),
    ]),
    "gumbelMinimumTable": (lambda th, b, x: gumbel_case(th, b, x, True), [
        ((0, 1), [-40, -5, -1, 0, 1, 6.5]),
        ((10, 2), [0, 9, 14]),
    ]),
    "gumbelMaximumTable": (lambda th, b, x: gumbel_case(th, b, x, False), [
        ((0, 1), [-4, -2, 0, 1, 5, 690]),
        ((10, 2), [0, 9, 14]),
    ]),
    "paretoTable": (pareto_case, [
        ((2, 3), [1, 2, 2.000001, 3, 1e100]),
        ((2, 1), [5]),
        ((2, 2), [5]),
        ((1, 1.5), [4]),
    ]),
    "betaTable": (beta_case, [
        ((2, 5), [-0.5, 0.1, 0.2, 0.5, 1, 1.5]),
        ((2, 50), [0.999]),
        ((0.5, 0.5), [0, 0.01, 0.75]),
    ]),
    "invertedGammaTable": (inverted_gamma_case, [
        ((3, 2), [-1, 0.2, 0.5, 2, 1e100]),
        ((0.5, 1), [0.5, 3, 1000]),
        ((1, 1), [0.5, 4]),
        ((1.5, 2), [0.5, 4]),
        ((2, 1), [0.5, 4]),
    ]),
    "invertedBetaTable": (inverted_beta_case, [
        ((2, 3, 1.5), [-1, 0.3, 0.75, 2, 1e100]),
        ((2, 0.8, 1), [0.5, 30]),
        ((1.5, 1.5, 2), [1, 50]),
        ((3, 1, 1), [2]),
        ((3, 2, 1), [2]),
    ]),
    "chiSquareTable": (lambda nu, x: gamma_case(mp.mpf(nu) / 2, mp.mpf(1) / 2, x), [
        ((4,), [1, 2, 6, 1300]),
        ((1,), [0, 0.5]),
    ]),
    "studentTable": (student_case, [
        ((5,), [-1e60, -3, 0, 1.5, 1e60]),
        ((0.5,), [2]),
    ]),
    "fisherSnedecorTable": (fisher_case, [
        ((5, 10), [-1, 0.5, 2, 1e59]),
        ((1, 3), [0, 0.2]),
    ]),
    "noncentralChiSquareTable": (noncentral_chi_square_case, [
        ((5, 4), [3, 8, 20, 1200]),
        ((5, 0), [4]),
    ]),
    "noncentralStudentTable": (noncentral_student_case, [
        ((10, 1), [-1e30, -2, 0, 1, 3, 1e20, 1e30]),
        ((10, -1), [-1]),
        ((10, 0), [1]),
    ]),
    "noncentralSnedecorTable": (noncentral_snedecor_case, [
        ((5, 12, 4), [0.5, 1.7, 4, 1000, 100000, 1e25]),
    ]),
}


def main():
    for entry, (case, groups) in CASES.items():
        print("    // %s" % entry)
        for params, xs in groups:
            for x in xs:
                values = case(*params, x)
                ps = ", ".join(repr(float(p)) for p in params)
                print("    {%s, {%s}, %r, {%s}}," % (entry, ps, float(x), ", ".join(fmt(v) for v in values)))


if __name__ == "__main__":
    main()
