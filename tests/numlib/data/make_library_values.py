# Writes the calls of library_values.tsv, one per line, to standard output:
#   /usr/bin/python3 make_library_values.py > calls.txt
#   numlib-eval < calls.txt > values.txt   (with the numlib-eval whose values are to be kept)
# and library_values.tsv is the header above its calls pasted with their values.
# Calls over dense grids for the regression table of the library's values.
import struct, math, random
def f(x): return struct.unpack('f', struct.pack('f', x))[0]
def s(x):
    x = f(x)
    if math.isnan(x): return 'nan'
    if math.isinf(x): return 'inf' if x > 0 else '-inf'
    return '%.9g' % x
def nextf(x, k=1):
    b = struct.unpack('I', struct.pack('f', f(x)))[0]
    return struct.unpack('f', struct.pack('I', b + k))[0]
random.seed(18)
calls = []
def c(name, *args): calls.append(name + ' ' + ' '.join(s(a) for a in args))
# levels: dense in the middle, near 0 and 1, next to 0.5
levels = [k / 200 for k in range(1, 200)]
levels += [10 ** (-e / 4) for e in range(4, 4 * 16)]
levels += [1 - 10 ** (-e / 4) for e in range(4, 4 * 8)]
levels += [nextf(0.5, k) for k in (1, 2, 3, 7, 50)] + [nextf(0.5, -k) for k in (1, 2, 3, 7, 50)]
levels += [1 - 2 ** -24, 2 ** -24, 2 ** -40, 0.975, 0.95, 0.05, 0.025, 0.999, 0.001, 0.99, 0.01]
lev_small = levels[::5] + [0.5, 0.95, 0.05, 0.999, 0.001, 1e-6, 1 - 2 ** -20, 0.9999999]
# normal
for A in levels + [random.random() for _ in range(300)] + [0, 1, 1.5, -0.1, 1e-16, 7e-16, 6e-16]: c('normalQuantile', A)
for k in range(-9 * 64, 9 * 64 + 1): c('normalCdf', k / 64)
# the noisy zone: levels that are values of Φ at positions of the walk
for k in range(200): 
    z = random.uniform(-7.5, 7.5); z = round(z * 2 ** 20) / 2 ** 20
    Phi = 0.5 * math.erfc(-z / math.sqrt(2))
    for d in (-1, 0, 1): c('normalQuantile', nextf(Phi, d))
nus = [0.05, 0.1, 0.3, 0.5, 1, 1.5, 2, 2.5, 3, 5, 7, 10, 30, 100, 101, 170, 1000]
for Nu in nus:
    for A in lev_small: c('chiSquareQuantile', Nu, A); c('chiSquareQuantilePlotter', Nu, A)
    for A in lev_small: c('studentQuantile', Nu, A)
    for x in [0.001, 0.1, 0.5, 1, 2, 5, 10, 30, 100, 1000, 1e6, 1e20]:
        c('gammaCdf', x, Nu / 2, 0.5); c('studentCdf', x, Nu); c('studentCdf', -x, Nu)
for N1 in [0.5, 1, 2, 3, 5, 10, 30]:
    for N2 in [0.1, 0.5, 1, 2, 10, 30, 200]:
        for A in lev_small[::2]: c('snedecorQuantile', N1, N2, A)
        for y in [0.001, 0.01, 0.3, 1, 3, 10, 100, 1e4, 1e8, 1e20]: c('snedecorCdf', y, N1, N2)
for a in [0.3, 0.5, 1, 2, 5, 83.86724, 300]:
    for b in [0.5, 1, 3, 5.795665, 40, 1000]:
        for A in lev_small[::2] + [0, 1, 5.62429e-6]: c('betaQuantile', a, b, A)
        for x in [0.01, 0.1, 0.3, 0.5, 0.50000006, 0.7, 0.9, 0.999]: c('incompleteBeta', x, a, b)
for (r, n) in [(3, 10), (0, 10), (2.5, 10), (50, 100), (499500, 1e6), (100, 1e6), (5e5, 1e6), (999, 1000), (1e6, 3e6)]:
    for p in [0, 1e-7, 0.001, 0.1, 0.3, 0.4995, 0.5, 0.7, 0.99, 1]: c('binomialCdf', r, n, p)
for (r, n, N, K) in [(2, 10, 50, 8), (5, 10, 50, 8), (3, 5, 20, 15), (1, 5, 20, 15), (200, 500, 1000, 500), (100, 500, 1000, 500),
                     (249000, 5e5, 1e6, 5e5), (250000, 5e5, 1e6, 5e5), (10, 1e6, 2e6, 40), (2.7, 10.9, 50, 8.5), (0, 3e6, 5e6, 2e6)]:
    c('hypergeometricCdf', r, n, N, K)
