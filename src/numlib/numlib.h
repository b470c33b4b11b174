#pragma once

// The single-precision library (numlib): special functions, distribution functions,
// quantiles, the distributions in closed form with their densities and moments, and the
// step-halving search, exactly as the calculator (INVKAV) and the plotter (GRAFKAV) specify
// them. Its promise is the specified algorithm bit for bit: the calculator's and the
// plotter's stated values and screens rest on each rounding to single precision it makes,
// so a step changes only where it gives a plainly wrong digit, and then the stated values
// stay. Values true to 7 digits and beyond, in double precision, are the other library's
// promise (src/doublelib, over Boost.Math), for the programs of the suite's own design: the
// function tables and the probabilities. Each library is the other's oracle: a test holds
// this one against that one within this one's honest error.
//
// Arguments are single precision; distribution functions return double, quantiles single
// (betaQuantile a double holding a single value). Quantiles give NaN where no value exists.
// The programs call the typed entry points of numlib/models.h; the operations below keep
// their names and argument orders, by which numlib-eval and the checks call them.
//
// A search over one distribution function with its parameters fixed can use the function's
// prepared form (prepareBinomialCdf, prepareStudentCdf, prepareGammaCdf, ...): a small
// struct holding what depends only on the parameters, and evaluate(prepared, x), which
// gives exactly the value of the plain function at x.

#include "numlib/beta_complement.h"
#include "numlib/beta_density.h"
#include "numlib/beta_moments.h"
#include "numlib/beta_quantile.h"
#include "numlib/binomial_cdf.h"
#include "numlib/chi_square_cdf.h"
#include "numlib/chi_square_density.h"
#include "numlib/chi_square_quantile.h"
#include "numlib/complement_logs.h"
#include "numlib/density_constant.h"
#include "numlib/gamma_cdf.h"
#include "numlib/gamma_density.h"
#include "numlib/gamma_moments.h"
#include "numlib/gumbel_deviation.h"
#include "numlib/gumbel_maximum.h"
#include "numlib/gumbel_minimum.h"
#include "numlib/gumbel_mode_density.h"
#include "numlib/hypergeometric_cdf.h"
#include "numlib/incomplete_beta.h"
#include "numlib/inverted_beta_density.h"
#include "numlib/inverted_beta_fractile.h"
#include "numlib/inverted_gamma_density.h"
#include "numlib/inverted_gamma_fractile.h"
#include "numlib/log_gamma.h"
#include "numlib/log_normal.h"
#include "numlib/noncentral_chi_square_cdf.h"
#include "numlib/noncentral_quantiles.h"
#include "numlib/noncentral_snedecor_cdf.h"
#include "numlib/noncentral_student_cdf.h"
#include "numlib/normal_cdf.h"
#include "numlib/normal_density.h"
#include "numlib/normal_fractile.h"
#include "numlib/normal_quantile.h"
#include "numlib/pareto.h"
#include "numlib/poisson_cdf.h"
#include "numlib/search_outcome.h"
#include "numlib/snedecor_cdf.h"
#include "numlib/snedecor_density.h"
#include "numlib/snedecor_quantile.h"
#include "numlib/step_halving_search.h"
#include "numlib/student_cdf.h"
#include "numlib/student_density.h"
#include "numlib/student_quantile.h"
#include "numlib/weibull.h"
#include "numlib/wilson_hilferty.h"
