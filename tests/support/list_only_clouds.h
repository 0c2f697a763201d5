/*
 * Fakes the cloud-instance service for unit tests: List returns the answer field and counts its
 * calls, GetClouds returns an empty result, and every other method returns an "unused" error.
 */
#pragma once
// For unit tests: a cloud-instance service whose List answers what the test sets, counting the
// calls; every other method fails.

#include "quorva/clouds/clouds.h"

namespace quorva::testing {

class ListOnlyClouds final : public clouds::Clouds {
 public:
  // Set by the test before List is called; a value or an error is returned unchanged on every
  // call.
  std::expected<std::vector<models::CloudInstanceReference>, Error> answer;
  // Incremented once per List call, whatever the argument.
  int calls = 0;

  std::expected<std::vector<models::CloudInstanceReference>, Error> List(std::string_view) override {
    ++calls;
    return answer;
  }
  std::expected<models::CloudInstance, Error> Create(std::string_view,
                                                     const models::CloudInstancePublicCreate&) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<std::optional<models::Object>, Error> Delete(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<models::CloudInstance, Error> Describe(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  // Returns a default-constructed result rather than an error.
  clouds::CloudsRead GetClouds(const std::vector<models::CloudInstanceReference>&) override { return {}; }
  std::expected<std::string, Error> GetKCN(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<std::vector<std::optional<models::CloudRegion>>, Error> GetRegions(
      std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<std::optional<models::StorageTypes>, Error> GetStorageTypes(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<void, Error> Valid(std::string_view) override { return std::unexpected(Error("unused")); }
};

}  // namespace quorva::testing
