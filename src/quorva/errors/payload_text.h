#pragma once
// Reading the service's own explanation out of the value behind an error.
//
// How a value offers it, in order of preference:
// - a member `PayloadText()` returning the explanation (std::optional<std::string> or a text; empty
//   or absent means none). A layer whose error values are type-erased wraps them in a small type with
//   this member and usually answers with ErrorPayloadText of the payload record it finds;
// - a member `GetPayload()` giving the payload as a pointer, smart pointer, optional or plain record,
//   as the generated result types do: the explanation is ErrorPayloadText of that record.
// Any other value has no explanation.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorva::errors {

namespace detail {

// The object a pointer-like holder refers to, or nullptr when it holds none; a plain object itself.
template <class H>
const auto* Referred(const H& h) {
  if constexpr (std::is_pointer_v<H>) {
    return h;
  } else if constexpr (requires {
                         h.has_value();
                         *h;
                       }) {
    return h.has_value() ? &*h : nullptr;
  } else if constexpr (requires {
                         h.get();
                         *h;
                       }) {
    return h.get();
  } else {
    return &h;
  }
}

// A text field's value: std::string, std::string_view, or a holder of one; empty when absent.
template <class F>
std::string_view FieldText(const F& f) {
  if constexpr (std::is_convertible_v<const F&, std::string_view>) {
    return std::string_view(f);
  } else {
    const auto* p = Referred(f);
    if constexpr (std::is_convertible_v<decltype(*p), std::string_view>) {
      return p ? std::string_view(*p) : std::string_view();
    } else {
      return std::string_view();
    }
  }
}

}  // namespace detail

// The explanation of a payload record with text fields Description, Message and Error (the shared
// error payload): the first of them that is not empty, in that order. A record without such a
// field counts as empty.
template <class R>
std::optional<std::string> ErrorPayloadText(const R& record) {
  using detail::FieldText;
  if constexpr (requires { record.Description; }) {
    if (auto t = FieldText(record.Description); !t.empty()) return std::string(t);
  }
  if constexpr (requires { record.Message; }) {
    if (auto t = FieldText(record.Message); !t.empty()) return std::string(t);
  }
  if constexpr (requires { record.Error; }) {
    if (auto t = FieldText(record.Error); !t.empty()) return std::string(t);
  }
  return std::nullopt;
}

template <class T>
concept HasOwnPayloadText = requires(const T& v) { v.PayloadText(); };

template <class T>
concept CarriesPayload = requires(const T& v) { v.GetPayload(); };

// The explanation of value v, or nothing.
template <class T>
std::optional<std::string> PayloadTextOf(const T& v) {
  if constexpr (HasOwnPayloadText<T>) {
    std::optional<std::string> text(v.PayloadText());
    if (text && text->empty()) return std::nullopt;
    return text;
  } else if constexpr (CarriesPayload<T>) {
    decltype(auto) payload = v.GetPayload();
    const auto* record = detail::Referred(payload);
    if (record == nullptr) return std::nullopt;
    return ErrorPayloadText(*record);
  } else {
    return std::nullopt;
  }
}

}  // namespace quorva::errors