for NU in [0.5, 1, 2, 5, 10, 30]:
    for T in [0.5, 1, 4, 10, 100, 1000]:
        for A in [0.001, 0.05, 0.5, 0.95, 0.999, 1e-6]: c('noncentralChiSquareQuantile', NU, T, A)
        for y in [0.01, 1, 5, 20, 100, 1010, 3000]: c('noncentralChiSquareCdf', y, NU, T)
    for d in [-3, -1, 0, 0.5, 1, 4, 31.622776]:
        for A in [0.001, 0.05, 0.5, 0.95, 0.999]: c('noncentralStudentQuantile', NU, d, A)
        for t in [-30, -2, -0.5, 0, 0.5, 2, 35, 1000]: c('noncentralStudentCdf', t, NU, d)
for (N1, N2) in [(1, 5), (2, 10), (4, 20), (10, 3)]:
    for T in [0.5, 4, 100, 1000]:
        for A in [0.001, 0.05, 0.5, 0.95, 0.999]: c('noncentralSnedecorQuantile', N1, N2, T, A)
        for y in [0.02, 0.5, 2, 26, 270, 1e4]: c('noncentralSnedecorCdf', y, N1, N2, T)
for x in [0.5, 1, 1.5, 8, 8.5, 12.5, 19999, 20001, 1e6]: c('logGamma', x)

# dense positions of the distribution functions, the prepared forms' paths
calls2 = []
def c2(name, *args): calls2.append(name + ' ' + ' '.join(s(a) for a in args))
for i in range(0, 241):
    u = i * 0.0625
    c2('studentCdf', u - 7.5, 5); c2('studentCdf', 2 * u - 15, 0.7); c2('snedecorCdf', u, 5, 10); c2('snedecorCdf', u * u, 1, 0.1)
    c2('incompleteBeta', u / 15, 2, 3); c2('incompleteBeta', u / 15, 0.5, 5.795665); c2('gammaCdf', u, 2.5, 0.5); c2('gammaCdf', 100 * u, 700, 1)
    c2('binomialCdf', 3, 10, u / 15); c2('binomialCdf', 499500, 1e6, 0.49 + u / 750)
    c2('noncentralChiSquareCdf', 850 + 2 * u * 20, 10, 1000); c2('noncentralSnedecorCdf', 4 * u, 4, 20, 100)
    c2('noncentralStudentCdf', u - 7.5, 10, 1); c2('noncentralStudentCdf', 2 * u - 15, 3.5, -2.5); c2('noncentralStudentCdf', 2 * u + 10, 10, 31.622776)
    c2('normalCdf', u - 7.5 + 1 / 3.0)
calls += calls2

# awkward arguments: the edges where the distribution functions return early
inf, nan = float('inf'), float('nan')
unit = [-inf, -0.5, 0, 1.4e-45, 1e-30, 1e-6, 0.01, 0.1, 0.3, 0.5, 0.50000006, 0.7, 0.9, 0.999, 0.9999999, 1, 1.5, inf, nan]
positive = [-inf, -2, 0, 1.4e-45, 1e-30, 1e-4, 0.001, 0.1, 0.5, 1, 2.5, 7, 19.5, 60, 400, 1010, 1e5, 1e38, inf, nan]
signed = [-inf, -1e38, -300, -40, -6, -1.5, -0.2, -1e-30, -1.4e-45, 0, 1.4e-45, 1e-30, 0.2, 1, 1.5, 6, 40, 300, 1e38, inf, nan]
shapes = [-1, 0, 1e-30, 0.05, 0.5, 1, 2.5, 7, 30, 250, 1e4, 3e7, 1e38, inf, nan]
thetas = [-1, 0, 1e-30, 0.5, 4, 37.5, 1000, 2e7, inf, nan]
deltas = [-5000, -4, -1, -1e-23, 0, 1e-23, 0.3, 1, 4, 30, 5000, -inf, inf, nan]
counts = [-1, 0, 0.5, 1, 3, 7.5, 10, 200, 499500, 1e6, 3e7, 1e38, inf, nan]
for Nu in shapes:
    for t in signed: c('studentCdf', t, Nu)
    for N2 in shapes:
        for y in positive[::2]: c('snedecorCdf', y, Nu, N2)
        for x in unit[::2]: c('incompleteBeta', x, Nu, N2)
    for L in [-1, 0, 1e-30, 0.5, 2, 1e30, inf, nan]:
        for x in positive[::2]: c('gammaCdf', x, Nu, L)
    for T in thetas:
        for y in positive: c('noncentralChiSquareCdf', y, Nu, T)
    for d in deltas:
        for t in signed[::2]: c('noncentralStudentCdf', t, Nu, d)
for r in counts:
    for n in counts:
        for p in unit[::2]: c('binomialCdf', r, n, p)
degrees = [-1, 0, 0.5, 4, 3e7, nan]
for N1 in degrees:
    for N2 in degrees:
        for T in thetas:
            for y in positive[::2]: c('noncentralSnedecorCdf', y, N1, N2, T)
# log-gamma at every whole and half-whole argument up to 2100, and the beta and gamma
# functions of half-whole shapes above 8
for k in range(1, 4201): c('logGamma', k / 2)
for k in range(17, 4200, 7):
    c('gammaCdf', k / 2, k / 2, 1); c('incompleteBeta', 0.3, k / 2, 2.5); c('incompleteBeta', 0.6, 3, k / 2)
print('\n'.join(calls))
