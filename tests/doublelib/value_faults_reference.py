#!/usr/bin/env python3
"""Reference values for tests/doublelib/value_faults_test.cpp, computed with mpmath 1.3.0 at
30 to 40 digits, independently of Boost.Math and of the mixtures the tables use:

- noncentral chi-square (NU > 1) from Y = (Z + sqrt(Theta))^2 + V, V chi-square with NU - 1
  degrees of freedom: F(y) = E[Phi(sqrt(y - V) - sqrt(Theta)) - Phi(-sqrt(y - V) - sqrt(Theta))],
  G the same integral of the upper tails (plus P(V > y)), f(y) = E[(phi(sqrt(y - V) - mu) +
  phi(-sqrt(y - V) - mu))/(2 sqrt(y - V))], each by quadrature over V;
- noncentral Snedecor as its Poisson mixture of mpmath's betainc, term by term;
- noncentral Student: E[Phi(t*S - delta)], E[Phi(delta - t*S)], E[S*phi(t*S - delta)] over
  S = sqrt(V/NU), V chi-square with NU, by quadrature in ln S around the integrand's peak;
- log-normal H and J: E[X]*Phi(w - sigma) and E[X^2]*Phi(w - 2 sigma) with their logarithms,
  w = (ln x - mu)/sigma; Weibull moments: ln Gamma(1 + k/w) + k ln(beta).
Run once (optionally with the names of the sections: chi snedecor student lognormal moments);
the output is pasted into the test.
"""
import mpmath as mp

mp.mp.dps = 30


def fmt(v):
    v = float(v)
    return "0.0" if v == 0 else "%.17g" % v


def chi2_density(k, v):
    if v <= 0:
        return mp.mpf(0)
    return mp.exp((k / 2 - 1) * mp.log(v) - v / 2 - (k / 2) * mp.log(2) - mp.loggamma(k / 2))


def ncx2(nu, theta, y):
    """(f, F, G) of the noncentral chi-square at y, for nu > 1."""
    nu, theta, y = mp.mpf(nu), mp.mpf(theta), mp.mpf(y)
    mu = mp.sqrt(theta)
    k = nu - 1
    # V where sqrt(y - V) - mu crosses 0 and 40 standard deviations about it: the scale of the
    # transition in V is 2*sqrt(y).
    # Dense points over the scale of V (up to 8 times its degrees of freedom plus 10, and at
    # least 100) and over the transition: a far tail needs them (with a handful of points
    # mpmath's estimate was 1E-8 off at 30 standard deviations, against the Poisson sum of
    # mpmath's gammainc at Theta = 23456.789).
    centre = y - theta
    width = 2 * mp.sqrt(y) + 1
    top = max(8 * (k + 10), mp.mpf(100))
    pts = [mp.mpf(v) for v in [1e-12, 1e-8, 1e-4, 1e-2]] + [top * j / 400 for j in range(1, 401)] + [2 * top]
    pts += [centre + width * j / 4 for j in range(-160, 161)]
    pts = sorted(set([mp.mpf(0), y] + [p for p in pts if 0 < p < y]))

    def lower(v):
        r = mp.sqrt(y - v)
        return chi2_density(k, v) * (mp.ncdf(r - mu) - mp.ncdf(-r - mu))

    def upper(v):
        r = mp.sqrt(y - v)
        return chi2_density(k, v) * (mp.ncdf(mu - r) + mp.ncdf(-r - mu))

    def dens(v):
        r = mp.sqrt(y - v)
        return chi2_density(k, v) * (mp.npdf(r - mu) + mp.npdf(-r - mu)) / (2 * r) if r > 0 else mp.mpf(0)

    F = mp.quad(lower, pts)
    G = mp.quad(upper, pts) + mp.gammainc(k / 2, y / 2, mp.inf, regularized=True)
    f = mp.quad(dens, pts)
    return f, F, G


def ncf(n1, n2, theta, y):
    """(f, F, G) of the noncentral Snedecor at y as the Poisson mixture itself, summed over
    every weight above 1E-40 of the largest with mpmath's betainc (fast for these shapes)."""
    n1, n2, theta, y = mp.mpf(n1), mp.mpf(n2), mp.mpf(theta), mp.mpf(y)
    lam = theta / 2
    a, b = n1 / 2, n2 / 2
    x = n1 * y / (n1 * y + n2)
    dxdy = n1 * n2 / (n1 * y + n2) ** 2
    span = int(40 * mp.sqrt(lam)) + 50
    f = F = G = mp.mpf(0)
    for j in range(max(0, int(lam) - span), int(lam) + span):
        w = mp.exp(-lam + j * mp.log(lam) - mp.loggamma(j + 1))
        F += w * mp.betainc(a + j, b, 0, x, regularized=True)
        G += w * mp.betainc(a + j, b, x, 1, regularized=True)
        f += w * mp.exp((a + j - 1) * mp.log(x) + (b - 1) * mp.log(1 - x) - mp.log(mp.beta(a + j, b))) * dxdy
    return f, F, G


