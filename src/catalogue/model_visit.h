#pragma once

// Calls a function with the typed struct of a distribution's family, built from the values a
// dialogue read: the one place where a code read at run time meets the family's type.

#include <optional>
#include <span>
#include <type_traits>

#include "catalogue/models.h"

namespace model {

namespace detail {

template <class Real, class Function, template <class> class First, template <class> class... Rest>
auto visitFamilies(FamilyList<First, Rest...>, int code, std::span<const Real> values, Function&& function)
    -> std::optional<std::invoke_result_t<Function, const First<Real>&>> {
  using Result = std::invoke_result_t<Function, const First<Real>&>;
  std::optional<Result> result;
  const auto tryFamily = [&]<template <class> class Model>() {
    if (result || code != Model<Real>::kCode) return;
    result = function(fromValues<Model<Real>>(values));
  };
  tryFamily.template operator()<First>();
  (tryFamily.template operator()<Rest>(), ...);
  return result;
}

}  // namespace detail

// function(model::X<Real>{...}) for the family of `code`; nothing for a code no family has.
// Every family's call must give the same type.
template <class Real, class Function>
auto visit(int code, std::span<const Real> values, Function&& function) {
  return detail::visitFamilies(Families{}, code, values, function);
}

}  // namespace model
