#pragma once

#include "catalogue/models.h"

namespace grafkav {

// The p-fractile of a family, true to double precision (Boost.Math), for the digits the
// legend prints. The plotter's own range ends are approximations (µ + 2.58σ, the
// Wilson-Hilferty values of the chi-square and the gamma), single-precision searches whose
// tolerance is absolute, or closed forms at the single nearest the probability; the drawing
// keeps them, the legend names the fractile itself, at the decimal probability it prints (
// .995, not the single 0.99500000477). NaN where Boost finds no value (the graph then has
// none, and the menu says so).
double trueFractile(const model::Normal<float>& d, float p);
double trueFractile(const model::LogNormal<float>& d, float p);
double trueFractile(const model::Gamma<float>& d, float p);
double trueFractile(const model::Weibull<float>& d, float p);
double trueFractile(const model::GumbelMinimum<float>& d, float p);
double trueFractile(const model::GumbelMaximum<float>& d, float p);
double trueFractile(const model::Pareto<float>& d, float p);
double trueFractile(const model::ChiSquare<float>& d, float p);
double trueFractile(const model::Beta<float>& d, float p);
double trueFractile(const model::InvertedGamma<float>& d, float p);
double trueFractile(const model::InvertedBeta<float>& d, float p);
double trueFractile(const model::Student<float>& d, float p);
double trueFractile(const model::FisherSnedecor<float>& d, float p);

}  // namespace grafkav