def nct(nu, delta, t):
    nu, delta, t = mp.mpf(nu), mp.mpf(delta), mp.mpf(t)
    a = nu / 2
    logc = mp.log(2) + a * mp.log(a) - mp.loggamma(a)

    def weight(x):  # density of S = e^x times e^x
        s = mp.exp(x)
        return mp.exp(logc + 2 * a * x - a * s * s)

    # Over 60 widths of the weight of S, and densely over [-1.5, 2] in ln S, where a far tail's
    # integrand is a peak narrower than the weight (width 0.008 at NU = 100, delta = 40, t = 20).
    pts = sorted(set([mp.mpf(j) / mp.sqrt(2 * nu) for j in range(-60, 61, 3)] +
                     [mp.mpf(-1.5) + mp.mpf(j) / 200 for j in range(0, 701)]))
    F = mp.quad(lambda x: weight(x) * mp.ncdf(t * mp.exp(x) - delta), pts)
    G = mp.quad(lambda x: weight(x) * mp.ncdf(delta - t * mp.exp(x)), pts)
    f = mp.quad(lambda x: weight(x) * mp.exp(x) * mp.npdf(t * mp.exp(x) - delta), pts)
    return f, F, G


def log_normal_moments(mu, sigma, x):
    mu, sigma, x = mp.mpf(mu), mp.mpf(sigma), mp.mpf(x)
    w = (mp.log(x) - mu) / sigma
    logH = mu + sigma ** 2 / 2 + mp.log(mp.ncdf(w - sigma))
    logJ = 2 * (mu + sigma ** 2) + mp.log(mp.ncdf(w - 2 * sigma))
    return logH, logJ


import sys

SECTIONS = sys.argv[1:] or ['chi', 'snedecor', 'student', 'lognormal', 'moments']

if 'chi' in SECTIONS:
    print("// noncentral chi-square: {NU, Theta}, y, {f, F, G}")
    for nu, theta, y in [(4, 1e10, 1e10)]:
        print("    {{%r, %r}, %r, {%s}}," % (float(nu), float(theta), float(y), ", ".join(fmt(v) for v in ncx2(nu, theta, y))))
    for nu, thetas, ks in [(3.5, [23456.789, 9876543210.25, 5.4321e13], [-30, -5.5, 0, 1.7, 25]),
                           (17.25, [37123456.5], [-5.5, -0.3, 8.2])]:
        for theta in thetas:
            sd = (2 * (nu + 2 * theta)) ** 0.5
            for k in ks:
                y = float(nu + theta + k * sd)
                print("    {{%r, %r}, %r, {%s}}," % (nu, theta, y, ", ".join(fmt(v) for v in ncx2(nu, theta, y))))

if 'snedecor' in SECTIONS:
    print("// noncentral Snedecor: {N1, N2, Theta}, y, {f, F, G}")
    for n1, n2, theta, y in [(4, 12, 1e6, 250000), (4, 12, 123456.7, 22000.5), (4, 12, 123456.7, 33000.25),
                             (6.5, 30, 2.5e6, 4.1e5)]:
        print("    {{%r, %r, %r}, %r, {%s}}," % (float(n1), float(n2), float(theta), float(y),
                                              ", ".join(fmt(v) for v in ncf(n1, n2, theta, y))))

if 'student' in SECTIONS:
    print("// noncentral Student: {NU, delta}, t, {f, F, G}")
    for nu, delta, t in [(30, 0.5, -12.5), (30, 0.5, 15), (100, 40, 20), (100, 40, 39), (100, 40, 40), (100, 40, 41),
                         (100, 40, 60), (100, 40, -60), (7.25, -3.125, 2.5), (1e5, 12.75, 13.5)]:
        print("    {{%r, %r}, %r, {%s}}," % (float(nu), float(delta), float(t), ", ".join(fmt(v) for v in nct(nu, delta, t))))

if 'lognormal' in SECTIONS:
    print("// log-normal: {mu, sigma}, x, {ln H, ln J}")
    for mu, sigma, x in [(0, 20, 1), (0, 20, 1e10), (0, 38.6, 1e100), (0, 38.6, 1e300), (1.5, 25.5, 3.3e7)]:
        print("    {{%r, %r}, %r, {%s}}," % (float(mu), float(sigma), float(x),
                                            ", ".join(fmt(v) for v in log_normal_moments(mu, sigma, x))))

if 'moments' in SECTIONS:
    print("// Weibull and log-normal moments: ln E[X], ln E[X^2]")
    for w in [0.001, 0.005, 0.01]:
        print("    {weibullTable, {%r, 1.0}, %s, %s}," % (w, fmt(mp.loggamma(1 + 1 / mp.mpf(w))), fmt(mp.loggamma(1 + 2 / mp.mpf(w)))))
    print("    {logNormalTable, {0.0, 38.0}, %s, %s}," % (fmt(mp.mpf(38) ** 2 / 2), fmt(2 * mp.mpf(38) ** 2)))
