#pragma once

namespace solvers {

// The normal fractile z of A the start estimates use: normalQuantile(A), or, where A lies
// below the levels its search reaches (about 6.7E−16), z with Φ(z) = A from the complementary
// error function in double (Newton steps from the asymptotic expansion). Every float A in
// (0, 1) has one: the start estimates only place the walks, which compare with the
// distribution function itself.
float normalStart(float A);

// Start values of the integer searches of the binomial, hypergeometric and Poisson
// sections: normal approximations of each distribution solved for the searched quantity,
// floored (INT). z is the normal fractile of A. Each is computed in double precision from
// the typed single-precision values, except the intermediate values the sections keep in
// single precision (c, s and p). A start may be very large, infinite (a division by a
// fraction of 0) or negative; the searches move such starts into their limits.

// Binomial n from A = Fb(r/n,p): c = sqrt(1 − p)·z/2, INT((sqrt(c² + r) − c)²/p).
float binomialSampleSizeStart(float z, float r, float p);

// Binomial r: INT(n·p + z·sqrt((1 − p)·n·p)).
float binomialSuccessesStart(float z, float n, float p);

// Hypergeometric success fraction for the K and N searches: the root, falling as z grows,
// of r = n·p + z·sqrt(n·p·(1 − p)). s = sqrt(n·(4rn + z²n − 4r²)) is kept in single
// precision, and so is the fraction.
float hypergeometricFraction(float z, float r, float n);

// Hypergeometric K: |INT(N·p)| with p the fraction above.
float hypergeometricSuccessesStart(float N, float p);

// Hypergeometric N: |INT(K/p)|, raised to n when it falls below n.
float hypergeometricPopulationStart(float K, float p, float n);

// Hypergeometric n: the binomial estimate of n with p = K/N (kept in single precision).
float hypergeometricSampleSizeStart(float z, float r, float N, float K);

// Hypergeometric r: INT(n·K/N + z·sqrt(n·(K/N)·(1 − K/N))·(N − n)/N).
float hypergeometricSuccessesInSampleStart(float z, float n, float N, float K);

// Poisson r: INT(m + sqrt(m)·z).
float poissonCountStart(float z, float m);

}  // namespace solvers
