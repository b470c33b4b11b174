#pragma once

namespace numlib {

// The log-normal distribution whose logarithm has mean µ* and deviation σ*: its moments,
// fractiles and density in closed form, in double precision.

// ln of the mean, µ* + σ*²/2.
double logNormalLogMean(float muStar, float sigmaStar);

// The deviation mean·√(exp(σ*²) − 1) from the mean as the caller holds it, and its
// logarithm ln(mean) + ln(exp(σ*²) − 1)/2 from the logarithm of that mean, which keeps its
// digits where exp(σ*²) has no double value.
double logNormalDeviation(double mean, float sigmaStar);
double logNormalLogDeviation(double logMean, float sigmaStar);

// ln of the fractile at the standard normal fractile z: µ* + σ*·z.
double logNormalLogFractile(float muStar, float sigmaStar, float z);

// The fractile itself, exp(µ* + σ*·z), and the median e^µ*.
double logNormalFractile(float muStar, float sigmaStar, float z);
double logNormalMedian(float muStar);

// f(x) = exp(−(ln x − µ*)²/(2σ*²))/(√(2π)·x·σ*), with π as the caller holds it.
double logNormalDensity(float x, float muStar, float sigmaStar, float pi);

// The density at the mode e^(µ* − σ*²): exp(σ*²/2 − µ*)/(√(2π)·σ*).
double logNormalModeDensity(float muStar, float sigmaStar, float pi);

}  // namespace numlib
