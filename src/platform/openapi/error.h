#pragma once
// Error values of API calls. An Error carries its text and, where there is one, the typed value
// behind it (a result of an error status, the generic API error), so that callers can look inside.

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace platform::openapi {

// Anything that can stand as an error value.
class ErrorValue {
 public:
  virtual ~ErrorValue() = default;
  virtual std::string Error() const = 0;
};

class Error {
 public:
  explicit Error(std::string text) : text_(std::move(text)) {}
  explicit Error(std::shared_ptr<const ErrorValue> value) : value_(std::move(value)) {}

  std::string Text() const { return value_ ? value_->Error() : text_; }
  const ErrorValue* Value() const { return value_.get(); }
  // The value behind the error when it is a T (or derives from one).
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(value_.get());
  }
  std::shared_ptr<const ErrorValue> Shared() const { return value_; }

 private:
  std::string text_;
  std::shared_ptr<const ErrorValue> value_;
};

// A type-erased view of a result's payload.
class PayloadRef {
 public:
  PayloadRef() = default;
  template <class T>
  static PayloadRef Of(const T& v) {
    PayloadRef r;
    r.ptr_ = &v;
    r.type_ = &typeid(T);
    return r;
  }
  template <class T>
  static PayloadRef Of(const std::optional<T>& v) {
    return v ? Of(*v) : PayloadRef();
  }
  template <class T>
  const T* As() const {
    return type_ && *type_ == typeid(T) ? static_cast<const T*>(ptr_) : nullptr;
  }

 private:
  const void* ptr_ = nullptr;
  const std::type_info* type_ = nullptr;
};

// The base of every generated result type: one documented status of one operation, or the
// default answer of an operation that documents one.
class Result : public ErrorValue {
 public:
  virtual int Code() const = 0;
  bool IsSuccess() const { return Code() / 100 == 2; }
  bool IsRedirect() const { return Code() / 100 == 3; }
  bool IsClientError() const { return Code() / 100 == 4; }
  bool IsServerError() const { return Code() / 100 == 5; }
  bool IsCode(int code) const { return Code() == code; }
  std::string String() const { return Error(); }
  // The payload, when the result has one (absent otherwise), for callers that look inside an
  // error without knowing its type: ErasedPayload().As<models::Error>().
  virtual PayloadRef ErasedPayload() const { return {}; }
};

// The runtime's error for an answer that the operation does not document: "%s (status %d): %s"
// with the operation name, the code and either the text of the response, when it is itself an
// error value, between single quotes, or the JSON of the raw response, "{}".
class APIError final : public ErrorValue {
 public:
  APIError(std::string operationName, std::shared_ptr<const Result> response, int code)
      : OperationName(std::move(operationName)), Response(std::move(response)), Code(code) {}

  std::string OperationName;
  std::shared_ptr<const Result> Response;  // null: the raw HTTP response
  int Code;

  std::string Error() const override;
  bool IsSuccess() const { return Code / 100 == 2; }
  bool IsRedirect() const { return Code / 100 == 3; }
  bool IsClientError() const { return Code / 100 == 4; }
  bool IsServerError() const { return Code / 100 == 5; }
  bool IsCode(int code) const { return Code == code; }
};

}  // namespace platform::openapi
