#pragma once

// One typed parameter struct per family, shared by both libraries and every program: the
// single-precision library takes model::Gamma<float>, the double-precision one
// model::Gamma<double>. The members stand in the catalogue's order of the parameters, which
// is the order every dialogue asks for them; `fromValues` unpacks what a dialogue read into
// the struct, once, and the checks at the end of this file tie each struct to its catalogue
// entry (its code and its number of parameters), so that neither can change alone.

#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

#include "catalogue/distributions.h"

namespace model {

// 1: n trials with probability p of success each.
template <class Real>
struct Binomial {
  static constexpr int kCode = 1;
  Real n{};
  Real p{};
};

// 3: a sample of n from a population of N that holds K successes.
template <class Real>
struct Hypergeometric {
  static constexpr int kCode = 3;
  Real n{};
  Real N{};
  Real K{};
};

// 5: mean m.
template <class Real>
struct Poisson {
  static constexpr int kCode = 5;
  Real m{};
};

// 6: no parameters.
template <class Real>
struct StandardNormal {
  static constexpr int kCode = 6;
};

// 7: mean µ and standard deviation σ.
template <class Real>
struct Normal {
  static constexpr int kCode = 7;
  Real mu{};
  Real sigma{};
};

// 8: the mean µ* and the standard deviation σ* of ln X.
template <class Real>
struct LogNormal {
  static constexpr int kCode = 8;
  Real mu{};
  Real sigma{};
};

// 9: shape r and rate L.
template <class Real>
struct Gamma {
  static constexpr int kCode = 9;
  Real r{};
  Real L{};
};

// 10: shape w and scale ß.
template <class Real>
struct Weibull {
  static constexpr int kCode = 10;
  Real w{};
  Real beta{};
};

// 11: mode Θ and scale ß.
template <class Real>
struct GumbelMinimum {
  static constexpr int kCode = 11;
  Real theta{};
  Real beta{};
};

// 12: mode Θ and scale ß.
template <class Real>
struct GumbelMaximum {
  static constexpr int kCode = 12;
  Real theta{};
  Real beta{};
};

// 13: minimum Θ and shape b.
template <class Real>
struct Pareto {
  static constexpr int kCode = 13;
  Real theta{};
  Real b{};
};

// 14: shapes a and b on (0, 1).
template <class Real>
struct Beta {
  static constexpr int kCode = 14;
  Real a{};
  Real b{};
};

// 15: shape r and scale lambda (1/X is a gamma of shape r and rate lambda).
template <class Real>
struct InvertedGamma {
  static constexpr int kCode = 15;
  Real r{};
  Real lambda{};
};

// 16: shapes a and b and scale τ (X/τ is B/(1 − B) for a beta B of shapes a and b).
template <class Real>
struct InvertedBeta {
  static constexpr int kCode = 16;
  Real a{};
  Real b{};
  Real tau{};
};

// 17: Nu degrees of freedom.
template <class Real>
struct ChiSquare {
  static constexpr int kCode = 17;
  Real nu{};
};

// 18: Nu degrees of freedom.
template <class Real>
struct Student {
  static constexpr int kCode = 18;
  Real nu{};
};

// 19: N1 degrees of freedom of the numerator, N2 of the denominator.
template <class Real>
struct FisherSnedecor {
  static constexpr int kCode = 19;
  Real n1{};
  Real n2{};
};

// 20: NU degrees of freedom and noncentrality Θ.
template <class Real>
struct NoncentralChiSquare {
  static constexpr int kCode = 20;
  Real nu{};
  Real theta{};
};

// 21: NU degrees of freedom and the mean Θ (δ) of the normal numerator.
template <class Real>
struct NoncentralStudent {
  static constexpr int kCode = 21;
  Real nu{};
  Real delta{};
};

// 22: N1 and N2 degrees of freedom and the noncentrality Θ of the numerator.
template <class Real>
struct NoncentralSnedecor {
  static constexpr int kCode = 22;
  Real n1{};
  Real n2{};
  Real theta{};
};

// The families in the catalogue's order.
template <template <class> class... Models>
struct FamilyList {
  static constexpr std::size_t kSize = sizeof...(Models);
};

using Families = FamilyList<Binomial, Hypergeometric, Poisson, StandardNormal, Normal, LogNormal, Gamma, Weibull,
                            GumbelMinimum, GumbelMaximum, Pareto, Beta, InvertedGamma, InvertedBeta, ChiSquare,
                            Student, FisherSnedecor, NoncentralChiSquare, NoncentralStudent, NoncentralSnedecor>;

// The catalogue entry of a family.
template <template <class> class Model>
constexpr const catalogue::Distribution& distributionOf() {
  return catalogue::byCode(Model<double>::kCode);
}

// How many parameters a family has: as many as its catalogue entry names.
template <template <class> class Model>
inline constexpr std::size_t kParameterCount = distributionOf<Model>().parameterCount();

// The number type of a family's struct: float or double.
template <class Struct>
struct NumberOf;
template <template <class> class Model, class Real>
struct NumberOf<Model<Real>> {
  using type = Real;
};

// The struct of a family from the values a dialogue read, in the catalogue's order (the
// values may be held in another precision: each is converted once, here).
template <class Struct, class Real>
constexpr Struct fromValues(std::span<const Real> values) {
  using Number = typename NumberOf<Struct>::type;
  constexpr std::size_t count = catalogue::byCode(Struct::kCode).parameterCount();
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return Struct{static_cast<Number>(values[I])...};
  }(std::make_index_sequence<count>());
}

namespace detail {

// A struct holds exactly its catalogue entry's parameters: as many members of its number
// type as the entry names, and nothing else.
template <template <class> class Model>
constexpr bool matchesCatalogue() {
  constexpr std::size_t count = kParameterCount<Model>;
  if constexpr (count == 0) {
    return std::is_empty_v<Model<float>> && std::is_empty_v<Model<double>>;
  } else {
    return sizeof(Model<float>) == count * sizeof(float) && sizeof(Model<double>) == count * sizeof(double);
  }
}

template <template <class> class... Models>
constexpr bool familiesMatchCatalogue(FamilyList<Models...>) {
  constexpr int codes[] = {Models<double>::kCode...};
  if (sizeof...(Models) != catalogue::kDistributions.size()) return false;
  for (std::size_t i = 0; i < sizeof...(Models); ++i) {
    if (codes[i] != catalogue::kDistributions[i].code) return false;
  }
  return (matchesCatalogue<Models>() && ...);
}

}  // namespace detail

static_assert(detail::familiesMatchCatalogue(Families{}),
              "one struct per catalogue entry, in its order, with as many members as the entry has parameters");

}  // namespace model
