#pragma once
// Conversion of plain C++ values into generic values.
//
// From() understands: Value itself; bool; integers; floating-point numbers; texts; DateTime;
// std::optional, std::shared_ptr, std::unique_ptr and raw pointers (absent: null, or a nil list/map
// when they would hold a list/map); std::vector (a list); std::map and std::unordered_map with text
// keys (a map); and any type with a member `Value ToValue() const` or a free `ToValue(const T&)`
// found by argument-dependent lookup (records; see schema.h); OwnText and the types that print as
// one (own_text.h) give their text.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/values/own_text.h"
#include "platform/values/value.h"

namespace platform::values {

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class V, class C, class A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsTextMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};
template <class T>
struct IsSmartPtr : std::false_type {};
template <class T>
struct IsSmartPtr<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPtr<std::unique_ptr<T, D>> : std::true_type {};

template <class T>
struct Pointee {
  using type = void;
};
template <class T>
struct Pointee<std::optional<T>> {
  using type = T;
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
  using type = T;
};
template <class T, class D>
struct Pointee<std::unique_ptr<T, D>> {
  using type = T;
};
template <class T>
struct Pointee<T*> {
  using type = T;
};

template <class T>
concept HasMemberToValue = requires(const T& t) {
  { t.ToValue() } -> std::convertible_to<Value>;
};
template <class T>
concept HasFreeToValue = requires(const T& t) {
  { ToValue(t) } -> std::convertible_to<Value>;
};

// What an absent value of a holder of T is: a nil list, a nil map or null.
template <class T>
Value Absent() {
  using U = std::remove_cvref_t<T>;
  if constexpr (IsVector<U>::value)
    return Value::NilList();
  else if constexpr (IsTextMap<U>::value)
    return Value::NilMap();
  else if constexpr (IsOptional<U>::value || IsSmartPtr<U>::value || std::is_pointer_v<U>)
    return Absent<typename Pointee<U>::type>();
  else
    return Value();
}

}  // namespace detail

template <class T>
Value From(const T& x) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, Value>) {
    return x;
  } else if constexpr (std::is_same_v<U, bool>) {
    return Value::Bool(x);
  } else if constexpr (std::is_same_v<U, char>) {
    return Value::Text(std::string(1, x));
  } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
    return Value::Int(static_cast<int64_t>(x));
  } else if constexpr (std::is_floating_point_v<U>) {
    return Value::Float(static_cast<double>(x));
  } else if constexpr (std::is_same_v<U, OwnText>) {
    return Value::Text(x.text);
  } else if constexpr (ShowsOwnText<U>) {
    return Value::Text(OwnTextOf(x).text);
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    if constexpr (std::is_pointer_v<U>) {
      if (x == nullptr) return Value();
    }
    return Value::Text(std::string(std::string_view(x)));
  } else if constexpr (std::is_same_v<U, DateTime>) {
    return Value::Time(x);
  } else if constexpr (detail::IsOptional<U>::value) {
    return x ? From(*x) : detail::Absent<U>();
  } else if constexpr (detail::IsSmartPtr<U>::value || std::is_pointer_v<U>) {
    return x ? From(*x) : detail::Absent<U>();
  } else if constexpr (detail::IsVector<U>::value) {
    List items;
    items.reserve(x.size());
    for (const auto& e : x) items.push_back(From(e));
    return Value::MakeList(std::move(items));
  } else if constexpr (detail::IsTextMap<U>::value) {
    Map entries;
    entries.reserve(x.size());
    for (const auto& [k, v] : x) entries.emplace_back(k, From(v));
    return Value::MakeMap(std::move(entries));
  } else if constexpr (detail::HasMemberToValue<U>) {
    return x.ToValue();
  } else if constexpr (detail::HasFreeToValue<U>) {
    return ToValue(x);
  } else {
    static_assert(sizeof(U) == 0, "no conversion of this type into a generic value");
  }
}

}  // namespace platform::values
